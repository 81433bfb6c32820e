// The HUD's own controls: boosters with their stocks and refill videos, the cash-out, restart and
// settings buttons, the bubble red envelope and the banner.
#include <gtest/gtest.h>

#include <regex>
#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/WithdrawalPanel_Fake.h"
#include "game/rewards/RewardsFixture.h"
#include "game/rewards/SuperPanel.h"
#include "game/rewards/WithdrawalPanel.h"

using engine::Prefs;

namespace {

class HudTest : public RewardsFixture {
protected:
    // A game whose held ball is there and input open.
    void Play() {
        StartGame();
        advance(1.1);
        ASSERT_NE(HeldBall(), nullptr);
    }
};

TEST_F(HudTest, EachBoosterShowsItsCountOrItsRefillButton) {
    UseScriptedHost();
    Play();
    struct Case {
        int colour, t10;
        int initVideos;
    };
    // The four cases cover both stocks filled, one empty, both empty and one negative. A count
    // below 0 is treated as empty: -4 shows the refill button just as 0 does.
    for (const Case c : {Case{3, 1, 0}, Case{0, 2, 1}, Case{-1, 0, 2}, Case{1, -4, 1}}) {
        progress()->colorBallCount = c.colour;
        progress()->t10BallCount = c.t10;
        // Taken before UpdateProperty, so that the videos asked for while the game started stay
        // out of the count.
        const size_t mark = Mark();
        hud()->UpdateProperty();
        EXPECT_EQ(Shown(hud()->colorBallNum), c.colour > 0) << c.colour;
        EXPECT_EQ(Shown(hud()->colorballAdBtn), c.colour <= 0) << c.colour;
        EXPECT_EQ(Shown(hud()->t10BallNum), c.t10 > 0) << c.t10;
        EXPECT_EQ(Shown(hud()->t10ballAdBtn), c.t10 <= 0) << c.t10;
        // The number is compared only while it is shown; for an empty stock its text is left open.
        if (c.colour > 0) {
            EXPECT_EQ(hud()->colorBallNum->text, std::to_string(c.colour));
        }
        // The vector holds the same request initVideos times, so the match is exact: {-1, 0} must
        // ask twice, {3, 1} not at all.
        EXPECT_EQ(Requests(mark), std::vector<std::string>(c.initVideos, "initVideo GamePanel")) << c.colour << "/" << c.t10;
    }
}

TEST_F(HudTest, AColourBoosterGoesOnTheBallInHandOnceAndIsStored) {
    Play();
    // Nothing was stored beforehand, so the game starts with 3 of each booster and this click
    // leaves 2.
    ASSERT_TRUE(Click("ColorBallBtn"));
    Ball* held = HeldBall();
    EXPECT_TRUE(held->IsColorBall());
    EXPECT_TRUE(hud()->isPropball);
    EXPECT_EQ(progress()->colorBallCount, 2);
    // The new count is in Prefs right after the click, with no time passed, so leaving the game at
    // once would not give the booster back.
    EXPECT_EQ(Prefs::GetInt("ColorBallCount"), 2);
    EXPECT_EQ(hud()->colorBallNum->text, "2");
    EXPECT_FLOAT_EQ(held->Picture()->localScale().x, 0.25f);
    EXPECT_FALSE(held->Picture()->GetChild(Ball::LABEL_CHILD)->gameObject()->activeSelf()) << "no number on a booster";

    // isPropball is still set from the first click, so this one is refused before it costs
    // anything.
    ASSERT_TRUE(Click("ColorBallBtn"));
    EXPECT_EQ(progress()->colorBallCount, 2) << "one booster per ball";
    hud()->isPropball = false;  // even then, the colour marker keeps the 10t ball off
    ASSERT_TRUE(Click("T10BallBtn"));
    EXPECT_FALSE(held->Is10tBall());
    EXPECT_EQ(progress()->t10BallCount, 3);
}

TEST_F(HudTest, ABoosterIsRefusedWhenItCannotApply) {
    Play();
    ASSERT_TRUE(Click("T10BallBtn"));
    ASSERT_TRUE(HeldBall()->Is10tBall());
    // With the per-ball flag cleared, the refusal that follows has to come from the ball already
    // being a 10t ball.
    hud()->isPropball = false;
    ASSERT_TRUE(Click("ColorBallBtn"));
    EXPECT_FALSE(HeldBall()->IsColorBall()) << "not on a 10t ball";
    EXPECT_EQ(progress()->colorBallCount, 3);

    manager()->canProP = false;
    ASSERT_TRUE(Click("ColorBallBtn"));
    EXPECT_EQ(progress()->colorBallCount, 3) << "boosters are off now";
}

TEST_F(HudTest, AnEmptyStockDoesNothing) {
    // Stored together with the count, so that the game starts with the 0 below and not with the 3
    // that a start without stored values gives.
    Prefs::SetString("FistGame", "false");
    Prefs::SetInt("ColorBallCount", 0);
    Play();
    // Called directly, so that the method itself has to refuse an empty stock whatever button is
    // on screen.
    hud()->GenarateColorBall();
    EXPECT_FALSE(HeldBall()->IsColorBall());
    // A refused booster must not use up the one booster this ball may take.
    EXPECT_FALSE(hud()->isPropball);
    EXPECT_EQ(progress()->colorBallCount, 0);
}

// A refill of an empty booster stock through its refill button: three at once without a host,
// three (set, not added) after a watched video with one, and nothing for a video closed early or
// one that is not ready, which is asked for again with a toast. The other stock stays as it was.
struct RefillCase {
    const char* name;
    const char* host;                // the scripted host's answers; nullptr: no host
    bool t10;                        // the 10t ball's stock, else the colour ball's
    std::vector<std::string> asked;  // what the press asks of the host
    const char* toast;               // the toast the press shows; nullptr: none looked for
    int stockAtOnce, stockAfter;     // the stock right after the press and when the video is over
    bool reported;                   // "completeVideo" went out
};
void PrintTo(const RefillCase& c, std::ostream* out) { *out << c.name; }

const RefillCase kRefills[] = {
    {"WithoutAHost", nullptr, false, {}, nullptr, 3, 3, false},
    {"AfterAWatchedVideo",
     R"({"isCarpPlayable":"suss","showVideo":{"method":"VideoCallback","arg":"suss","after":0.5}})",
     true,
     {"isCarpPlayable", "showVideo GamePanel"},
     nullptr,
     0,
     3,
     true},
    {"NotForAVideoClosedEarly",
     R"({"isCarpPlayable":"suss","showVideo":{"method":"VideoCallback","arg":"closed","after":0.5}})",
     false,
     {"isCarpPlayable", "showVideo GamePanel"},
     nullptr,
     0,
     0,
     false},
    {"NotWithNoVideoReady",
     R"({"isCarpPlayable":"Suss"})",
     false,
     {"isCarpPlayable", "initVideo GamePanel"},
     "广告加载失败，请重试！",
     0,
     0,
     false},
};

class HudRefill : public HudTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(HudRefill, AnEmptyStockIsRefilledToThreeOnlyWhenItsVideoIsWatched) {
    const RefillCase& c = GetParam();
    const char* key = c.t10 ? "10tBallCount" : "ColorBallCount";
    const char* otherKey = c.t10 ? "ColorBallCount" : "10tBallCount";
    const auto stock = [&] { return c.t10 ? progress()->t10BallCount : progress()->colorBallCount; };
    const auto otherStock = [&] { return c.t10 ? progress()->colorBallCount : progress()->t10BallCount; };
    Prefs::SetString("FistGame", "false");
    Prefs::SetInt(key, 0);
    Prefs::SetInt(otherKey, 2);
    if (c.host) UseScriptedHost(c.host);
    Play();
    const size_t mark = Mark();
    ASSERT_TRUE(Click(c.t10 ? "T10BallAdBtn" : "ColorBallAdBtn"));
    EXPECT_EQ(Requests(mark), c.asked);
    EXPECT_EQ(stock(), c.stockAtOnce) << "nothing before the video ends";
    EXPECT_EQ(Prefs::GetInt(key), c.stockAtOnce);
    if (c.toast) {
        EXPECT_TRUE(Shown(manager()->tipWindow));
        EXPECT_EQ(manager()->tipText->text, c.toast);
    }

