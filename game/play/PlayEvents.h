#pragma once
// PlayEvents: what play tells the reward panels built on top of it. Play raises each event at the
// moment its effect belongs in the frame; a panel subscribes in its Awake, where it becomes the
// instance, handles the event only while it is that instance, and unsubscribes when destroyed. With
// no panel subscribed an event does nothing, as a missing panel did.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

struct PlayEvents {
    // A merge scored: a step of the super red envelope's merge task.
    static inline engine::Event<> mergeScored;
    // The player dropped a ball and the next one comes: a step of the super tasks' first task.
    static inline engine::Event<> ballDropped;
    // The host's balance message arrived; `watched`: it credits a video the game asked for.
    static inline engine::Event<bool> balanceCredited;
    // A credit for a watched video the game asked for, after balanceCredited's handlers ran.
    static inline engine::Event<> videoCredited;
    // The host's back key reached the game: an open cash-out or super-task panel closes and sets
    // `closed`; a handler that finds `closed` set does nothing.
    static inline engine::Event<bool&> backKey;
    // The cash-out button was pressed with no host to pay: the game's own cash-out panel opens.
    static inline engine::Event<> cashOutPressed;
};

// The subscriptions one panel holds, all dropped at once from its OnDestroy.
class PlayEventTokens {
public:
    template <class... Args, class Handler>
    void Subscribe(engine::Event<Args...>& event, Handler handler) {
        const engine::EventToken token = event.Subscribe(std::move(handler));
        _drops.push_back([&event, token] { event.Unsubscribe(token); });
    }
    void Drop() {
        for (const auto& drop : _drops) drop();
        _drops.clear();
    }

private:
    std::vector<std::function<void()>> _drops;
};
