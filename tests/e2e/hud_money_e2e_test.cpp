// The money road and the HUD end to end: the real pellix binary, headless, with the simulated
// host (its wallet, ledger and video overlay), driven by scripts of clicks and read back through
// its state dumps and the host's own ledger.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "game/balls/ToolsMath.h"
#include "game/play/MoneyText.h"
#include "nativehost/Wallet.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

// One test's folder: data, settings (1 s videos, no daily cap worth the name), the remote
// document the game fetches, scripts and dumps.
class HudRun {
public:
    explicit HudRun(const std::string& name, int mergeCue = 0) : _dir(E2E::TempDir(name)) {
        E2E::WriteFile(_dir + "/settings.json", R"({"host":"sim","videoSeconds":1,"dailyRedEnvelopeCap":100000,)"
                                                R"("remoteConfigBaseUrl":"file://)" + _dir + R"(/remote"})");
        const std::string config = _dir + "/remote/config/com.korvanta.pellix";
        std::filesystem::create_directories(config);
        E2E::WriteFile(config + "/cv1.json", R"({"config":)" + std::to_string(mergeCue) +
                                                 R"(,"adicon":600,"redpackball":0,"levelInterval":20})");
    }
    std::string Dump(const std::string& name) const { return _dir + "/" + name + ".json"; }
    std::string Data() const { return _dir + "/data"; }
    void Store(std::initializer_list<std::pair<const char*, std::string>> strings,
               std::initializer_list<std::pair<const char*, int>> ints = {}) const {
        engine::Prefs::Open(Data());
        for (const auto& [key, value] : strings) engine::Prefs::SetString(key, value);
        for (const auto& [key, value] : ints) engine::Prefs::SetInt(key, value);
        engine::Prefs::Close();
    }
    PellixRun Play(const std::string& script, double seconds, const std::string& host = "sim") const {
        E2E::WriteFile(_dir + "/script.json", script);
        return E2E::Run({"--headless", "--scene", "Game", "--host", host, "--seed", "5", "--settings",
                         _dir + "/settings.json", "--data-dir", Data(), "--script", _dir + "/script.json", "--run",
                         std::to_string(seconds)});
    }
    Json Read(const std::string& name) const { return E2E::ReadDump(Dump(name)); }
    std::vector<nativehost::LedgerRow> Ledger() const { return nativehost::Wallet(Data()).Rows(); }

private:
    std::string _dir;
};

std::string DumpAt(double at, const HudRun& run, const std::string& name) {
    return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + run.Dump(name) + R"("})";
}
float Money(const std::string& text) { return MoneyText::TryParse(text).value_or(-1); }

// A saved 8 at the bottom of the box; the first held ball is an 8 too.
std::string OneEight() { return R"({"itemPos":[{"criteria":8,"isHbBall":false,"posx":0,"posy":-3.9,"posz":0}]})"; }

TEST(HudMoneyE2E, TheGameGreetsTheHostInOrderAndShowsItsBalance) {
    const HudRun run("hud_start");
    const PellixRun result = run.Play("[" + DumpAt(0.2, run, "start") + "]", 0.3);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const Json start = run.Read("start");
    const std::vector<std::string> requests = Requests(start);
    ASSERT_GE(requests.size(), 5u) << start.Dump();
    EXPECT_EQ(std::vector<std::string>(requests.begin(), requests.begin() + 5),
              (std::vector<std::string>{"getUid", "getMoney", "setMoneyChangedListener GameManager", "openGame",
                                        "setLevelUpCloseListener GamePanel"}));
    EXPECT_EQ(start.GetString("moneyTxt"), "0");
    const std::string id = start.Get("hud").GetString("w_UserId");
    EXPECT_EQ(id.size(), 11u) << id;  // "ID:" and eight digits
}

