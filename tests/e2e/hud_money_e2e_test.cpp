// The money road and the HUD end to end: the real pellix binary, headless, with the simulated
// host (its wallet, ledger and video overlay), driven by scripts of clicks and read back through
// its state dumps and the host's own ledger.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/balls/ToolsMath.h"
#include "game/play/MoneyText.h"
#include "nativehost/Wallet.h"
#include "support/e2e_GameRun.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

// Text that does not parse becomes -1, so a missing or garbled label fails the comparison with a
// ledger sum instead of passing for a zero balance.
float Money(const std::string& text) { return MoneyText::TryParse(text).value_or(-1); }

// A saved 8 at the bottom of the box; the first held ball is an 8 too, dropped onto it.
std::string OneEight() { return R"({"itemPos":[{"criteria":8,"isHbBall":false,"posx":0,"posy":-3.9,"posz":0}]})"; }
// Used as a pair, in this order: the press at 1.2 s takes hold of the ball and kLetGo lets it go
// 0.1 s later. Scripts that include them must place their later steps after 1.3 s.
const char* const kDrop = R"({"at":1.2,"press":[540,700]})";
const char* const kLetGo = R"({"at":1.3,"release":true})";

// Nothing is stored beforehand, so the balance shown must be that of an untouched wallet.
TEST(HudMoneyE2E, TheGameGreetsTheHostInOrderAndShowsItsBalance) {
    const GameRun run("hud_start");
    // The run lasts a little longer than its last step, here 0.3 s against a dump at 0.2 s, so
    // that the dump is written before the game ends. The other scripts keep the same margin.
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(0.2, "start")}, 0.3)));
    const Json start = run.Read("start");
    const std::vector<std::string> requests = Requests(start);
    // The prefix compared next reaches to begin() + 5, which is only valid with five requests or
    // more.
    ASSERT_GE(requests.size(), 5u) << start.Dump();
    // Only the first five requests are pinned; whatever the game asks of the host after them is
    // free to change.
    EXPECT_EQ(std::vector<std::string>(requests.begin(), requests.begin() + 5),
              (std::vector<std::string>{"getUid", "getMoney", "setMoneyChangedListener GameManager", "openGame",
                                        "setLevelUpCloseListener GamePanel"}));
    EXPECT_EQ(start.GetString("moneyTxt"), "0");
    const std::string id = start.Get("hud").GetString("w_UserId");
    EXPECT_EQ(id.size(), 11u) << id;  // "ID:" and eight digits
}

// The stock goes 1, 0, 3: the click at 1.2 s spends the only one, the video asked for at 1.4 s is
// still unpaid at 1.6 s, and by 2.6 s it has ended and granted three.
TEST(HudMoneyE2E, ABoosterIsUsedAndRefilledThroughAWatchedVideo) {
    const GameRun run("hud_booster");
    // The second stock is never touched by the script. It must still be 2 at the end, which shows
    // that the refill goes to the clicked booster alone.
    run.Store({{"FistGame", "false"}}, {{"ColorBallCount", 1}, {"10tBallCount", 2}});
    ASSERT_TRUE(
        Succeeded(run.Play({ClickAt(1.2, "ColorBallBtn"), run.DumpAt(1.3, "used"), ClickAt(1.4, "ColorBallAdBtn"),
                            run.DumpAt(1.6, "playing"), run.DumpAt(2.6, "refilled")},
                           2.7)));

    const Json used = run.Read("used");
    // The fallback of -9 is a count no stock can have, so a key absent from the dump cannot pass
    // for the expected 0.
    EXPECT_EQ(used.GetInt("colorBallCount", -9), 0);
    // The stored count is checked beside the live one: the use must reach the prefs within 0.1 s
    // of the click, not at the game's end.
    EXPECT_EQ(used.Get("prefs").GetInt("ColorBallCount", -9), 0);
    EXPECT_TRUE(used.Get("hud").GetBool("isPropball"));
    EXPECT_TRUE(used.Get("hud").GetBool("colorballAdBtn"));
    EXPECT_EQ(Count(Requests(used), "initVideo GamePanel"), 1) << "the empty stock preloads a video";

    const Json playing = run.Read("playing");
    EXPECT_EQ(Count(Requests(playing), "showVideo GamePanel"), 1);
    EXPECT_EQ(playing.GetInt("colorBallCount", -9), 0) << "nothing before the video's end";

    const Json refilled = run.Read("refilled");
    EXPECT_EQ(refilled.GetInt("colorBallCount"), 3);
    EXPECT_EQ(refilled.Get("prefs").GetInt("ColorBallCount"), 3);
    EXPECT_EQ(refilled.Get("prefs").GetInt("10tBallCount"), 2);
    EXPECT_EQ(refilled.Get("hud").GetString("colorBallNum"), "3");
    // One completion matches one grant of three; a second would show up here as well as in the
    // count.
    EXPECT_EQ(Count(Requests(refilled), "completeVideo"), 1);
}

