#pragma once
// The boundary between the game and the native host it runs in.
// Game to host: CallStatic reaches the host class registered under a name, synchronously.
// Host to game: SendMessage queues (object name, method, text) from any thread; the frame loop
// delivers the queue between frames, in the order sent, through the function the engine core
// installs. A message sent while the queue is being delivered waits for the next delivery.
// Everything but SendMessage is main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/IHostClass.h"

namespace engine {

class NativeHost {
public:
    using Delivery = std::function<void(const std::string& object, const std::string& method, const std::string& text)>;

    NativeHost() = delete;

    static void RegisterClass(const std::string& className, std::shared_ptr<IHostClass> hostClass);
    static void UnregisterAll();

    // The host's answer; nothing (and a warning) when no class of that name is registered.
    static std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                                 std::optional<std::string> arg = std::nullopt);

    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);
    static void SetDelivery(Delivery delivery);
    // Without a delivery installed the messages stay queued.
    static void DeliverQueued();
};

}  // namespace engine