    advance(0.6);
    EXPECT_EQ(stock(), c.stockAfter);
    EXPECT_EQ(Prefs::GetInt(key), c.stockAfter);
    EXPECT_EQ(otherStock(), 2);
    EXPECT_EQ(Prefs::GetInt(otherKey), 2);
    EXPECT_EQ(Sent("completeVideo", mark), c.reported);
    EXPECT_EQ(Shown(c.t10 ? hud()->t10BallNum : hud()->colorBallNum), c.stockAfter > 0);
    EXPECT_EQ(Shown(c.t10 ? hud()->t10ballAdBtn : hud()->colorballAdBtn), c.stockAfter <= 0);
}

INSTANTIATE_TEST_SUITE_P(Refills, HudRefill, ::testing::ValuesIn(kRefills),
                         [](const ::testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

// The panel shows the host's balance, also while an amount is still on its way to the HUD's chip.
TEST_F(HudTest, TheCashOutButtonOpensTheDisplayOnlyPanelWithTheBalance) {
    UseScriptedHost(R"({"getMoney":"7.5"})");
    Play();
    const size_t mark = Mark();
    ASSERT_TRUE(Click("WithdrawalBtn"));
    // The list is exact, so opening the panel does not ask the host for the balance again; it uses
    // the one already known.
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"customerEvent tixian"}));
    EXPECT_TRUE(Shown(hud()->WithdrawalPanel_Fake));
    // The panel writes two decimals, "7.50", where the HUD's chip writes the same balance as
    // "7.5".
    EXPECT_EQ(hud()->w_MoneyTxt->text, "7.50");
    EXPECT_FALSE(manager()->canPressed);

