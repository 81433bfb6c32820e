// The game manager's members for the scene to bind (ShowHand, StopIenm, WinGame), and the game
// scene's one binding of them: the hand hint of a new player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/balls/EntityPool.h"
#include "game/balls/WinEffect.h"
#include "game/play/Ball.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "game/shell/AudioManager.h"
#include "game/shell/VictoryWindow.h"
#include "game/shell/WindowManager.h"
#include "support/GameFixture.h"

using engine::Prefs;

namespace {

class GameManagerBindingsTest : public GameFixture {
protected:
    void DropHeldBall() { tap(ReferencePixel(spawner()->spawnPoint->position())); }
    bool VictoryWindowShown() const {
        const auto shown = WindowManager::Instance()->ShownWindows();
        return std::any_of(shown.begin(), shown.end(), [](BaseWindow* w) { return dynamic_cast<VictoryWindow*>(w); });
    }
    bool HandShown() const { return manager()->hand && manager()->hand->activeInHierarchy(); }
};

TEST_F(GameManagerBindingsTest, ShowHandShowsTheHandHint) {
    Prefs::SetInt("HighestScore", 30);  // no hint of its own for this player
    StartGame();
    advance(0.1);
    ASSERT_NE(manager()->hand, nullptr);
    EXPECT_FALSE(HandShown());
    manager()->ShowHand();
    advance(0.1);
    EXPECT_TRUE(HandShown());
    manager()->ShowHand();
    EXPECT_TRUE(HandShown()) << "a second call changes nothing";
}

// The toast timer, the money flight and the compensation envelope's timer all stop: what they
// would have hidden stays up.
TEST_F(GameManagerBindingsTest, StopIenmStopsEveryRoutineOfTheManager) {
    UseScriptedHost(R"({"isHbAvailable":"true","getMoney":"0"})");
    StartGame();
    advance(1.1);
    manager()->ShowTip("广告加载失败，请重试！");
    manager()->HBCallback("");
    manager()->MoneyCallback("0.3,0.3,false");  // not asked for: the amount flies to the balance
    advance(0.1);
    manager()->StopIenm();
    advance(1);  // the compensation envelope would show 0.8 s after the declined offer
    EXPECT_FALSE(hud()->HBCallBackBall->gameObject()->activeSelf()) << "the compensation envelope never came";
    advance(6);
    EXPECT_TRUE(manager()->tipWindow->activeSelf()) << "the toast timer was stopped";
    EXPECT_TRUE(hud()->addMoney->gameObject()->activeSelf()) << "the flying amount never left";
    EXPECT_EQ(hud()->moneyTxt->text, "0") << "the balance never rolled";
}

// A won game: the win celebration and the victory window, no new ball after a drop, and balls of
// equal number no longer merge.
TEST_F(GameManagerBindingsTest, WinGameEndsThePlayWithTheCelebrationAndTheVictoryWindow) {
    ItemRoot root;
    root.itemPos.push_back({8, false, 0.f, -3.9f, 0.f});
    Prefs::SetString("ItemRoot", root.ToJson());
    Prefs::SetInt("NewBall", 8);
    StartGame();
    advance(1.1);
    const PoolableTemplate* bursts = EntityPool::Template(WinEffect::VFX_PATH);
    ASSERT_NE(bursts, nullptr);
    const size_t burstsBefore = bursts->activeItems.size();
    EXPECT_FALSE(VictoryWindowShown());

    manager()->WinGame();
    advance(0.1);
    EXPECT_TRUE(manager()->IsWin);
    EXPECT_TRUE(VictoryWindowShown());
    ASSERT_EQ(bursts->activeItems.size(), burstsBefore + 1);
    EXPECT_NEAR(bursts->activeItems.back().entity->transform()->position().y, manager()->middlePos->position().y, 0.01);
    EXPECT_EQ(AudioManager::Instance()->fxAudioSource->clip()->name(), "Win");

    engine::GameObject* dropped = spawner()->newBall.Get();
    ASSERT_NE(dropped, nullptr);
    DropHeldBall();
    advance(3);
    EXPECT_EQ(spawner()->newBall.Get(), dropped) << "no new ball after the drop";
    int eights = 0;
    for (Ball* ball : FieldBalls()) eights += ball->Record() && ball->Record()->criteria == 8;
    EXPECT_EQ(eights, 2) << "the dropped 8 lies on the saved one without merging";
    EXPECT_EQ(manager()->adCount, 0);
}

// The target-reached sequence is the game's victory: it opens the victory panel, never the
// window WinGame shows.
TEST_F(GameManagerBindingsTest, MakingTheTargetIsNoSecondWin) {
    ItemRoot root;
    root.itemPos.push_back({128, false, 0.f, -3.9f, 0.f});
    Prefs::SetString("ItemRoot", root.ToJson());
    Prefs::SetInt("NewBall", 128);
    StartGame();
    advance(1.1);
    DropHeldBall();
    for (int n = 0; n < 60 && !hud()->victorPanel->activeSelf(); ++n) advance(0.1);
    ASSERT_TRUE(hud()->victorPanel->activeSelf());
    EXPECT_FALSE(VictoryWindowShown());
    EXPECT_FALSE(manager()->IsWin) << "the game goes on to the next target";
}

// A new player sees the hand over the box until their first drop; a release while input is still
// closed is not a drop. A player who has scored before, or has a saved field, gets no hand.
TEST_F(GameManagerBindingsTest, ANewPlayerSeesTheHandUntilTheFirstDrop) {
    StartGame();
    advance(0.5);
    EXPECT_TRUE(HandShown());
    DropHeldBall();  // input opens one second after the start
    advance(0.3);
    EXPECT_TRUE(HandShown()) << "nothing was dropped";
    advance(0.5);
    DropHeldBall();
    advance(0.1);
    EXPECT_FALSE(HandShown());
    advance(2);
    EXPECT_FALSE(HandShown()) << "the next ball brings no hand back";
}

TEST_F(GameManagerBindingsTest, OnlyANewPlayerGetsTheHand) {
    const struct {
        const char* name;
        int highestScore;
        bool savedField;
        bool shown;
    } cases[] = {{"first game", 0, false, true}, {"scored before", 10, false, false}, {"a field to go on with", 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Prefs::SetInt("HighestScore", c.highestScore);
        if (c.savedField) {
            ItemRoot root;
            root.itemPos.push_back({16, false, 0.f, -3.9f, 0.f});
            Prefs::SetString("ItemRoot", root.ToJson());
        }
        StartGame();
        advance(0.5);
        EXPECT_EQ(HandShown(), c.shown);
    }
}

}  // namespace
