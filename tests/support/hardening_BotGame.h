#pragma once
// BotGame: the headless game fixture with the bot at the controls. play() runs frames of 1/60 s,
// each preceded by the scripted host's due callbacks and the bot's move, as the pellix loop does.
// The checks the long runs share live here too: the entity pool's queues and the progress store
// against the progress in memory.
#include <string>
#include <vector>

#include "app/Bot.h"
#include "support/GameFixture.h"

class BotGame : public GameFixture {
protected:
    // The scripted host's answers when every video is watched and every credit paid
    // (tests/hardening/generous_host.json, which CI's sanitizer run of pellix uses too).
    static std::string GenerousHost();

    void play(Bot& bot, double seconds);
    // The problems found in the entity pool's queues: an entity in two places, a sleeping entity
    // that is active or not under the pool's node. Empty when all holds.
    std::vector<std::string> PoolProblems() const;
    // The stored progress keys that differ from the progress in memory, after a reopen of the store.
    std::vector<std::string> StoreProblems();
};