    hud()->WithdrawalPanel_Fake->SetActive(false);
    // The fields are the change, the new balance and the video flag: 2 more makes 9.5.
    Deliver("GameManager", "MoneyCallback", "2,9.5,false");
    advance(0.5);
    // Makes sure the chip still lags at 7.5; otherwise the 9.50 below would not show which of the
    // two values the panel reads.
    ASSERT_EQ(hud()->moneyTxt->text, "7.5") << "the amount is still flying to the chip";
    ASSERT_TRUE(Click("WithdrawalBtn"));
    EXPECT_EQ(hud()->w_MoneyTxt->text, "9.50");
}

TEST_F(HudTest, WithoutAHostTheCashOutButtonNeverOpensTheDisplayOnlyPanel) {
    Play();
    const size_t mark = Mark();
    ASSERT_TRUE(Click("WithdrawalBtn"));
    EXPECT_FALSE(Shown(hud()->WithdrawalPanel_Fake));
    // The event is part of the host's path too, so it is missing together with the panel.
    EXPECT_FALSE(Sent("customerEvent tixian", mark));
}

TEST_F(HudTest, TheRestartButtonOpensItsPanelAndShutsTheDropInput) {
    Play();
    ASSERT_TRUE(Click("RefreshBtn"));
    EXPECT_TRUE(Shown(hud()->restartPanel));
    EXPECT_FALSE(manager()->canPressed);
    // Long enough for a next ball to have come, so no timed step of the game may open input behind
    // the panel.
    advance(2);
    EXPECT_FALSE(manager()->canPressed) << "until a panel gives it back";
}

TEST_F(HudTest, TheHudRegistersForTheHostsLevelUpScreenOnlyWithTheHost) {
    UseScriptedHost();
    StartGame();
    // One frame is enough for the HUD to register; no ball is needed for it.
    Frame();
    EXPECT_TRUE(Sent("setLevelUpCloseListener GamePanel"));
    Deliver("GamePanel", "onLevelClose", "");
    EXPECT_TRUE(manager()->canPressed);
}

