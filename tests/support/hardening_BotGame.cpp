/*
 * Plays the game frame by frame with a bot, then compares structures that have to agree. The pool
 * check only reads the live queues, while the store check closes and reopens the preferences the
 * running game uses. Both return texts instead of failing, so a test can call them between
 * stretches of play and print what comes back.
 */
#include "support/hardening_BotGame.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/balls/EntityPool.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "nativehost/ScriptedHost.h"

namespace {
// PoolProblems looks at these templates alone; another one has to be listed here to be checked.
constexpr const char* kPoolTemplates[] = {"Prefabs/Ball", "Prefabs/CFX2_RockHit", "Prefabs/CFX_MagicPoof"};
}

std::string BotGame::GenerousHost() {
    std::ifstream in(std::string(PELLIX_SOURCE_DIR) + "/tests/hardening/generous_host.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BotGame::play(Bot& bot, double seconds) {
    // Rounds to the nearest whole frame: 0.33 s is 19.8 frames, so 20 run where a cast alone would
    // give 19.
    const int frames = static_cast<int>(std::llround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
        if (host) host->Tick(engine::Time::timeAsDouble());
        bot.Tick();
        Frame(1.0 / 60);
    }
}

std::vector<std::string> BotGame::PoolProblems() const {
    std::vector<std::string> problems;
    engine::GameObject* poolObject = engine::GameObject::Find("EntityPool");
    if (!poolObject) return {"no EntityPool object"};
    // Shared by all the templates, so an entity queued under two different ones is caught as well.
    // The keys are raw pointers, good for this one pass, which destroys nothing.
    std::map<const engine::GameObject*, std::string> seenIn;
    for (const char* name : kPoolTemplates) {
        const PoolableTemplate* entry = EntityPool::Template(name);
        if (!entry) {
            problems.push_back(std::string(name) + " is not registered");
            continue;
        }
        auto note = [&](const QueueItem& item, const char* queue) {
            const engine::GameObject* entity = item.entity.Get();
            if (!entity) return;  // destroyed elsewhere: dropped when it reaches the head
            const std::string where = std::string(name) + " " + queue;
            // emplace keeps the first place an entity was seen, and each later sighting is
            // reported against that one.
            auto [it, fresh] = seenIn.emplace(entity, where);
            if (!fresh) problems.push_back(entity->name() + " is in " + it->second + " and in " + where);
        };
        for (const QueueItem& item : entry->sleepingItems) {
            note(item, "sleeping");
            const engine::GameObject* entity = item.entity.Get();
            if (!entity) continue;
            if (entity->activeSelf()) problems.push_back(entity->name() + " sleeps but is active");
            if (entity->transform()->parent() != poolObject->transform())
                problems.push_back(entity->name() + " sleeps outside the pool's node");
        }
        for (const QueueItem& item : entry->activeItems) note(item, "active");
    }
    return problems;
}

std::vector<std::string> BotGame::StoreProblems() {
    using engine::Prefs;
    const GameDate* date = progress();
    const GamePanel* panel = hud();
    if (!date || !panel || !panel->levelProcess) return {"no progress in memory"};
    const std::map<std::string, int> ints = {{"Score", date->score},
                                             {"HighestScore", date->highestScore},
                                             {"Level", date->level},
                                             {"ColorBallCount", date->colorBallCount},
                                             {"10tBallCount", date->t10BallCount}};
    // Compared exactly at the end, where a missing key reads as -1 and so differs even from an
    // empty bar at 0.
    const float fill = panel->levelProcess->fillAmount();
    // What is on the disk, not what the store holds in memory: close (which commits) and open again.
    Prefs::Close();
    std::vector<std::string> problems;
    // On success the store stays open, so play can go on after the check; a failed reopen leaves
    // it closed.
    if (!Prefs::Open(dataDir().string())) return {"the store does not open again"};
    // HasKey makes a key that was never stored a problem even if GetInt's answer for it happens to
    // equal the value in memory.
    for (const auto& [key, value] : ints)
        if (!Prefs::HasKey(key) || Prefs::GetInt(key) != value)
            problems.push_back(key + " stored " + std::to_string(Prefs::GetInt(key)) + ", in memory " +
                               std::to_string(value));
    // A full bar is stored as the end of its merge's move leaves it: empty, its level raised.
    if (Prefs::GetFloat("LevelProcess", -1) != (fill >= 1 ? 0.f : fill))
        problems.push_back("LevelProcess stored " + std::to_string(Prefs::GetFloat("LevelProcess", -1)) +
                           ", the level bar shows " + std::to_string(fill));
    return problems;
}
