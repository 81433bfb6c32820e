/*
 * Passes calls and messages between the game and its host through one process-wide state.
 * CallStatic looks up a registered class and returns its answer at once, while SendMessage only
 * appends to a queue that DeliverQueued later empties through the installed delivery function.
 * Only the queue is locked; the class map and the delivery function rely on staying on the main
 * thread.
 */
#include "engine/platform/NativeHost.h"

#include <exception>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct HostMessage {
    std::string object;
    std::string method;
    std::string text;
};

struct State {
    std::map<std::string, std::shared_ptr<IHostClass>> classes;
    NativeHost::Delivery delivery;
    std::mutex queueMutex;
    std::vector<HostMessage> queue;  // guarded by queueMutex
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void NativeHost::RegisterClass(const std::string& className, std::shared_ptr<IHostClass> hostClass) {
    S().classes[className] = std::move(hostClass);
}

void NativeHost::UnregisterAll() { S().classes.clear(); }

std::optional<std::string> NativeHost::CallStatic(const std::string& className, const std::string& method,
                                                  std::optional<std::string> arg) {
    const auto& classes = S().classes;
    const auto it = classes.find(className);
    // A null pointer registered under the name counts as no class at all.
    if (it == classes.end() || !it->second) {
        // The argument may carry the player's own data; it stays out of the log.
        LogWarning("NativeHost: no host class '", className, "' for '", method, "'");
        return std::nullopt;
    }
    // Held by value: the host may unregister itself while answering.
    const std::shared_ptr<IHostClass> hostClass = it->second;
    return hostClass->Call(method, arg);
}

void NativeHost::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    State& s = S();
    const std::lock_guard lock(s.queueMutex);
    s.queue.push_back({objectName, method, text});
}

void NativeHost::SetDelivery(Delivery delivery) { S().delivery = std::move(delivery); }

void NativeHost::DeliverQueued() {
    State& s = S();
    if (!s.delivery) return;
    std::vector<HostMessage> batch;
    {
        const std::lock_guard lock(s.queueMutex);
        // Swapping keeps the lock short and releases it before any receiver runs. A receiver may
        // therefore call SendMessage without deadlocking on the mutex; its message lands in the
        // emptied queue.
        batch.swap(s.queue);
    }
    const Delivery delivery = s.delivery;  // survives a receiver that installs another one
    for (const HostMessage& m : batch) {
        // Caught per message, so one failing receiver does not cost the rest of the batch.
        try {
            delivery(m.object, m.method, m.text);
        } catch (const std::exception& e) {
            LogError("NativeHost: '", m.method, "' on '", m.object, "' failed: ", e.what());
        }
    }
}

}  // namespace engine
