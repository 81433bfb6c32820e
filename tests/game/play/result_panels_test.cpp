/*
 * Checks what the victory, defeat and restart panels show, store and grant. The tests bring a
 * panel up by a real target merge, through the HUD or by switching it on, then press its buttons
 * by name with UiAutomation. Progress is compared in two places, the running game and Prefs,
 * because the two do not change at the same moment. For the restart video a scripted host plays
 * the phone's part, and the request log shows what the game asked of it and in which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeHost.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/host/BrevantUtility.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "support/GameFixture.h"

using engine::Prefs;
using engine::UiAutomation;

namespace {

class ResultPanelTest : public GameFixture {
protected:
    // The held ball gets the same number as the saved one, so dropping it straight down starts a
    // merge: 128 on 128 makes the first target, 256.
    void SaveOneBall(int criteria) {
        ItemRoot root;
        root.itemPos.push_back({criteria, false, 0.f, -3.9f, 0.f});
        Prefs::SetString("ItemRoot", root.ToJson());
        Prefs::SetInt("NewBall", criteria);
    }
    void DropHeldBall() { tap(ReferencePixel(spawner()->spawnPoint->position())); }
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        // Gives "method arg", or the method alone when the request had no argument, so whole calls
        // can be compared as text.
        for (const auto& r : BrevantUtility::RequestLog()) out.push_back(r.method + (r.arg ? " " + *r.arg : ""));
        return out;
    }
    void OpenRestartPanel() {
        // Input is closed by hand because the panel is switched on directly. When canPressed is
        // true again later, closing the panel must have done it.
        manager()->canPressed = false;
        hud()->restartPanel->SetActive(true);
        advance(0.1);
    }
};

// The target step is stored when the merge that makes the target starts, with the field without
// its two balls: the save 2 s after the victory is too late for a run killed in between, which
// would otherwise play and score the same victory again (the kill test in merge_game_e2e_test).
TEST_F(ResultPanelTest, MakingTheTargetOpensVictoryRaisesTheTargetAndStoresTheStepAtTheMergesStart) {
    SaveOneBall(128);
    StartGame();
    advance(1.1);
    DropHeldBall();
    // The fall, the 0.5 s move onto the saved 128, then the 3 s target-reached sequence.
    for (int n = 0; n < 60 && manager()->adCount == 0; ++n) advance(0.02);
    ASSERT_EQ(manager()->adCount, 1) << "the merge started";
    EXPECT_EQ(Prefs::GetInt("LockBall"), 1) << "stored with the merge's score";
    EXPECT_EQ(ItemRoot::FromJson(Prefs::GetString("ItemRoot")).itemPos.size(), 0u) << "neither 128 is saved";
    // At this point the store is one step ahead of the running game: "LockBall" is 1 while
    // addlevel is still 0.
    EXPECT_EQ(manager()->addlevel, 0) << "the game's own step moves with the victory";
    // Up to 6 s, enough for the 0.5 s move and the 3 s sequence.
    for (int n = 0; n < 60 && !hud()->victorPanel->activeSelf(); ++n) advance(0.1);
    ASSERT_TRUE(hud()->victorPanel->activeSelf());
    EXPECT_FALSE(manager()->canPressed);
    EXPECT_EQ(manager()->TargetCriteria(), 512u);
    EXPECT_EQ(field()->ballLock()->Data()->Criteria(), 512u) << "the lock ball shows the next number at once";
    EXPECT_EQ(manager()->addlevel, 1);
    // Passes the save that comes 2 s after the victory. If it added a step to the stored value,
    // "LockBall" would now be 2.
    advance(2.1);
    EXPECT_EQ(Prefs::GetInt("LockBall"), 1) << "the save 2 s later stores the same step, not one more";

    ASSERT_TRUE(UiAutomation::Click("VictorContinueBtn"));
    advance(0.1);
    EXPECT_FALSE(hud()->victorPanel->activeSelf());
    EXPECT_FALSE(manager()->canPressed) << "input comes back 0.2 s after continuing";
    // 0.25 s after the click, just past the 0.2 s delay.
    advance(0.15);
    EXPECT_TRUE(manager()->canPressed);
}

TEST_F(ResultPanelTest, TheDefeatPanelShowsTheScoresAndStartsANewGame) {
    Prefs::SetInt("Score", 40);
    // The best score differs from the current one, so swapped rows would fail the test.
    Prefs::SetInt("HighestScore", 90);
    SaveOneBall(16);
    StartGame();
    advance(1.1);
    hud()->OpenDefeatPanel();
    advance(0.1);
    auto texts = hud()->defeatPanel->GetComponentsInChildren<engine::Text>();
    // Finds a row by the name of its object; a missing row gives "(none)", which then shows in the
    // failure message. The texts belong to the panel of this scene, so it is used only before the
    // restart below builds a new one.
    auto shows = [&](const std::string& name) {
        for (engine::Text* t : texts)
            if (t->gameObject()->name() == name) return t->text;
        return std::string("(none)");
    };
    EXPECT_EQ(shows("ScoreTxt"), "40");
    EXPECT_EQ(shows("HighScoreTxt"), "90");

    ASSERT_TRUE(UiAutomation::Click("DefeatRestartBtn"));
    // Long enough for the new scene and its first ball, which comes after 0.2 s.
    advance(0.5);
    EXPECT_EQ(Prefs::GetInt("Score"), 0);
    EXPECT_EQ(Prefs::GetInt("HighestScore"), 90);
    EXPECT_FALSE(hud()->defeatPanel->activeSelf()) << "a fresh scene";
    ASSERT_EQ(FieldBalls().size(), 1u);
    // The stored held ball was a 16, so an 8 shows that the new game did not take it over.
    EXPECT_EQ(HeldBall()->Data()->Criteria(), 8u);
}

// The field goes on under the restart and victory panels: a merge that scores while one is up
// shows in its score rows as on the HUD beside it, never a score the HUD has left behind.
TEST_F(ResultPanelTest, APanelsScoreRowsFollowTheScoreWhileItIsUp) {
    const auto row = [](engine::GameObject* panel, const char* name) {
        return panel->transform()->Find(std::string("Card/") + name)->gameObject()->GetComponent<engine::Text>()->text;
    };
    SaveOneBall(8);
    StartGame();
    advance(1.1);
    DropHeldBall();
    advance(0.1);
    OpenRestartPanel();  // the dropped 8 is still falling onto the saved one
    // Confirms that no merge has scored yet, so the 10 read later must have arrived while the
    // panel was up.
    ASSERT_EQ(row(hud()->restartPanel, "ScoreTxt"), "0");
    for (int n = 0; n < 60 && manager()->adCount == 0; ++n) advance(0.02);
    ASSERT_EQ(manager()->adCount, 1) << "the merge scored under the panel";
    // Gives the panel time to copy the new score into its rows.
    advance(0.02);
    EXPECT_EQ(row(hud()->restartPanel, "ScoreTxt"), "10");
    EXPECT_EQ(row(hud()->restartPanel, "HighScoreTxt"), "10");
    hud()->restartPanel->SetActive(false);

    hud()->victorPanel->SetActive(true);
    advance(0.05);
    EXPECT_EQ(row(hud()->victorPanel, "ScoreTxt"), "10");
    // No merge runs here, so both values are set by hand; the rows must pick them up from GameDate
    // while the panel stays open.
    GameDate::instance->score = 20;  // the next merge, under the victory panel
    GameDate::instance->highestScore = 20;
    advance(0.02);
    EXPECT_EQ(row(hud()->victorPanel, "ScoreTxt"), "20");
    EXPECT_EQ(row(hud()->victorPanel, "HighScoreTxt"), "20");
}

TEST_F(ResultPanelTest, RestartWithoutAHostGrantsAtOnceAndCancelReopensInput) {
    Prefs::SetInt("Score", 30);
    StartGame();
    advance(1.1);
    OpenRestartPanel();
    ASSERT_TRUE(UiAutomation::Click("RestartCloseBtn"));
    advance(0.05);
    EXPECT_FALSE(hud()->restartPanel->activeSelf());
    EXPECT_TRUE(manager()->canPressed);

    OpenRestartPanel();
    ASSERT_TRUE(UiAutomation::Click("RestartOkBtn"));
    advance(0.1);
    EXPECT_EQ(Prefs::GetInt("Score"), 0);
    EXPECT_EQ(GameDate::instance->score, 0);
    // The log is read after the grant, so a video request made at any point on the way would be
    // counted.
    const std::vector<std::string> sent = Requests();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "initVideo RestartPanel"), 0) << "no host, no video";
}

TEST_F(ResultPanelTest, RestartWithTheHostWaitsForAWatchedVideo) {
    // The host says a video can be played, then reports "fail" 0.5 s after being asked to show it.
    UseScriptedHost(R"({"isCarpPlayable":"suss","showVideo":{"method":"VideoCallback","arg":"fail","after":0.5}})");
    Prefs::SetInt("Score", 30);
    StartGame();
    advance(1.1);
    OpenRestartPanel();
    ASSERT_TRUE(UiAutomation::Click("RestartOkBtn"));
    // 1 s covers the 0.5 s answer, so the refusal has been handled before the panel and score are
    // checked.
    advance(1);
    const std::vector<std::string> sent = Requests();
    // Only the last three requests are compared, as others may stand before them in the log. The
    // order matters: prepare a video, ask whether it can play, then show it.
    const std::vector<std::string> tail(sent.end() - 3, sent.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"initVideo RestartPanel", "isCarpPlayable", "showVideo RestartPanel"}));
    EXPECT_TRUE(hud()->restartPanel->activeSelf()) << "a video that was not watched grants nothing";
    EXPECT_EQ(Prefs::GetInt("Score"), 30);

    // Sends the answer for a watched video to the same panel. The earlier "fail" must leave it
    // able to take this one, and only now is the score cleared.
    engine::NativeHost::SendMessage("RestartPanel", "VideoCallback", "suss");
    advance(0.1);
    EXPECT_EQ(Prefs::GetInt("Score"), 0);
}

TEST_F(ResultPanelTest, RestartWithNoVideoReadyShowsTheToastAndAsksForOneAgain) {
    // The capital S is the point: "suss" means a video is ready in the test above, while "Suss"
    // counts as not ready, so the comparison must stay case-sensitive.
    UseScriptedHost(R"({"isCarpPlayable":"Suss"})");
    StartGame();
    advance(1.1);
    OpenRestartPanel();
    ASSERT_TRUE(UiAutomation::Click("RestartOkBtn"));
    advance(0.1);
    const std::vector<std::string> sent = Requests();
    // The last request is a new initVideo and not a showVideo, so another press can find a video
    // ready.
    EXPECT_EQ(sent.back(), "initVideo RestartPanel");
    EXPECT_TRUE(hud()->restartPanel->activeSelf());
    EXPECT_TRUE(manager()->tipWindow->activeSelf());
    // The toast says that the ad failed to load and asks the player to try again.
    EXPECT_EQ(manager()->tipText->text, "广告加载失败，请重试！");
    advance(2);
    EXPECT_FALSE(manager()->tipWindow->activeSelf()) << "the toast goes after two seconds";
}

}  // namespace