// The counterpart of the watched video: the same button, but the overlay is closed 0.3 s after the
// click.
TEST(HudMoneyE2E, AClosedVideoGrantsNothing) {
    const GameRun run("hud_closed");
    run.Store({{"FistGame", "false"}}, {{"ColorBallCount", 0}});
    ASSERT_TRUE(Succeeded(run.Play(
        {ClickAt(1.2, "ColorBallAdBtn"), ClickAt(1.5, "HostVideoOverlay/Close"), run.DumpAt(1.7, "closed")}, 1.8)));

    const Json closed = run.Read("closed");
    // The video was really asked for, so the stock staying at 0 comes from closing it and not from
    // a click that missed.
    EXPECT_EQ(Count(Requests(closed), "showVideo GamePanel"), 1);
    EXPECT_EQ(closed.GetInt("colorBallCount", -9), 0);
    EXPECT_EQ(Count(Requests(closed), "completeVideo"), 0);
    EXPECT_TRUE(closed.Get("hud").GetBool("colorballAdBtn"));
}

// The simulated host always has a video ready while none plays (and a playing one covers the
// screen), so a host that has none is a scripted one.
TEST(HudMoneyE2E, ARefillWhileNoVideoIsReadySaysSo) {
    const GameRun run("hud_not_ready");
    run.Store({{"FistGame", "false"}}, {{"ColorBallCount", 0}});
    // Here the path is for a file the host reads, not one the game writes. It must exist before
    // Play, since the host option names it.
    const std::string answers = run.Dump("answers");
    E2E::WriteFile(answers, R"({"isCarpPlayable":"fail"})");
    ASSERT_TRUE(Succeeded(
        run.Play({ClickAt(1.2, "ColorBallAdBtn"), run.DumpAt(1.3, "notReady")}, 1.4, {.host = "script:" + answers})));

    const Json notReady = run.Read("notReady");
    const std::vector<std::string> requests = Requests(notReady);
    // Guards the index below: size() - 2 is unsigned and would wrap around on a shorter list.
    ASSERT_GE(requests.size(), 2u);
    // The order matters: the game first asks whether a video is ready and, told it is not, ends by
    // requesting a preload, without ever showing one.
    EXPECT_EQ(requests[requests.size() - 2], "isCarpPlayable");
    EXPECT_EQ(requests.back(), "initVideo GamePanel");
    EXPECT_EQ(Count(requests, "showVideo GamePanel"), 0);
    EXPECT_EQ(notReady.GetString("toast"), "广告加载失败，请重试！");
    EXPECT_EQ(notReady.GetInt("colorBallCount", -9), 0);
}

TEST(HudMoneyE2E, ATakenRedEnvelopeOfferIsCreditedShownFlownAndRolledAndTheLedgerAgrees) {
    const GameRun run("hud_offer", {.mergeCue = 1});
    run.Store({{"ItemRoot", OneEight()}});
    ASSERT_TRUE(
        Succeeded(run.Play({kDrop, kLetGo, run.DumpAt(3.3, "offer"), ClickAt(3.4, "HbOpenBtn"),
                            run.DumpAt(4.6, "credited"), ClickAt(5.2, "HostCardAdOverlay/Close"),
                            ClickAt(5.3, "ObtainCloseBtn"), run.DumpAt(5.4, "flying"), run.DumpAt(9.5, "rolled")},
                           9.6)));

    const Json offer = run.Read("offer");
    ASSERT_TRUE(HasPanel(offer, "GetHbPanel")) << offer.Get("panels").Dump() << " score " << offer.GetInt("score");

    // Read once the run is over, so it holds all that was booked. A single row means the offer was
    // paid exactly once.
    const std::vector<nativehost::LedgerRow> ledger = run.Ledger();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].source, "startHBVideo");
    EXPECT_TRUE(ledger[0].video);
    // The ledger counts in fen, the labels in yuan: 123 fen is compared as 1.23.
    const float amount = static_cast<float>(ledger[0].amountFen) / 100;

    const Json credited = run.Read("credited");
    EXPECT_TRUE(HasPanel(credited, "ObtainTipsPanel")) << credited.Get("panels").Dump();
    const Json texts = credited.Get("hud").Get("obtainTips");
    EXPECT_FLOAT_EQ(Money(texts.GetString("obtainText")), amount);
    // The wallet began empty, so the balance after this first credit equals the credit itself.
    EXPECT_EQ(texts.GetString("currentText"), "当前金额:" + ToolsMath::FloatText(amount) + "元")
        << "the balance with the credit, as the cash-out line counts it";
    char remainder[32];
    // What is left to the threshold of 100 yuan: a credit of 1.23 gives 98.77 in the text.
    std::snprintf(remainder, sizeof remainder, "再领取%.2f可提现", 100.0 - static_cast<double>(amount));
    EXPECT_EQ(texts.GetString("obTtargetText"), remainder);
    const std::vector<std::string> requests = Requests(credited);
    EXPECT_EQ(Count(requests, "startHBVideo true"), 1);
    EXPECT_EQ(Count(requests, "loadCardAd"), 1);
    EXPECT_EQ(Count(requests, "showHbNativeAd 40"), 1);
    EXPECT_EQ(credited.GetString("moneyTxt"), "0") << "the balance waits for the panel to close";

    const Json flying = run.Read("flying");
    // The flying label exists only between the panel's closing and the end of the roll: 0.1 s
    // after the click it carries the amount, and by 9.5 s it is null.
    EXPECT_FLOAT_EQ(Money(flying.Get("hud").GetString("addMoney")), amount);
    EXPECT_EQ(Count(Requests(flying), "closeHbNativeAd"), 1);

    const Json rolled = run.Read("rolled");
    EXPECT_TRUE(rolled.Get("hud").Get("addMoney").IsNull());
    EXPECT_FLOAT_EQ(Money(rolled.GetString("moneyTxt")), static_cast<float>(ledger.back().balanceFen) / 100)
        << "the balance shown is the ledger's";
}

