/*
 * Hands routines to the scheduler with this behaviour as their owner, and keeps a list of named
 * handlers that incoming messages are matched against.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return RoutineScheduler::Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) { RoutineScheduler::Stop(routine); }

void MonoBehaviour::StopAllCoroutines() { RoutineScheduler::StopAllOwnedBy(this); }

void MonoBehaviour::RegisterMessage(std::string method, std::function<void(const std::string&)> handler) {
    for (auto& entry : _messages)
        if (entry.first == method) {
            // Registering a name again replaces its handler, so each name has at most one entry.
            entry.second = std::move(handler);
            return;
        }
    _messages.emplace_back(std::move(method), std::move(handler));
}

bool MonoBehaviour::ReceiveMessage(const std::string& method, const std::string& text) {
    for (auto& entry : _messages)
        if (entry.first == method) {
            // MissingReferenceError is not a std::exception and ReportDeadRef has already logged
            // it, hence the separate silent catch. A handler that fails this way still counts as
            // having received the message.
            try {
                entry.second(text);
            } catch (const MissingReferenceError&) {
            } catch (const std::exception& e) {
                LogError("message ", method, " to ", name(), " failed: ", e.what());
            }
            return true;
        }
    return false;
}

}  // namespace engine