// The host's screen closing opens input only over the bare game: a panel of the game still up
// keeps it closed until that panel closes.
TEST_F(HudTest, TheHostsScreenClosingLeavesInputClosedUnderAPanelOfTheGame) {
    UseScriptedHost();
    StartGame();
    advance(1.1);
    // Each case opens something over the game and closes it again, so the next one starts from the
    // bare game. The settings panel gets 1 s each way, and is closed through the back key's
    // message.
    const struct {
        const char* name;
        std::function<void()> open, close;
    } cases[] = {
        {"the bare game", [] {}, [] {}},
        {"the victory panel", [&] { hud()->OpenVictorPanel(); }, [&] { hud()->victorPanel->SetActive(false); }},
        {"the lucky wheel", [&] { Click("PrizeBtn"); }, [&] { hud()->transform()->Find("Panels/PrizePanel")->gameObject()->SetActive(false); }},
        {"the settings panel", [&] { hud()->OpenSettingpanel(); advance(1); }, [&] { manager()->VessaBackPressed(""); advance(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        advance(0.1);
        // Forced shut, so that an open input afterwards can only be the work of onLevelClose.
        manager()->canPressed = false;
        Deliver("GamePanel", "onLevelClose", "");
        EXPECT_EQ(manager()->canPressed, std::string(c.name) == "the bare game");
        c.close();
        advance(0.1);
    }
}

// Between a drop and the next ball the host's screen closing leaves input closed: a release then
// would act on the ball still falling. The next ball opens it.
TEST_F(HudTest, TheHostsScreenClosingBeforeTheNextBallLeavesInputToThatBall) {
    UseScriptedHost();
    Play();
    Ball* dropped = HeldBall();
    // A press and release on the ball itself drops it straight down.
    tap(ReferencePixel(dropped->transform()->position()));
    // Falls in the gap: the ball has left the hand and the next one is not there until later, 1.1
    // s after the drop at the latest.
    advance(0.3);
    ASSERT_FALSE(manager()->canPressed) << "dropped";
    Deliver("GamePanel", "onLevelClose", "");
    EXPECT_FALSE(manager()->canPressed);
    advance(0.8);
    // The old pointer is only compared here, not followed.
    ASSERT_NE(HeldBall(), dropped) << "the next ball";
    EXPECT_TRUE(manager()->canPressed);
    Deliver("GamePanel", "onLevelClose", "");
    EXPECT_TRUE(manager()->canPressed) << "with a ball held it changes nothing";
}

TEST_F(HudTest, TheBubbleEnvelopeFloatsUpEveryIntervalWhileTheHostCanPay) {
    UseRemoteConfig(R"({"config":0,"adicon":5,"redpackball":0,"levelInterval":20})");
    UseScriptedHost(R"({"isHbAvailable":"true"})");
    StartGame();
    hud()->HongbaoTime = 5;  // as the document will say: the first wait starts before it arrives
    // From the start: hidden at 4.9 s, up at 5.1 s, still up at 9.9 s, gone at 10.1 s, so the wait
    // and the showing take 5 s each. The next one is up at 15.1 s.
    advance(4.9);
    EXPECT_FALSE(Shown(hud()->HongbaoBall));
    advance(0.2);
    EXPECT_TRUE(Shown(hud()->HongbaoBall));
    advance(4.8);
    EXPECT_TRUE(Shown(hud()->HongbaoBall));
    advance(0.2);
    EXPECT_FALSE(Shown(hud()->HongbaoBall)) << "5 s up";

    advance(5);  // the next one
    ASSERT_TRUE(Shown(hud()->HongbaoBall));
    const size_t mark = Mark();
    ASSERT_TRUE(Click("HongbaoBall"));
    EXPECT_FALSE(Shown(hud()->HongbaoBall));
    // The tap marks a credit as awaited, so the host's answer can open the credited panel.
    EXPECT_TRUE(manager()->isTips);
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"customerEvent qipao", "startHBVideo false"}));
    // The tap came at about 15.1 s, early in the showing from 15 to 20 s. The cycle runs on
    // unseen, waits from 20 to 25 s and shows again, so the envelope is up at 25.2 s.
    advance(5 + 5.1);
    EXPECT_TRUE(Shown(hud()->HongbaoBall)) << "the timer goes on after a tap";

    // Swapped while the game runs: the host is asked anew for each showing. The one due at about
    // 35 s must be left out.
    UseScriptedHost(R"({"isHbAvailable":"false"})");
    advance(5 + 5.1);
    EXPECT_FALSE(Shown(hud()->HongbaoBall)) << "none the host cannot pay";
}