// The offer is turned down at 6.5 s, the compensation is up by 7.5 s and tapped at 7.6 s, and its
// panel is closed at 8.9 s, which leaves some four seconds for the balance to roll before the last
// dump.
TEST(HudMoneyE2E, ADeclinedOfferBringsTheCompensationEnvelopeWhoseCreditTheLedgerHolds) {
    const GameRun run("hud_declined", {.mergeCue = 1});
    run.Store({{"ItemRoot", OneEight()}});
    ASSERT_TRUE(
        Succeeded(run.Play({kDrop, kLetGo, run.DumpAt(3.3, "offer"), ClickAt(6.5, "HbCloserBtn"),
                            run.DumpAt(7.5, "compensation"), ClickAt(7.6, "HBCallBackBall"),
                            run.DumpAt(8.8, "credited"), ClickAt(8.9, "ObtainCloseBtn"), run.DumpAt(13, "rolled")},
                           13.1)));

    ASSERT_TRUE(HasPanel(run.Read("offer"), "GetHbPanel"));
    const Json compensation = run.Read("compensation");
    EXPECT_FALSE(HasPanel(compensation, "GetHbPanel"));
    EXPECT_TRUE(compensation.Get("hud").GetBool("HBCallBackBall"));
    EXPECT_EQ(Count(Requests(compensation), "closeEvent"), 1);

    const Json credited = run.Read("credited");
    EXPECT_TRUE(HasPanel(credited, "ObtainTipsPanel"));
    EXPECT_EQ(Count(Requests(credited), "customerEvent buchang"), 1);

    const std::vector<nativehost::LedgerRow> ledger = run.Ledger();
    // One row only: declining books nothing, so the row belongs to the compensation, and its
    // balance is what the label must end on.
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_FLOAT_EQ(Money(run.Read("rolled").GetString("moneyTxt")), static_cast<float>(ledger[0].balanceFen) / 100);
}

TEST(HudMoneyE2E, SettingsSwitchesAreStoredAndAppliedAfterARestart) {
    const GameRun run("hud_settings");
    ASSERT_TRUE(Succeeded(run.Play({ClickAt(1.2, "SettingBtn"), ClickAt(1.8, "MusicToggle"),
                                    ClickAt(1.9, "VibrationToggle"), run.DumpAt(2.0, "switched")},
                                   2.1)));
    const Json switched = run.Read("switched");
    EXPECT_TRUE(switched.Get("hud").Get("settings").GetBool("shown"));
    // These switches are stored inverted: "true" means turned off, as the volume of 0 below and
    // isShake being false after the restart show.
    EXPECT_EQ(switched.Get("prefs").GetString("MusicToggle"), "true");
    EXPECT_EQ(switched.Get("prefs").GetString("ShakeToggle"), "true");
    // The switch nobody clicked, kept as a control: a click must change its own setting only.
    EXPECT_EQ(switched.Get("prefs").GetString("AudioToggle"), "false");
    EXPECT_FLOAT_EQ(switched.Get("hud").Get("settings").GetFloat("musicVolume", -1), 0.f);

    // A second Play on the same GameRun, with no Store between, starts from what the first one
    // saved.
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(0.5, "restarted"), run.DumpAt(3.0, "later")}, 3.1)));
    // Looked at twice, so that a setting applied at the start but overwritten as the game goes on
    // is caught too.
    for (const char* name : {"restarted", "later"}) {
        const Json settings = run.Read(name).Get("hud").Get("settings");
        EXPECT_FALSE(settings.GetBool("shown")) << name;
        EXPECT_TRUE(settings.GetBool("musicToggle")) << name;
        EXPECT_TRUE(settings.GetBool("vibrationToggle")) << name;
        EXPECT_FALSE(settings.GetBool("audioToggle")) << name;
        EXPECT_FALSE(settings.GetBool("isShake")) << name;
        EXPECT_FLOAT_EQ(settings.GetFloat("musicVolume", -1), 0.f) << name;
    }
}

}  // namespace
