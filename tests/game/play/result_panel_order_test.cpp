/*
 * Checks the queue that decides which result panel is in front and which ones wait. One test feeds
 * a table of open, close and target-sequence steps straight to ResultPanels and compares a
 * one-line picture of the queue after each step. The other two reach the same states through play,
 * with a real target merge and with a defeat opened in the middle of a merge. Saved fields are
 * written before StartGame, and the panels are asked for only once the scene is running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UiAutomation.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "game/play/ResultPanels.h"
#include "support/GameFixture.h"

using engine::Prefs;
using Kind = ResultPanels::Kind;

namespace {

class ResultPanelOrderTest : public GameFixture {
protected:
    // Takes pairs of number and x and lays the balls at floor height. The held ball is set to 8,
    // so a saved 8 under the drop point can merge with it, while a 16 or a 128 cannot.
    static void SaveField(std::initializer_list<std::pair<int, float>> balls) {
        ItemRoot root;
        for (auto [criteria, x] : balls) root.itemPos.push_back({criteria, false, x, -3.9f, 0.f});
        Prefs::SetString("ItemRoot", root.ToJson());
        Prefs::SetInt("NewBall", 8);
    }
    ResultPanels* panels() const { return ResultPanels::instance.Get(); }
    // Maps a kind to its HUD object, so that a test can see or close a panel without going through
    // the queue. LevelUp is handled by the default branch, which also gives every path a return
    // value.
    engine::GameObject* Panel(Kind kind) const {
        switch (kind) {
            case Kind::Defeat: return hud()->defeatPanel;
            case Kind::Restart: return hud()->restartPanel;
            case Kind::Victory: return hud()->victorPanel;
            default: return hud()->levelUpPanel;
        }
    }
    // The open panels' names, then "|" and the waiting ones.
    std::string Line() const {
        std::string text;
        // Each open panel adds its name and a space, so one open panel reads "VictorPanel |" and
        // none reads "|". Two open at once would both show and fail the comparison.
        for (Kind kind : {Kind::Defeat, Kind::Restart, Kind::Victory, Kind::LevelUp})
            if (Panel(kind)->activeSelf()) text += std::string(ResultPanels::Name(kind)) + " ";
        text += "|";
        // Waiting names keep the order of the queue, so the text also checks who comes next.
        for (Kind kind : panels()->Waiting()) text += std::string(" ") + ResultPanels::Name(kind);
        return text;
    }
};

// Each step opens a panel ("+"), closes the one in front ("-") or starts a target-reached
// sequence ("*"); the line is read a frame later.
TEST_F(ResultPanelOrderTest, OnePanelAtATimeInTheOrderThePlayerShouldMeetThem) {
    struct Step {
        char op;
        // A "*" step does not act on its kind; there it only appears in the failure message.
        Kind kind;
        const char* line;
    };
    // The rules in the table: a victory is placed before a waiting level-up, a defeat empties the
    // queue and refuses what is asked for after it, and a running target sequence makes a level-up
    // wait even with no panel open.
    const struct {
        const char* story;
        std::vector<Step> steps;
    } cases[] = {
        {"a level-up during the victory waits for it",
         {{'+', Kind::Victory, "VictorPanel |"},
          {'+', Kind::LevelUp, "VictorPanel | LevelUpPanel"},
          {'-', Kind::Victory, "LevelUpPanel |"}}},
        {"a level-up reached in a target-reached sequence opens after its victory",
         {{'*', Kind::Victory, "|"},
          {'+', Kind::LevelUp, "| LevelUpPanel"},
          {'+', Kind::Victory, "VictorPanel | LevelUpPanel"},
          {'-', Kind::Victory, "LevelUpPanel |"}}},
        {"a victory goes ahead of a waiting level-up",
         {{'+', Kind::Restart, "RestartPanel |"},
          {'+', Kind::LevelUp, "RestartPanel | LevelUpPanel"},
          {'+', Kind::Victory, "RestartPanel | VictorPanel LevelUpPanel"},
          {'-', Kind::Restart, "VictorPanel | LevelUpPanel"}}},
        {"a defeat cancels what waits and waits for the panel in front",
         {{'+', Kind::Victory, "VictorPanel |"},
          {'+', Kind::LevelUp, "VictorPanel | LevelUpPanel"},
          {'+', Kind::Defeat, "VictorPanel | DefeatPanel"},
          {'+', Kind::LevelUp, "VictorPanel | DefeatPanel"},
          {'-', Kind::Victory, "DefeatPanel |"},
          {'+', Kind::Victory, "DefeatPanel |"}}},
        {"asking again for the open panel changes nothing",
         {{'+', Kind::Defeat, "DefeatPanel |"}, {'+', Kind::Defeat, "DefeatPanel |"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // The lone 16 gives the "*" step a ball to hand over, and cannot merge with the held 8 and
        // disturb the queue.
        SaveField({{16, -1.5f}});
        StartGame();
        advance(1.1);
        for (const Step& step : c.steps) {
            if (step.op == '+') panels()->Open(step.kind);
            // The panel is switched off directly; the queue has to notice that and bring up the
            // next one by the following frame.
            if (step.op == '-') Panel(step.kind)->SetActive(false);
            if (step.op == '*') panels()->BeginTargetSequence(FieldBalls().front());
            advance(1.0 / 60);
            EXPECT_EQ(Line(), step.line) << step.op << ResultPanels::Name(step.kind);
        }
        TearDown();
        SetUp();
    }
}

// The real thing: two 128 balls make the 256 target with the merge that fills the level bar.
// The level-up comes half a second into the sequence and waits for the victory to close.
TEST_F(ResultPanelOrderTest, TheLevelUpOfTheTargetMergeOpensAfterTheVictory) {
    // Two merges fill the bar (the shortest interval a document may set), and it is half full.
    UseRemoteConfig(R"({"config":0,"adicon":30,"redpackball":0,"levelInterval":2})");
    Prefs::SetString("FistGame", "false");
    Prefs::SetInt("Level", 1);
    Prefs::SetFloat("LevelProcess", 0.5f);
    // Nothing is dropped in this test: the two 128s lie 0.6 apart and have to meet by themselves.
    SaveField({{128, -0.3f}, {128, 0.3f}});
    StartGame();
    bool together = false;
    // Looks after each frame for at most 360 frames, or 6 s. A level-up panel that opened early
    // and closed again would still be caught, because the flag stays set.
    for (int frame = 0; frame < 6 * 60 && !hud()->victorPanel->activeSelf(); ++frame) {
        advance(1.0 / 60);
        together |= hud()->levelUpPanel->activeSelf();
    }
    // The loop also ends when time runs out, so the victory itself must be confirmed.
    ASSERT_TRUE(hud()->victorPanel->activeSelf());
    EXPECT_FALSE(together) << "the level-up did not open before the victory";
    EXPECT_EQ(Line(), "VictorPanel | LevelUpPanel");
    advance(1);
    EXPECT_EQ(Line(), "VictorPanel | LevelUpPanel");
    std::string problem;
    ASSERT_TRUE(engine::UiAutomation::Click("VictorContinueBtn", &problem)) << problem;
    advance(0.1);
    EXPECT_EQ(Line(), "LevelUpPanel |");
}

// Behind the defeat panel the field stands still: the merge on its way does not complete, no
// next ball comes, nothing is saved; closing the panel lets the game go on where it stood.
TEST_F(ResultPanelOrderTest, TheFieldStandsStillWhileTheDefeatPanelIsOpen) {
    SaveField({{8, 0.f}});
    StartGame();
    advance(1.1);
    tap(ReferencePixel(spawner()->spawnPoint->position()));
    // Stops in the frame where the dropped 8 is matched, before the merge completes. The limit is
    // 120 frames, or 2 s.
    for (int frame = 0; frame < 120 && !HeldBall()->Record()->IsMatched(); ++frame) advance(1.0 / 60);
    Ball* mover = HeldBall();
    ASSERT_TRUE(mover->Record()->IsMatched()) << "the two 8s are merging";
    // Score, save and position are taken before the panel opens, as the state the field must keep.
    const int score = progress()->score;
    const std::string saved = Prefs::GetString("ItemRoot");
    const engine::Vec3 at = HeldBall()->transform()->position();
    hud()->OpenDefeatPanel();
    // 3 s is far longer than both the merge move and the one-second wait for the next ball, so
    // either would show if the field still ran.
    advance(3);
    EXPECT_EQ(progress()->score, score);
    EXPECT_EQ(Prefs::GetString("ItemRoot"), saved);
    EXPECT_EQ(HeldBall(), mover) << "no next ball";
    EXPECT_TRUE(mover->Record()->IsMatched()) << "the merge did not complete";
    // Compared exactly, since even one more frame of the merge move would shift the ball.
    EXPECT_EQ(mover->transform()->position(), at);

    hud()->defeatPanel->SetActive(false);
    advance(3);
    bool sixteen = false;
    // A ball may have no record, so that is tested before its number is read.
    for (Ball* ball : FieldBalls()) sixteen |= ball->Record() && ball->Record()->Criteria() == 16;
    EXPECT_TRUE(sixteen) << "the merge went on";
    EXPECT_NE(Prefs::GetString("ItemRoot"), saved) << "and the field was saved after the next ball";
}

}  // namespace