TEST(HudMoneyE2E, ABoosterIsUsedAndRefilledThroughAWatchedVideo) {
    const HudRun run("hud_booster");
    run.Store({{"FistGame", "false"}}, {{"ColorBallCount", 1}, {"10tBallCount", 2}});
    const PellixRun result = run.Play("[" + ClickAt(1.2, "ColorBallBtn") + "," + DumpAt(1.3, run, "used") + "," +
                                          ClickAt(1.4, "ColorBallAdBtn") + "," + DumpAt(1.6, run, "playing") + "," +
                                          DumpAt(2.6, run, "refilled") + "]",
                                      2.7);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const Json used = run.Read("used");
    EXPECT_EQ(used.GetInt("colorBallCount", -9), 0);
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
    EXPECT_EQ(Count(Requests(refilled), "completeVideo"), 1);
}

TEST(HudMoneyE2E, AClosedVideoGrantsNothing) {
    const HudRun run("hud_closed");
    run.Store({{"FistGame", "false"}}, {{"ColorBallCount", 0}});
    const std::string script = "[" + ClickAt(1.2, "ColorBallAdBtn") + "," + ClickAt(1.5, "HostVideoOverlay/Close") +
                               "," + DumpAt(1.7, run, "closed") + "]";
    const PellixRun result = run.Play(script, 1.8);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const Json closed = run.Read("closed");
    EXPECT_EQ(Count(Requests(closed), "showVideo GamePanel"), 1);
    EXPECT_EQ(closed.GetInt("colorBallCount", -9), 0);
    EXPECT_EQ(Count(Requests(closed), "completeVideo"), 0);
    EXPECT_TRUE(closed.Get("hud").GetBool("colorballAdBtn"));
}

// The simulated host always has a video ready while none plays (and a playing one covers the
// screen), so a host that has none is a scripted one.
TEST(HudMoneyE2E, ARefillWhileNoVideoIsReadySaysSo) {
    const HudRun run("hud_not_ready");
    run.Store({{"FistGame", "false"}}, {{"ColorBallCount", 0}});
    const std::string answers = run.Dump("answers");
    E2E::WriteFile(answers, R"({"isCarpPlayable":"fail"})");
    const std::string script = "[" + ClickAt(1.2, "ColorBallAdBtn") + "," + DumpAt(1.3, run, "notReady") + "]";
    const PellixRun result = run.Play(script, 1.4, "script:" + answers);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const Json notReady = run.Read("notReady");
    const std::vector<std::string> requests = Requests(notReady);
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2], "isCarpPlayable");
    EXPECT_EQ(requests.back(), "initVideo GamePanel");
    EXPECT_EQ(Count(requests, "showVideo GamePanel"), 0);
    EXPECT_EQ(notReady.GetString("toast"), "广告加载失败，请重试！");
    EXPECT_EQ(notReady.GetInt("colorBallCount", -9), 0);
}

TEST(HudMoneyE2E, ATakenRedEnvelopeOfferIsCreditedShownFlownAndRolledAndTheLedgerAgrees) {
    const HudRun run("hud_offer", 1);
    run.Store({{"ItemRoot", OneEight()}});
    const std::string script =
        R"([{"at":1.2,"press":[540,700]},{"at":1.3,"release":true},)" + DumpAt(3.3, run, "offer") + "," +
        ClickAt(3.4, "HbOpenBtn") + "," + DumpAt(4.6, run, "credited") + "," + ClickAt(5.2, "HostCardAdOverlay/Close") +
        "," + ClickAt(5.3, "ObtainCloseBtn") + "," + DumpAt(5.4, run, "flying") + "," + DumpAt(9.5, run, "rolled") + "]";
    const PellixRun result = run.Play(script, 9.6);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const Json offer = run.Read("offer");
    ASSERT_TRUE(HasPanel(offer, "GetHbPanel")) << offer.Get("panels").Dump() << " score " << offer.GetInt("score");

    const std::vector<nativehost::LedgerRow> ledger = run.Ledger();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].source, "startHBVideo");
    EXPECT_TRUE(ledger[0].video);
    const float amount = static_cast<float>(ledger[0].amountFen) / 100;

    const Json credited = run.Read("credited");
    EXPECT_TRUE(HasPanel(credited, "ObtainTipsPanel")) << credited.Get("panels").Dump();
    const Json texts = credited.Get("hud").Get("obtainTips");
    EXPECT_FLOAT_EQ(Money(texts.GetString("obtainText")), amount);
    EXPECT_EQ(texts.GetString("currentText"), "当前金额:" + ToolsMath::FloatText(amount) + "元")
        << "the balance with the credit, as the cash-out line counts it";
    char remainder[32];
    std::snprintf(remainder, sizeof remainder, "再领取%.2f可提现", 100.0 - static_cast<double>(amount));
    EXPECT_EQ(texts.GetString("obTtargetText"), remainder);
    const std::vector<std::string> requests = Requests(credited);
    EXPECT_EQ(Count(requests, "startHBVideo true"), 1);
    EXPECT_EQ(Count(requests, "loadCardAd"), 1);
    EXPECT_EQ(Count(requests, "showHbNativeAd 40"), 1);
    EXPECT_EQ(credited.GetString("moneyTxt"), "0") << "the balance waits for the panel to close";

    const Json flying = run.Read("flying");
    EXPECT_FLOAT_EQ(Money(flying.Get("hud").GetString("addMoney")), amount);
    EXPECT_EQ(Count(Requests(flying), "closeHbNativeAd"), 1);

    const Json rolled = run.Read("rolled");
    EXPECT_TRUE(rolled.Get("hud").Get("addMoney").IsNull());
    EXPECT_FLOAT_EQ(Money(rolled.GetString("moneyTxt")), static_cast<float>(ledger.back().balanceFen) / 100)
        << "the balance shown is the ledger's";
}

