/*
 * Plays the game with the bot and checks that it keeps dropping balls, gets past whatever stops
 * play, and repeats itself for a given seed. The fixture tests run inside this process: they store
 * a field or open a panel, let play() move the bot and the game on for some seconds, then read
 * score, balls and drop counts. A saved field has to be stored before StartGame. The command tests
 * run the whole program through E2E::Run and judge it by its exit code and the JSON dumps it
 * leaves behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UiAutomation.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "game/play/SettingPanel.h"
#include "game/shell/UiManager.h"
#include "game/shell/WindowManager.h"
#include "support/e2e_Pellix.h"
#include "support/hardening_BotGame.h"

using engine::Prefs;

namespace {

class BotTest : public BotGame {
protected:
    // Saved balls resting on the floor, the held ball's number stored beside them.
    static void SaveField(std::initializer_list<std::pair<int, float>> balls, int held) {
        ItemRoot root;
        for (auto [criteria, x] : balls) root.itemPos.push_back({criteria, false, x, -3.9f, 0.f});
        Prefs::SetString("ItemRoot", root.ToJson());
        Prefs::SetInt("NewBall", held);
    }
};

TEST_F(BotTest, GreedyDropsOnTheBallOfTheSameNumberOffToTheSide) {
    // The 8 lies far left of the drop point, a 2 and a 4 elsewhere: only aiming finds it.
    SaveField({{2, 1.4f}, {8, -1.6f}, {4, 0.3f}}, 8);
    StartGame();
    Bot bot(Bot::Policy::Greedy, 1);
    // Long enough for the first drop and too short for a second, since the count must be exactly
    // 1.
    play(bot, 1.6);
    ASSERT_EQ(bot.drops(), 1) << "the first drop as soon as input opened";
    play(bot, 2.0);
    EXPECT_GE(progress()->score, 10);
    bool sixteen = false;
    // Two 8s merge into a 16, a number that was not on the saved field, so finding one proves the
    // hit. Balls without a record are skipped.
    for (Ball* ball : FieldBalls())
        if (ball->Record() && ball->Record()->Criteria() == 16) sixteen = true;
    EXPECT_TRUE(sixteen) << "the two 8s merged";
}

TEST_F(BotTest, KeepsDroppingAndAnswersEveryPanelThatStopsPlay) {
    StartGame();
    Bot bot(Bot::Policy::Random, 3);
    play(bot, 6);
    const int before = bot.drops();
    EXPECT_GE(before, 3) << "a ball a second or so once input is open";

    // Pointers to members let both panels go through the same steps, with hud() asked again at
    // each use.
    for (engine::GameObject* GamePanel::*panel : {&GamePanel::victorPanel, &GamePanel::levelUpPanel}) {
        (hud()->*panel)->SetActive(true);
        // The panel was switched on directly, so the test closes input itself to put the game in
        // the state of a stopped one.
        manager()->canPressed = false;
        play(bot, 1.5);
        EXPECT_FALSE((hud()->*panel)->activeSelf()) << (hud()->*panel)->name();
    }
    // A full box: the restart begins a new game in a fresh scene, and the bot plays that too.
    progress()->score = 500;
    hud()->OpenDefeatPanel();
    play(bot, 1.0);
    // The restart replaced the scene, so progress() is fetched anew and must exist before the next
    // line reads through it.
    ASSERT_NE(progress(), nullptr);
    EXPECT_EQ(progress()->score, 0) << "a new game";
    // Counted after the restart, so drops made in the old scene cannot satisfy the check below.
    const int afterRestart = bot.drops();
    play(bot, 4);
    EXPECT_GT(bot.drops(), afterRestart);
    // The victory, level-up and defeat panels make three.
    EXPECT_GE(bot.panelsAnswered(), 3);
}

// Whatever lies over the game, the bot answers it the way a finger would and plays on.
TEST_F(BotTest, AnswersEveryPanelDialogAndWindowAndPlaysOn) {
    // The functions capture nothing and look up their objects when called, because each case runs
    // in a newly started game and a pointer kept from an earlier one would be stale.
    const struct {
        const char* story;
        std::function<void()> open;
        std::function<bool()> shown;
    } cases[] = {
        {"the red-envelope offer, once its close button is there",
         [] { GameManager::Instance()->getHbPanel->SetActive(true); },
         [] { return GameManager::Instance()->getHbPanel->activeSelf(); }},
        {"the credited panel", [] { GameManager::Instance()->tipPanel->SetActive(true); },
         [] { return GameManager::Instance()->tipPanel->activeSelf(); }},
        {"the restart panel", [] { GamePanel::instance->OpenRefreshPanel(); },
         [] { return GamePanel::instance->restartPanel->activeSelf(); }},
        {"the settings panel", [] { GamePanel::instance->OpenSettingpanel(); },
         [] { return GameManager::Instance()->settingPanel->GetComponent<SettingPanel>()->IsShown(); }},
        {"the lucky wheel, by its close", [] { engine::UiAutomation::Click("PrizeBtn"); },
         [] { return engine::GameObject::Find("PrizePanel") != nullptr; }},
        {"the pause window", [] { UiManager::Instance()->ShowPauseWindow(); },
         [] { return !WindowManager::Instance()->ShownWindows().empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        UseScriptedHost(GenerousHost());
        StartGame();
        Bot bot(Bot::Policy::Random, 5);
        play(bot, 3);
        c.open();
        // Time passes here without the bot, so it cannot close the panel before the check that it
        // opened.
        advance(0.5);
        ASSERT_TRUE(c.shown());
        play(bot, 5);
        EXPECT_FALSE(c.shown());
        const int drops = bot.drops();
        play(bot, 3);
        EXPECT_GT(bot.drops(), drops) << "and plays on";
        // Each case gets a fresh fixture. The closing SetUp also leaves one standing for the
        // TearDown that the test framework runs after the last case.
        TearDown();
        SetUp();
    }
}

TEST(BotPolicy, NamesAndTheCommandLine) {
    EXPECT_EQ(Bot::ParsePolicy("random"), Bot::Policy::Random);
    EXPECT_EQ(Bot::ParsePolicy("greedy"), Bot::Policy::Greedy);
    // Policy names are case-sensitive.
    EXPECT_FALSE(Bot::ParsePolicy("Greedy").has_value());

    CommandLine cl;
    std::string error;
    const char* good[] = {"pellix", "--bot", "--bot-policy", "random"};
    ASSERT_TRUE(CommandLine::Parse(4, good, cl, error)) << error;
    EXPECT_TRUE(cl.bot);
    EXPECT_EQ(cl.botPolicy, "random");
    const char* bad[] = {"pellix", "--bot", "--bot-policy", "sideways"};
    EXPECT_FALSE(CommandLine::Parse(4, bad, cl, error));
    EXPECT_NE(error.find("--bot-policy"), std::string::npos);
}

// The whole command: the same seed plays the same game to the last ball; another seed does not.
TEST(BotCommand, SameSeedSameGame) {
    const std::string dir = E2E::TempDir("bot_seed");
    auto game = [&](const std::string& name, const std::string& seed) {
        // Each run has its own data directory under its name, so the second run with seed 7 cannot
        // continue from what the first one saved.
        const PellixRun run = E2E::Run({"--headless", "--bot", "--bot-policy", "random", "--seed", seed, "--run", "90",
                                        "--host", "none", "--data-dir", dir + "/" + name, "--dump",
                                        dir + "/" + name + ".json"});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        engine::Json dump = E2E::ReadDump(dir + "/" + name + ".json");
        return dump.Get("balls").Dump() + " score " + dump.Get("score").Dump();
    };
    const std::string first = game("a", "7");
    // Without this, two runs that dropped nothing would count as equal games.
    EXPECT_NE(first.find("criteria"), std::string::npos) << "balls were dropped: " << first;
    EXPECT_EQ(game("b", "7"), first);
    EXPECT_NE(game("c", "8"), first);
}

// Half an hour on the simulated host, with its offers, videos, adverts and credited panels: the
// bot never stalls, so the score moves in every minute (new games included).
TEST(BotCommand, ScoresInEveryMinuteOfHalfAnHourOnTheDefaultHost) {
    const std::string dir = E2E::TempDir("bot_half_hour");
    // Builds one dump request per minute: minute 2 becomes {"at":120,"dump":"<dir>/2.json"}, with
    // a comma before every entry but the first.
    std::string script = "[";
    for (int minute = 1; minute <= 30; ++minute)
        script += std::string(minute > 1 ? "," : "") + R"({"at":)" + std::to_string(60 * minute) + R"(,"dump":")" + dir +
                  "/" + std::to_string(minute) + R"(.json"})";
    E2E::WriteFile(dir + "/script.json", script + "]");
    // The run ends at 1801 seconds, one past the last dump at 60 * 30 = 1800.
    const PellixRun run = E2E::Run({"--headless", "--bot", "--run", "1801", "--data-dir", dir + "/data", "--script",
                                    dir + "/script.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int before = 0;
    for (int minute = 1; minute <= 30; ++minute) {
        const engine::Json dump = E2E::ReadDump(dir + "/" + std::to_string(minute) + ".json");
        // Compares for a difference, not for growth, since a new game lowers the score: 480 then
        // 20 passes, 480 then 480 fails. Minute 1 is compared with 0, so it needs points of its
        // own.
        EXPECT_NE(dump.GetInt("score", -1), before) << "minute " << minute << ", panels " << dump.Get("panels").Dump();
        before = dump.GetInt("score", -1);
    }
}

}  // namespace
