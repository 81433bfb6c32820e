// Reward panels one at a time, and one way out of each: the offer, the level-up and the credited
// panel wait while the host's video is up or another of them is open, then come in the order they
// were due; every way out of a reward dialog does what its close button does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/ApplicationFocus.h"
#include "engine/ui/Text.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/GamePause.h"
#include "game/play/OfferQueue.h"
#include "game/play/ResultPanels.h"
#include "game/rewards/GetHbPanel.h"
#include "game/rewards/RewardsFixture.h"

using engine::ApplicationFocus;

namespace {

class RewardTurnsTest : public RewardsFixture {
protected:
    void StartWithBalance(const std::string& balance) {
        UseScriptedHost(R"({"getUid":"1","getMoney":")" + balance + R"(","isHbAvailable":"true"})");
        StartGame();
        advance(1.1);
    }
    void Credit(const std::string& message) {
        manager()->isTips = true;
        Deliver("GameManager", "MoneyCallback", message);
    }
    void BackKey() { Deliver("GameManager", "VessaBackPressed", ""); }
    // A tap on the dim above the dialog's card.
    void TapOutside() {
        tap({540, 300});
        advance(0.05);
    }
    std::string Balance() const { return hud()->moneyTxt->text; }
};

TEST_F(RewardTurnsTest, EveryWayOutOfTheCreditedPanelFliesTheAmountAndRollsTheBalance) {
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"its button", [] { ASSERT_TRUE(Click("ObtainCloseBtn")); }},
        {"the back key", [this] { BackKey(); }},
        {"a tap outside its card", [this] { TapOutside(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        StartWithBalance("12");
        Credit("0.3,12.3,true");
        ASSERT_TRUE(Shown(manager()->tipPanel));
        tap({540, 1240});  // on the card, under its button: no way out
        advance(0.05);
        EXPECT_TRUE(Shown(manager()->tipPanel)) << "a tap on the card closes nothing";
        w.close();
        advance(0.05);
        EXPECT_FALSE(Shown(manager()->tipPanel));
        EXPECT_TRUE(Shown(hud()->addMoney)) << "the amount flies";
        advance(4);
        EXPECT_EQ(Balance(), "12.3");
        EXPECT_TRUE(manager()->canPressed);
        TearDown();
        SetUp();
    }
}

TEST_F(RewardTurnsTest, TheOffersBackKeyWaitsForItsCloseButtonAndThenDeclinesItAsTheButtonDoes) {
    StartWithBalance("1");
    manager()->StartHB();
    ASSERT_TRUE(Shown(manager()->getHbPanel));
    const size_t mark = Mark();
    BackKey();
    TapOutside();
    EXPECT_TRUE(Shown(manager()->getHbPanel)) << "no way out before its close button shows";
    advance(GetHbPanel::CLOSE_DELAY);
    BackKey();
    EXPECT_FALSE(Shown(manager()->getHbPanel));
    EXPECT_TRUE(Sent("closeEvent", mark));
    EXPECT_TRUE(Sent("isHbAvailable", mark)) << "the compensation envelope is asked for";
}

// A defeat reached behind the offer stops the game's clock; the offer's close button still shows
// after its seconds, and declining the offer lets the defeat panel open.
TEST_F(RewardTurnsTest, ADefeatBehindTheOfferStillLetsItBeDeclinedAndTheDefeatPanelFollows) {
    StartWithBalance("1");
    manager()->StartHB();
    ASSERT_TRUE(Shown(manager()->getHbPanel));
    ResultPanels::instance->Open(ResultPanels::Kind::Defeat);
    advance(0.1);
    ASSERT_FALSE(Shown(hud()->defeatPanel)) << "the defeat waits behind the offer";
    ASSERT_TRUE(GamePause::Paused()) << "and the field stands still";
    advance(GetHbPanel::CLOSE_DELAY);
    ASSERT_TRUE(Click("HbCloserBtn")) << "the close button shows while the game stands still";
    advance(0.1);
    EXPECT_FALSE(Shown(manager()->getHbPanel));
    EXPECT_TRUE(Shown(hud()->defeatPanel));
}

TEST_F(RewardTurnsTest, RewardPanelsDueDuringAVideoComeOneAfterTheOtherInTheirOrder) {
    StartWithBalance("12");
    ApplicationFocus::SetHostScreenInFront(true);  // the host's rewarded video
    advance(0.1);
    Credit("0.3,12.3,true");
    hud()->OpenLevelPanel();
    manager()->StartHB();
    Credit("0.5,12.8,true");
    advance(2);
    EXPECT_FALSE(Shown(manager()->tipPanel));
    EXPECT_FALSE(Shown(hud()->levelUpPanel));
    EXPECT_FALSE(Shown(manager()->getHbPanel));
    EXPECT_EQ(OfferQueue::Instance()->Count(), 4u);

    ApplicationFocus::SetHostScreenInFront(false);
    advance(0.1);
    ASSERT_TRUE(Shown(manager()->tipPanel));
    EXPECT_EQ(manager()->obtainText->text, "0.3") << "the first credit first";
    EXPECT_FALSE(Shown(hud()->levelUpPanel));
    ASSERT_TRUE(Click("ObtainCloseBtn"));
    advance(0.1);
    ASSERT_TRUE(Shown(hud()->levelUpPanel));
    EXPECT_FALSE(Shown(manager()->getHbPanel));
    ASSERT_TRUE(Click("LevelUpCloseBtn"));
    advance(0.1);
    ASSERT_TRUE(Shown(manager()->getHbPanel));
    EXPECT_FALSE(Shown(manager()->tipPanel));
    manager()->getHbPanel->SetActive(false);
    advance(0.1);
    ASSERT_TRUE(Shown(manager()->tipPanel));
    EXPECT_EQ(manager()->obtainText->text, "0.5");
    EXPECT_EQ(manager()->obTtargetText->text, "再领取87.20可提现");
    ASSERT_TRUE(Click("ObtainCloseBtn"));
    advance(4);
    EXPECT_EQ(Balance(), "12.8") << "both credits landed";
}

}  // namespace