TEST_F(HudTest, TheBannerNamesAnInventedWinnerOnAFrameLabelledAsSimulated) {
    StartGame();
    Frame();
    const engine::GameObject* tag = engine::GameObject::Find("GamePanel/Banner/SimulatedTag/Label");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetComponent<engine::Text>()->text, "模拟播报");
    // regex_match needs the whole line to fit, so the colour tags, the eight digits and the fixed
    // amount are all pinned.
    const std::regex line(R"(恭喜ID<color=#00C303>[0-9]{8}</color>用户成功提现<color=#F6FF00>100元</color>)");
    EXPECT_TRUE(std::regex_match(hud()->bannerText->text, line)) << hud()->bannerText->text;

    engine::Transform* frame = hud()->banner->transform();
    // The frame opens until 0.5 s, the line scrolls until 8.5 s and the frame folds until 9 s. The
    // checks fall at about 0.6, 8.6, 9.1 and 20.1 s, the last just after the 20 s cycle starts
    // over.
    advance(0.6);
    EXPECT_FLOAT_EQ(frame->localScale().y, 1.f) << "opened in 0.5 s";
    advance(8);
    EXPECT_NEAR(hud()->bannerText->transform()->localPosition().x, hud()->bannerEndPos->localPosition().x, 1e-3);
    advance(0.5);
    EXPECT_FLOAT_EQ(frame->localScale().y, 0.f) << "folded flat after its 8 s scroll";
    const std::string first = hud()->bannerText->text;
    advance(11);
    EXPECT_NE(hud()->bannerText->text, first) << "a new invented id every 20 s";
}

TEST(GamePanelBanner, AnInventedIdIsEightDigitsThatMayStartWithZero) {
    // A fixed seed makes the 200 ids the same on each run, so the search for a leading zero cannot
    // fail by chance.
    engine::Random::InitState(11);
    bool leadingZero = false;
    for (int i = 0; i < 200; ++i) {
        const std::string id = GamePanel::GenerateRandomNumber(8);
        ASSERT_EQ(id.size(), 8u);
        // The id is kept as text; as a number it would lose its leading zeros and come out shorter
        // than eight digits.
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
        leadingZero = leadingZero || id[0] == '0';
    }
    EXPECT_TRUE(leadingZero);
}

}  // namespace

// The back key closes the sign-in and super red-envelope panels as it closes the pop-ups: a form
// opened over the panel first, then the panel, and only then does it ask the host about quitting.
TEST_F(HudTest, TheBackKeyClosesTheCashOutPanelsBeforeAskingTheHost) {
    UseScriptedHost();
    StartGame();
    advance(1.1);
    // Both panels must exist from the start of the game, even while closed, as the back key asks
    // them whether they are open.
    WithdrawalPanel* signIn = WithdrawalPanel::instance.Get();
    SuperPanel* super = SuperPanel::instance.Get();
    ASSERT_NE(signIn, nullptr);
    ASSERT_NE(super, nullptr);
    // Taken once for the whole sequence, so the check after the third key press covers all three.
    const size_t mark = Mark();
    // The key arrives as a message to the manager; the 0.5 s lets a closing panel finish before
    // the next press.
    auto back = [&] {
        Deliver("GameManager", "VessaBackPressed", "");
        advance(0.5);
    };

    ASSERT_TRUE(Click("SignInEntry"));
    advance(0.5);
    // Opens the address form on top of the sign-in panel, so two layers are up and the next two
    // presses must take them off one by one.
    ASSERT_TRUE(Click("WithdrawalAddressBtn"));
    advance(0.5);
    engine::GameObject* address = signIn->transform()->Find("AddressUI")->gameObject();
    ASSERT_TRUE(Shown(address));
    back();
    EXPECT_FALSE(Shown(address));
    EXPECT_TRUE(signIn->isOpen()) << "the form first";
    back();
    EXPECT_FALSE(signIn->isOpen());
    // Closing the last layer has to give input back, or the game would stay deaf to the finger.
    EXPECT_TRUE(manager()->canPressed) << "the game takes the finger again";

    ASSERT_TRUE(Click("SuperPanelEntry"));
    advance(0.5);
    ASSERT_TRUE(super->isOpen());
    back();
    EXPECT_FALSE(super->isOpen());
    EXPECT_FALSE(Sent("onBackPressed", mark)) << "no quit question while a panel was up";

    back();
    EXPECT_TRUE(Sent("onBackPressed", mark)) << "over the bare game the key goes to the host";
}