TEST(HudMoneyE2E, ADeclinedOfferBringsTheCompensationEnvelopeWhoseCreditTheLedgerHolds) {
    const HudRun run("hud_declined", 1);
    run.Store({{"ItemRoot", OneEight()}});
    const std::string script =
        R"([{"at":1.2,"press":[540,700]},{"at":1.3,"release":true},)" + DumpAt(3.3, run, "offer") + "," +
        ClickAt(6.5, "HbCloserBtn") + "," + DumpAt(7.5, run, "compensation") + "," + ClickAt(7.6, "HBCallBackBall") +
        "," + DumpAt(8.8, run, "credited") + "," + ClickAt(8.9, "ObtainCloseBtn") + "," + DumpAt(13, run, "rolled") + "]";
    const PellixRun result = run.Play(script, 13.1);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    ASSERT_TRUE(HasPanel(run.Read("offer"), "GetHbPanel"));
    const Json compensation = run.Read("compensation");
    EXPECT_FALSE(HasPanel(compensation, "GetHbPanel"));
    EXPECT_TRUE(compensation.Get("hud").GetBool("HBCallBackBall"));
    EXPECT_EQ(Count(Requests(compensation), "closeEvent"), 1);

    const Json credited = run.Read("credited");
    EXPECT_TRUE(HasPanel(credited, "ObtainTipsPanel"));
    EXPECT_EQ(Count(Requests(credited), "customerEvent buchang"), 1);

    const std::vector<nativehost::LedgerRow> ledger = run.Ledger();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_FLOAT_EQ(Money(run.Read("rolled").GetString("moneyTxt")), static_cast<float>(ledger[0].balanceFen) / 100);
}

TEST(HudMoneyE2E, SettingsSwitchesAreStoredAndAppliedAfterARestart) {
    const HudRun run("hud_settings");
    PellixRun result = run.Play("[" + ClickAt(1.2, "SettingBtn") + "," + ClickAt(1.8, "MusicToggle") + "," +
                                    ClickAt(1.9, "VibrationToggle") + "," + DumpAt(2.0, run, "switched") + "]",
                                2.1);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const Json switched = run.Read("switched");
    EXPECT_TRUE(switched.Get("hud").Get("settings").GetBool("shown"));
    EXPECT_EQ(switched.Get("prefs").GetString("MusicToggle"), "true");
    EXPECT_EQ(switched.Get("prefs").GetString("ShakeToggle"), "true");
    EXPECT_EQ(switched.Get("prefs").GetString("AudioToggle"), "false");
    EXPECT_FLOAT_EQ(switched.Get("hud").Get("settings").GetFloat("musicVolume", -1), 0.f);

    result = run.Play("[" + DumpAt(0.5, run, "restarted") + "," + DumpAt(3.0, run, "later") + "]", 3.1);
    ASSERT_EQ(result.exitCode, 0) << result.output;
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
