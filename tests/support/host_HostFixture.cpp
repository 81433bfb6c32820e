/*
 * Puts a desktop host between a test and its recorders. Requests go in through NativeHost, and
 * callbacks end up in the recorders' received lists, found by the object names that
 * RegisterListeners passes.
 */
#include "support/host_HostFixture.h"

#include "engine/platform/LocalClock.h"
#include "engine/platform/NativeHost.h"

using nativehost::DesktopHost;

void HostFixture::SetUp() {
    EngineFixture::SetUp();
    engine::LocalClock::Fix({2024, 3, 5, 9, 0, 0});
    gameManager = HostCallbackRecorder::Create("GameManager");
    panel = HostCallbackRecorder::Create("Panel");
    superHB = HostCallbackRecorder::Create("SuperHB");
    withdrawal = HostCallbackRecorder::Create("WithdrawalPanel");
    StartHost(DefaultOptions());
}

void HostFixture::TearDown() {
    engine::NativeHost::UnregisterAll();
    host.reset();
    EngineFixture::TearDown();
    // The fixed clock is global, so leaving it set would carry over into later tests of the
    // process.
    engine::LocalClock::UseSystem();
}

DesktopHost::Options HostFixture::DefaultOptions() const {
    DesktopHost::Options options;
    options.dataDirectory = dir.str();
    options.seed = 7;
    return options;
}

void HostFixture::StartHost(DesktopHost::Options options) {
    engine::NativeHost::UnregisterAll();
    // The fixture lets go of the old host before building the next, so a restart over the same
    // folder does not overlap it.
    host.reset();
    host = std::make_shared<DesktopHost>(std::move(options));
    engine::NativeHost::RegisterClass(DesktopHost::kRequestClass, host);
}

std::optional<std::string> HostFixture::Request(const std::string& method, std::optional<std::string> arg) {
    return engine::NativeHost::CallStatic(DesktopHost::kRequestClass, method, std::move(arg));
}

void HostFixture::RegisterListeners() {
    Request("setMoneyChangedListener", "GameManager");
    Request("setTaskCompleteListener", "SuperHB");
}

std::vector<std::string> HostFixture::MoneyCallbacks() {
    Frame();
    // received is not cleared, so a second call returns earlier answers again. The prefix is 14
    // characters: MoneyCallback:12 yields 12.
    std::vector<std::string> out;
    for (const std::string& text : gameManager->received)
        if (text.rfind("MoneyCallback:", 0) == 0) out.push_back(text.substr(14));
    return out;
}
