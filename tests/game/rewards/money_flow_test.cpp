// The money side of the game manager: balance messages from the host, the credited panel, the
// flying amount and the rolling balance, the compensation red envelope and the offer cue.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/host/BrevantUtility.h"
#include "game/play/Ball.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemSpawner.h"
#include "game/play/MoneyText.h"
#include "game/play/ResultPanels.h"
#include "game/play/TextValueChange.h"
#include "game/rewards/RewardsFixture.h"
#include "game/rewards/SuperHB.h"

using engine::Prefs;

namespace {

// Follows an amount from the host's message to the number on the HUD. A scripted host gives the
// start balance, then messages of the form "change,balance,flag" are delivered to the manager,
// which updates its own balance at once. An awaited, watched credit opens the credited panel and
// flies when that closes; another change flies right away, and the chip's number rolls once the
// flight has landed. The later tests cover the envelopes the game offers, which depend on the host
// being able to pay and on a calm moment, and the rounding and overlap of rolls.
class MoneyFlowTest : public RewardsFixture {
protected:
    // The game with a host that reports `balance` and can pay red envelopes.
    void StartWithBalance(const std::string& balance, const std::string& hbAvailable = "true") {
        // Splices the arguments into the script: "12" gives "getMoney":"12" and
        // "isHbAvailable":"true". They go in as they are, so they must not hold quotes.
        UseScriptedHost(R"({"getUid":"1","getMoney":")" + balance + R"(","isHbAvailable":")" + hbAvailable + R"("})");
        StartGame();
        advance(0.1);
    }
    // What the chip reads, which lags behind the manager's bonusAmount until a flight has landed
    // and rolled.
    std::string Balance() const { return hud()->moneyTxt->text; }
    bool Flying() const { return Shown(hud()->addMoney); }
};

TEST_F(MoneyFlowTest, AnEarnedCreditOpensTheCreditedPanelAndTheBalanceRollsWhenItCloses) {
    StartWithBalance("12");
    // Marks a credit as awaited; together with the "true" at the end of the message it leads to
    // the panel and not to a plain flight.
    manager()->isTips = true;
    const size_t mark = Mark();
    Deliver("GameManager", "MoneyCallback", "0.3,12.3,true");

    ASSERT_TRUE(Shown(manager()->tipPanel));
    EXPECT_EQ(manager()->obtainText->text, "0.3");
    EXPECT_EQ(manager()->currentText->text, "当前金额:12.3元") << "the balance with this credit";
    // The remainder counts down from 100: 100 - 12.3 = 87.70, written with two decimals.
    EXPECT_EQ(manager()->obTtargetText->text, "再领取87.70可提现");
    // The awaited credit has been used up, so the next one has to be asked for again.
    EXPECT_FALSE(manager()->isTips);
    EXPECT_EQ(hud()->w_MoneyTxt->text, "12.30");
    EXPECT_EQ(Balance(), "12") << "the HUD keeps the old balance while the panel is up";
    EXPECT_FALSE(Flying());
    EXPECT_TRUE(Sent("loadCardAd", mark));
    EXPECT_TRUE(Sent("showHbNativeAd 40", mark));

    // Closing the panel is what starts the flight; until then the amount waits.
    ASSERT_TRUE(Click("ObtainCloseBtn"));
    advance(0.05);
    EXPECT_FALSE(Shown(manager()->tipPanel));
    EXPECT_TRUE(Flying());
    EXPECT_EQ(hud()->addMoney->text, "0.3");
    // The picture takes 1.3 s and the flight 1.5 s, so this lands about halfway through the roll
    // of 1 s that follows.
    advance(1.3 + 1.5 + 0.5);
    const std::optional<float> midRoll = MoneyText::TryParse(Balance());
    ASSERT_TRUE(midRoll) << Balance();
    // Strictly between the two balances: the number must move through the values and not jump at
    // either end.
    EXPECT_GT(*midRoll, 12.f);
    EXPECT_LT(*midRoll, 12.3f);
    advance(0.6);
    EXPECT_EQ(Balance(), "12.3");
}

TEST_F(MoneyFlowTest, AnyOtherChangeFliesUpAfterAPauseAndThenRollsTheBalance) {
    StartWithBalance("3");
    // Read before the message arrives, as the flight moves the object away from this place.
    const engine::Vec3 start = hud()->addMoneyStartPos->position();
    Deliver("GameManager", "MoneyCallback", "0.5,3.5,false");
    EXPECT_FALSE(Shown(manager()->tipPanel));
    EXPECT_TRUE(Flying());
    EXPECT_EQ(hud()->addMoney->text, "0.5");
    EXPECT_TRUE(Shown(hud()->addHongBaoImg));

    // Since the message, the checks fall at 1.2, 1.4, 2.7, 3.0 and 4.1 s. The picture goes at 1.3
    // s, the flight lands at 2.8 s and the roll ends at 3.8 s.
    advance(1.2);
    EXPECT_TRUE(Shown(hud()->addHongBaoImg)) << "the picture stays 1.3 s";
    advance(0.2);
    EXPECT_FALSE(Shown(hud()->addHongBaoImg));
    advance(1.3);
    EXPECT_TRUE(Flying()) << "the flight lasts 1.5 s";
    EXPECT_EQ(Balance(), "3");
    advance(0.3);
    EXPECT_FALSE(Flying());
    // The amount is put back where it started, so the next flight leaves from the same place.
    EXPECT_NEAR(hud()->addMoney->transform()->position().x, start.x, 1e-3);
    EXPECT_NEAR(hud()->addMoney->transform()->position().y, start.y, 1e-3);
    advance(1.1);
    EXPECT_EQ(Balance(), "3.5");
}

TEST_F(MoneyFlowTest, AZeroChangeWhileACreditIsAwaitedShowsNothingAndKeepsWaiting) {
    StartWithBalance("12");
    manager()->isTips = true;
    // A zero change without the flag is not the awaited credit, so it must not use up the wait
    // that the next message relies on.
    Deliver("GameManager", "MoneyCallback", "0,12,false");
    EXPECT_FALSE(Shown(manager()->tipPanel));
    EXPECT_FALSE(Flying());
    EXPECT_TRUE(manager()->isTips);
    Deliver("GameManager", "MoneyCallback", "0.3,12.3,true");
    EXPECT_TRUE(Shown(manager()->tipPanel));
}

// The credited panel's lines agree with each other: the balance it shows is the one the host
// reports with the credit (amount included), whatever the HUD's chip reads at that moment, also
// while earlier amounts are still on their way to the chip.
TEST_F(MoneyFlowTest, TheCreditedPanelShowsTheBalanceWithTheCreditWhateverTheChipReads) {
    StartWithBalance("12");
    // The three steps build on one another: 12, 14.35, 15, then 16.5 and 17. Each cash-out line is
    // 100 less the balance, such as 100 - 14.35 = 85.65.
    struct Step {
        const char* trace;
        const char* before;  // a change that is not earned, just before the credit; or none
        const char* credit;
        const char* balanceLine;
        const char* cashOutLine;
    } steps[] = {
        {"a credit onto the start balance", nullptr, "2.35,14.35,true", "当前金额:14.35元", "再领取85.65可提现"},
        {"a credit while the first amount flies", nullptr, "0.65,15,true", "当前金额:15元", "再领取85.00可提现"},
        {"a credit right after another change", "1.5,16.5,false", "0.5,17,true", "当前金额:17元", "再领取83.00可提现"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.trace);
        // A null here means the credit comes with no other change just before it.
        if (step.before) Deliver("GameManager", "MoneyCallback", step.before);
        // Set for each step, as the panel clears it when it opens.
        manager()->isTips = true;
        Deliver("GameManager", "MoneyCallback", step.credit);
        ASSERT_TRUE(Shown(manager()->tipPanel));
        EXPECT_EQ(manager()->currentText->text, step.balanceLine);
        EXPECT_EQ(manager()->obTtargetText->text, step.cashOutLine);
        EXPECT_EQ(Balance(), "12") << "the chip catches up only when the amounts have flown to it";
        ASSERT_TRUE(Click("ObtainCloseBtn"));
        // Just 0.1 s a step, far less than the 2.8 s an amount needs to land, so the chip still
        // reads 12 in the last step.
        advance(0.1);
    }
}

TEST_F(MoneyFlowTest, ABalanceAboveTheThresholdShowsANegativeRemainder) {
    StartWithBalance("104");
    manager()->isTips = true;
    Deliver("GameManager", "MoneyCallback", "1,105,true");
    // 100 - 105 = -5.00: the remainder is not held at 0.
    EXPECT_EQ(manager()->obTtargetText->text, "再领取-5.00可提现");
}

TEST_F(MoneyFlowTest, AMalformedBalanceMessageIsIgnoredWithAWarning) {
    StartWithBalance("12");
    for (const char* message : {"", "0.3", "0.3,12.3", "a,12.3,true", "0.3,b,true", "0.3,inf,true", "nan,1,true",
                                " 0.3,12.3,true", "0.3,12.3x,true", "0.3,-5,true", "0.3,10000001,false",
                                "20000000,12.3,false", "-20000000,12.3,false", "0.3,1e39,true"}) {
        manager()->isTips = true;
        warnings.clear();
        Deliver("GameManager", "MoneyCallback", message);
        EXPECT_FLOAT_EQ(manager()->bonusAmount, 12.f) << '"' << message << '"';
        EXPECT_FALSE(Shown(manager()->tipPanel)) << '"' << message << '"';
        EXPECT_FALSE(Flying()) << '"' << message << '"';
        EXPECT_TRUE(manager()->isTips) << '"' << message << '"';
        EXPECT_EQ(Mentioning(warnings, "balance message"), 1) << '"' << message << '"';
    }
    EXPECT_EQ(Balance(), "12");
}

// A host that repeats its message, or flags a credit the game never asked for, counts no more
// videos than the game asked for credits; a change that takes money out credits and shows nothing.
TEST_F(MoneyFlowTest, VideosCountOncePerCreditAskedForAndNothingIsShownForMoneyTakenOut) {
    Prefs::SetInt(SuperHB::LOGIN_DAY_KEY, 3);
    Prefs::SetInt("TimeDay", 5);  // today, counted already: task B is done
    StartWithBalance("4.5");
    advance(3.2);  // the day is known
    SuperHB* super = SuperHB::instance.Get();
    ASSERT_NE(super, nullptr);
    super->matchCount = SuperHB::MERGES;
    super->adClikCount = 0;
    Prefs::SetInt("AdCount", 0);

    for (int n = 0; n < 6; ++n) Deliver("GameManager", "MoneyCallback", "0.5,5.00,true");
    EXPECT_EQ(super->adClikCount, 0) << "no credit was asked for";
    EXPECT_FLOAT_EQ(manager()->bonusAmount, 5.f) << "the balance is the host's, whatever else";
    BrevantUtility::SendMessageToAnroid("getHB");
    for (int n = 0; n < 6; ++n) Deliver("GameManager", "MoneyCallback", "0.5,5.50,true");
    EXPECT_EQ(super->adClikCount, 1) << "six messages for the one credit asked for";
    EXPECT_EQ(Prefs::GetInt("AdCount"), 1);

    advance(5);  // the flights are over
    const std::string label = hud()->addMoney->text;
    Deliver("GameManager", "MoneyCallback", "-100,0.5,false");
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(Shown(manager()->tipPanel));
    EXPECT_EQ(hud()->addMoney->text, label) << "no \"-100\" anywhere";
    EXPECT_EQ(Balance(), "0.5") << "the balance is what the host says";
    EXPECT_EQ(hud()->w_MoneyTxt->text, "0.50");
}

TEST_F(MoneyFlowTest, ABalanceAnswerThatIsNoNumberShowsNoBalanceAndSaysSo) {
    StartWithBalance("lots");
    EXPECT_FLOAT_EQ(manager()->bonusAmount, 0.f);
    EXPECT_EQ(Balance(), GameManager::NO_BALANCE_TEXT);
    EXPECT_EQ(Mentioning(warnings, "getMoney"), 1);
}

TEST(MoneyText, ABalanceMessageIsTwoNumbersAndTheVideoFlag) {
    struct Case {
        const char* text;
        std::optional<MoneyText::Change> expected;
    };
    const Case cases[] = {
        {"0.3,12.3,true", MoneyText::Change{0.3f, 12.3f, true}},
        {"0.3,12.3,false", MoneyText::Change{0.3f, 12.3f, false}},
        {"0.3,12.3,True", MoneyText::Change{0.3f, 12.3f, false}},  // the flag is exact
        {"0.3,12.3,", MoneyText::Change{0.3f, 12.3f, false}},
        {"0.3,12.3,true,more", std::nullopt},  // exactly three fields
        {"-1,0,false", MoneyText::Change{-1.f, 0.f, false}},
        {"10000000,10000000,false", MoneyText::Change{1e7f, 1e7f, false}},  // the most there can be
        {"0.3,-0.01,false", std::nullopt},                                  // a balance below 0
        {"0.3,10000001,false", std::nullopt},
        {"-10000001,0,false", std::nullopt},
        {"0.3,12.3", std::nullopt},
        {",12.3,true", std::nullopt},
        {"0.3,,true", std::nullopt},
        {"0.3;12.3;true", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<MoneyText::Change> got = MoneyText::ParseChange(c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (!got) continue;
        EXPECT_FLOAT_EQ(got->changeMoney, c.expected->changeMoney) << c.text;
        EXPECT_FLOAT_EQ(got->bonusAmount, c.expected->bonusAmount) << c.text;
        EXPECT_EQ(got->watched, c.expected->watched) << c.text;
    }
}

TEST_F(MoneyFlowTest, ADeclinedOfferShowsTheCompensationEnvelopeOnlyWhenTheHostCanPay) {
    StartWithBalance("1");
    // Only the exact word "true" means that the host can pay; "True" and an empty answer count as
    // no.
    for (const char* answer : {"true", "True", "false", ""}) {
        UseScriptedHost(std::string(R"({"isHbAvailable":")") + answer + R"("})");
        manager()->HBCallback("");
        // The envelope comes up between 0.7 and 0.9 s after the callback, is still there at 5.7 s
        // and gone at 6.0 s. Each answer is followed to the end, so the next starts with nothing
        // showing.
        advance(0.7);
        EXPECT_FALSE(Shown(hud()->HBCallBackBall)) << answer;
        advance(0.2);
        EXPECT_EQ(Shown(hud()->HBCallBackBall), std::string(answer) == "true") << answer;
        advance(4.8);
        EXPECT_EQ(Shown(hud()->HBCallBackBall), std::string(answer) == "true") << answer;
        advance(0.3);
        EXPECT_FALSE(Shown(hud()->HBCallBackBall)) << "shown for 5 s: " << answer;
    }
}

// Taking the envelope stops its own 5 s timer and nothing else of the manager's: stopping every
// routine there, as the manager's first form did, froze the toast on screen and the flying amount
// in mid-air with the balance never rolled. This is the sound behaviour we keep, not that form.
TEST_F(MoneyFlowTest, TakingTheCompensationEnvelopeAsksForACreditAndStopsOnlyItsOwnTimer) {
    StartWithBalance("3");
    // The toast and the flight below are started first, so that both are running on the manager
    // when the envelope is taken.
    manager()->ShowTip("提示");
    Deliver("GameManager", "MoneyCallback", "0.5,3.5,false");  // a flight on its way
    Deliver("GameManager", "HBCallback", "");
    advance(0.9);
    ASSERT_TRUE(Shown(hud()->HBCallBackBall));
    const size_t mark = Mark();
    ASSERT_TRUE(Click("HBCallBackBall"));
    EXPECT_FALSE(Shown(hud()->HBCallBackBall));
    EXPECT_TRUE(manager()->isTips);
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"customerEvent buchang", "startHBVideo false"}));

    // Now 2.1 s after the toast came up.
    advance(1.2);
    EXPECT_FALSE(Shown(manager()->tipWindow)) << "the toast still closes after its 2 s";
    // Now 4.1 s after the balance message, past the end of the roll at 3.8 s.
    advance(2.0);
    EXPECT_EQ(Balance(), "3.5") << "the flight that was on its way still lands and rolls";
    // Past the moment when the envelope's own timer would have run out; it must not come back.
    advance(3.0);
    EXPECT_FALSE(Shown(hud()->HBCallBackBall));
}

// The merge cue's offer waits for a calm moment: nothing open over the game, no reached target
// on its way, and only once that has passed does it open (when the host can pay).
TEST_F(MoneyFlowTest, TheMergeCueOffersARedEnvelopeAtTheNextCalmMoment) {
    // block puts something in the way of the offer and clear takes it away again. The first case
    // does neither, and is the only one where the offer opens within the first second.
    const struct {
        const char* story;
        std::function<void()> block, clear;
    } cases[] = {
        {"nothing in the way", [] {}, [] {}},
        {"the restart panel", [this] { hud()->OpenRefreshPanel(); }, [this] { hud()->restartPanel->SetActive(false); }},
        {"the credited panel", [this] { manager()->tipPanel->SetActive(true); },
         [this] { manager()->tipPanel->SetActive(false); }},
        {"a victory waiting behind the level-up",
         [this] {
             // The level-up opens first, so the victory has to wait behind it; closing the
             // level-up alone does not make the game calm.
             hud()->OpenLevelPanel();
             hud()->OpenVictorPanel();
         },
         [this] {
             // The pause between the two lets the waiting victory come up, so that there is a
             // panel to close.
             hud()->levelUpPanel->SetActive(false);
             advance(0.1);
             hud()->victorPanel->SetActive(false);
         }},
        {"a reached target flying to its place",
         [this] { ResultPanels::instance->BeginTargetSequence(HeldBall()); },
         [this] { hud()->OpenVictorPanel(), advance(0.1), hud()->victorPanel->SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        StartWithBalance("1");
        // Waits for a ball in hand, which the target case passes on to BeginTargetSequence.
        advance(1.1);
        c.block();
        manager()->StartHB();
        manager()->StartHB();  // a second cue while one waits adds nothing
        advance(1);
        EXPECT_EQ(Shown(manager()->getHbPanel), std::string(c.story) == "nothing in the way");
        c.clear();
        // A waiting offer must open soon after the way is clear, without a new cue.
        advance(0.1);
        EXPECT_TRUE(Shown(manager()->getHbPanel));
        // Closing the offer would let a second stored cue open another; the second that follows
        // shows there is none.
        manager()->getHbPanel->SetActive(false);
        advance(1);
        EXPECT_FALSE(Shown(manager()->getHbPanel)) << "one offer for the two cues";
        // Run by hand to give each case a fresh game. The pair stays balanced: the framework's
        // first SetUp is matched by this TearDown, and the last SetUp by the framework's own
        // TearDown.
        TearDown();
        SetUp();
    }
}

// The offer never takes the ball out of the player's hand: it waits for the finger to lift and
// for the dropped ball to land.
TEST_F(MoneyFlowTest, TheOfferWaitsForTheDropToLand) {
    StartWithBalance("1");
    advance(1.1);
    // Held down, not tapped: the ball stays in hand until release below drops it.
    press(ReferencePixel(ItemSpawner::Instance()->spawnPoint->position()));
    advance(0.1);
    manager()->StartHB();
    advance(1);
    EXPECT_FALSE(Shown(manager()->getHbPanel)) << "a press is held";
    release();
    advance(0.1);
    EXPECT_FALSE(Shown(manager()->getHbPanel)) << "the dropped ball is falling";
    // Time for the ball to land; the cue from before the drop is still waiting and opens now.
    advance(1.5);
    EXPECT_TRUE(Shown(manager()->getHbPanel));
}

TEST_F(MoneyFlowTest, TheMergeCueOffersNothingTheHostCannotPay) {
    // The second argument makes the host answer that it cannot pay; the game is calm, so nothing
    // else holds the offer back.
    StartWithBalance("1", "false");
    manager()->StartHB();
    advance(1);
    EXPECT_FALSE(Shown(manager()->getHbPanel));
}

TEST_F(MoneyFlowTest, WithoutAHostTheMergeCueOffersNothing) {
    // No script is given, so there is no host to ask whether it can pay, and the cue comes to
    // nothing.
    StartGame();
    advance(0.1);
    manager()->StartHB();
    advance(0.1);
    EXPECT_FALSE(Shown(manager()->getHbPanel));
}

TEST(RollingBalance, TheTextIsTheValueRoundedToCentsHalvesToEvenInItsShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 cents goes down to 12 and
    // 37.5 up to 38, both even. Trailing zeros are dropped, so 12.004 gives "12", and -0.001 gives
    // "0" without a sign.
    const Case cases[] = {{12, "12"},       {12.3f, "12.3"},  {12.15f, "12.15"}, {0.125f, "0.12"},
                          {0.375f, "0.38"}, {12.004f, "12"},  {-0.001f, "0"},    {99.999f, "100"}};
    for (const Case& c : cases) EXPECT_EQ(TextValueChange::RoundedText(c.value), c.text) << c.value;
}

TEST_F(MoneyFlowTest, ARollPassesThroughTheValuesBetweenAndTheLastToFinishDecides) {
    StartWithBalance("12");
    TextValueChange* roll = TextValueChange::instance.Get();
    ASSERT_NE(roll, nullptr);
    // Rolls the text from the first value to the second in about 1 s.
    roll->ChangeGold(12, 12.3f);
    advance(0.5);
    const std::optional<float> half = MoneyText::TryParse(Balance());
    ASSERT_TRUE(half) << Balance();
    EXPECT_GT(*half, 12.05f);
    EXPECT_LT(*half, 12.3f);
    // Begun at 0.5 s, this roll runs until 1.5 s and overlaps the first, which ends at 1.0 s. Both
    // write to the same text.
    roll->ChangeGold(20, 30);  // starts later, ends later
    // Now at 1.1 s: the end value of the first roll must not stay on the chip while the second
    // still writes.
    advance(0.6);
    EXPECT_NE(Balance(), "12.3") << "the first roll has ended, the second still runs";
    // Now at 1.6 s, after both have ended: the one that finished last leaves its value.
    advance(0.5);
    EXPECT_EQ(Balance(), "30");
}

}  // namespace
