#pragma once
// RewardsFixture: the game scene with what the HUD and money tests read back: the host requests
// as "method arg" lines, host messages delivered as the host would send them, the log caught.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeHost.h"
#include "engine/ui/UiAutomation.h"
#include "game/host/BrevantUtility.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

class RewardsFixture : public GameFixture, protected LogCapture {
protected:
    // Every request since `from` (an index into the log), as "method" or "method arg".
    static std::vector<std::string> Requests(size_t from = 0) {
        std::vector<std::string> out;
        const auto& log = BrevantUtility::RequestLog();
        for (size_t i = from; i < log.size(); ++i) out.push_back(log[i].method + (log[i].arg ? " " + *log[i].arg : ""));
        return out;
    }
    static size_t Mark() { return BrevantUtility::RequestLog().size(); }
    static bool Sent(const std::string& request, size_t from = 0) {
        for (const std::string& r : Requests(from))
            if (r == request) return true;
        return false;
    }
    // A host message, delivered on the next frame as the host's are.
    void Deliver(const std::string& object, const std::string& method, const std::string& text) {
        engine::NativeHost::SendMessage(object, method, text);
        Frame();
    }
    // A finger's tap on the widget; a failure says what kept the finger off it.
    static ::testing::AssertionResult Click(const std::string& path) {
        std::string problem;
        if (engine::UiAutomation::Click(path, &problem)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << problem;
    }
    static ::testing::AssertionResult Click(engine::Selectable* widget) {
        std::string problem;
        if (engine::UiAutomation::Click(widget, &problem)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << problem;
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class C>
    static bool Shown(const C* component) {
        return component && component->gameObject()->activeInHierarchy();
    }
};
