// The desktop host's side of the host protocol: every request's answer, callback, ledger row and
// analytics entry; the daily cap; the cash-out threshold; a wallet that cannot be opened.
#include "nativehost/DesktopHost.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NativeHost.h"
#include "support/host_HostFixture.h"

namespace {

using nativehost::CreditPolicy;
using nativehost::DesktopHost;
using nativehost::Wallet;

// One table row: a request and the whole of its permitted effect. A null answer, callbackOn or
// analyticsEvent is itself asserted as absence, so a row cannot leave an effect open.
struct ProtocolCase {
    const char* request;
    std::optional<std::string> arg;
    const char* answer;          // regex of the answer; nullptr: no answer
    const char* callbackOn;      // the object that gets callbacks, nullptr: none expected anywhere
    // Matched against the entire joined text, so a "|" between two callbacks must be written \|
    // here or the regex reads it as an alternative. Not looked at when callbackOn is null.
    const char* callbacks;       // regex of its callbacks joined by "|"
    int ledgerRows;              // rows the request adds
    // Compared with event + ":" + arg, so an event without an argument ends in a bare colon, as in
    // "openGame:".
    const char* analyticsEvent;  // nullptr: none recorded
};

// The order is part of the test, because all rows run against one host and state carries over:
// isCarpPlayable turns from "fail" to "suss" through the initVideo between them, and wxtx fails
// because completeSignIn came before it. getHB stands last since it leaves a video playing. No row
// books a credit at once, hence the zeros in ledgerRows; a row inserted in the middle can change
// the answers of those after it.
const ProtocolCase kProtocol[] = {
    {"setLevelUpCloseListener", "GamePanel", nullptr, nullptr, "", 0, nullptr},
    {"getUid", std::nullopt, R"(\d{8})", nullptr, "", 0, nullptr},
    {"getMoney", std::nullopt, R"(0\.00)", nullptr, "", 0, nullptr},
    {"openGame", std::nullopt, nullptr, nullptr, "", 0, "openGame:"},
    {"customerEvent", "qipao", nullptr, nullptr, "", 0, "customerEvent:qipao"},
    {"completeVideo", std::nullopt, nullptr, nullptr, "", 0, "completeVideo:"},
    {"closeEvent", std::nullopt, nullptr, nullptr, "", 0, "closeEvent:"},
    {"loadCardAd", std::nullopt, nullptr, nullptr, "", 0, "loadCardAd:"},
    {"isHbAvailable", std::nullopt, "true", nullptr, "", 0, nullptr},
    {"startBigHB", "0", nullptr, nullptr, "", 0, nullptr},  // its task screen pays, later
    {"isCarpPlayable", std::nullopt, "fail", nullptr, "", 0, nullptr},  // nothing preloaded yet
    {"initVideo", "Panel", nullptr, nullptr, "", 0, nullptr},
    {"isCarpPlayable", std::nullopt, "suss", nullptr, "", 0, nullptr},
    {"showCardAd", std::nullopt, nullptr, nullptr, "", 0, nullptr},
    {"showHbNativeAd", "40", nullptr, nullptr, "", 0, nullptr},
    {"closeHbNativeAd", std::nullopt, nullptr, nullptr, "", 0, nullptr},
    {"Vibrate", "70", nullptr, nullptr, "", 0, nullptr},
    {"onBackPressed", std::nullopt, nullptr, nullptr, "", 0, nullptr},
    {"completeSignIn", "WithdrawalPanel", nullptr, "WithdrawalPanel",
     R"(onCompleteCallBack:suss\|onTaskCallBack:\{.*"NeedCount":1.*\})", 0, nullptr},
    {"wxtx", "WithdrawalPanel", nullptr, "WithdrawalPanel", "onTXCallBack:fail", 0, nullptr},  // one sign-in only
    {"getHB", std::nullopt, nullptr, nullptr, "", 0, nullptr},  // its video pays, later
};

class DesktopHostTest : public HostFixture {
protected:
    // A red-envelope request and the host's video for it, watched to the end.
    void Paid(const std::string& request, std::optional<std::string> arg = std::nullopt) {
        // The request alone pays nothing; the credit follows the watched video. If the host
        // refuses, no video shows and this helper ends without advancing time, so the tests also
        // use it for requests that must not pay.
        Request(request, std::move(arg));
        // The time left is read from the running video; the extra 0.05 s carries play past its end
        // instead of stopping exactly on it.
        if (host->VideoShowing()) Advance(host->VideoSecondsLeft() + 0.05);
    }
    // Joins in order of arrival: two texts a and b give "a|b", and a recorder that heard nothing
    // gives "", which the tests compare with to prove silence.
    std::string Callbacks(HostCallbackRecorder* recorder) {
        std::string joined;
        for (const std::string& text : recorder->received) joined += (joined.empty() ? "" : "|") + text;
        return joined;
    }
};

// Replays kProtocol row by row and measures each row by the difference it makes, since the ledger,
// the analytics and the host itself live on from row to row.
TEST_F(DesktopHostTest, EachRequestGivesItsAnswerCallbackLedgerRowAndAnalyticsEntry) {
    RegisterListeners();
    HostCallbackRecorder* everyone[] = {gameManager, panel, superHB, withdrawal};
    for (const ProtocolCase& c : kProtocol) {
        SCOPED_TRACE(c.request);
        for (HostCallbackRecorder* r : everyone) r->received.clear();
        const size_t rowsBefore = host->wallet().Rows().size();
        const size_t eventsBefore = host->analytics().Entries().size();

        const std::optional<std::string> answer = Request(c.request, c.arg);
        // A callback that is not delivered inside the request itself gets a frame to arrive, so it
        // is counted to this row and not to the next.
        Frame();

        if (c.answer) {
            ASSERT_TRUE(answer.has_value());
            EXPECT_TRUE(std::regex_match(*answer, std::regex(c.answer))) << *answer;
        } else {
            // No answer is distinct from an empty one: an empty string would fail here.
            EXPECT_FALSE(answer.has_value());
        }
        for (HostCallbackRecorder* r : everyone) {
            const std::string got = Callbacks(r);
            // The null check comes first so that a null name never reaches the comparison. Every
            // other recorder must stay silent, which also catches a callback sent to the wrong
            // object.
            const bool expected = c.callbackOn && r->gameObject()->name() == c.callbackOn;
            if (!expected) {
                EXPECT_EQ(got, "") << r->gameObject()->name();
            } else {
                EXPECT_TRUE(std::regex_match(got, std::regex(c.callbacks))) << got;
            }
        }
        EXPECT_EQ(host->wallet().Rows().size(), rowsBefore + static_cast<size_t>(c.ledgerRows));
        const auto events = host->analytics().Entries();
        // Must stop the test on a mismatch, because back() below needs at least one entry.
        ASSERT_EQ(events.size(), eventsBefore + (c.analyticsEvent ? 1 : 0));
        if (c.analyticsEvent) {
            EXPECT_EQ(events.back().event + ":" + events.back().arg, c.analyticsEvent);
            // The same second holds for every row although frames run in between: the test relies
            // on the local clock standing still.
            EXPECT_EQ(events.back().time, "2024-03-05 09:00:00");
        }
    }
    // The message is only evaluated when the expectation fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(DesktopHostTest, ScreensFollowTheirRequestsAndTheBackKey) {
    Request("showHbNativeAd", "40");
    EXPECT_EQ(host->NativeAd(), 40);
    Request("closeHbNativeAd");
    EXPECT_FALSE(host->NativeAd());

    Request("showCardAd");
    EXPECT_TRUE(host->CardAdShowing());
    // The interstitial is left open on purpose: the quit question now lies on top of it, giving
    // the back key two layers to take down.
    Request("onBackPressed");
    EXPECT_TRUE(host->QuitConfirmShowing());
    RegisterListeners();
    // The back key closes the host's own screens first, top one first, then reaches the game.
    engine::Input::InjectKey(engine::KeyCode::Escape);
    Frame();
    // One press closes one screen. The interstitial surviving this frame shows that the key was
    // not spent on both.
    EXPECT_FALSE(host->QuitConfirmShowing());
    EXPECT_TRUE(host->CardAdShowing());
    engine::Input::InjectKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_FALSE(host->CardAdShowing());
    EXPECT_TRUE(gameManager->received.empty());
    engine::Input::InjectKey(engine::KeyCode::Escape);
    // The host's screens are checked after one frame, but the callback to the game is given a
    // second one to arrive.
    Frame();
    Frame();
    EXPECT_EQ(gameManager->received, std::vector<std::string>{"VessaBackPressed:"});
}

// Each screen of the host's own over the game tells the level-up close listener when it goes,
// after its own answer; the native placeholder (the game's to close) and the quit question do not.
TEST_F(DesktopHostTest, TheHostsOwnScreensReportTheirClosingToTheLevelUpCloseListener) {
    RegisterListeners();
    Request("setLevelUpCloseListener", "Panel");
    Request("startBigHB", "1,合成80次球(3/80),3,80");
    ASSERT_TRUE(host->TaskScreen().has_value());
    // Needed before the first showVideo: kProtocol shows that nothing is playable until initVideo
    // has run.
    Request("initVideo", "Panel");
    const struct {
        const char* name;
        // Called only inside the loop, so VideoSecondsLeft() is read while that case's video is
        // up, not when the table is built.
        std::function<void()> open, close;
        const char* panelGets;  // the stand-in "Panel"'s callbacks, joined by "|"
    } cases[] = {
        {"a rewarded video watched", [&] { Request("showVideo", "Panel"); }, [&] { Advance(host->VideoSecondsLeft() + 0.05); },
         "VideoCallback:suss|onLevelClose:"},
        {"a rewarded video closed early", [&] { Request("showVideo", "Panel"); }, [&] { host->CloseVideo(); },
         "VideoCallback:closed|onLevelClose:"},
        {"the host's red-envelope video", [&] { Request("getHB"); }, [&] { Advance(host->VideoSecondsLeft() + 0.05); },
         "onLevelClose:"},
        {"the interstitial", [&] { Request("showCardAd"); }, [&] { host->CloseCardAd(); }, "onLevelClose:"},
        {"the task screen", [&] { Request("startBigHB", "1,合成80次球(3/80),3,80"); }, [&] { host->CloseTaskScreen(); },
         "onLevelClose:"},
        {"the native placeholder", [&] { Request("showHbNativeAd", "40"); }, [&] { Request("closeHbNativeAd"); }, ""},
        {"the quit question", [&] { Request("onBackPressed"); }, [&] { host->AnswerQuitConfirm(false); }, ""},
    };
    // The task screen from the setup is closed before the first case, and the callback it causes
    // is dropped by the clear in the loop.
    host->CloseTaskScreen();
    Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        Frame();
        // Cleared between opening and closing, so that only what the closing itself reports is
        // compared.
        panel->received.clear();
        c.close();
        Frame();
        EXPECT_EQ(Callbacks(panel), c.panelGets);
    }
    // No clear is needed before this check: the last case expects "", so the recorder is still
    // empty.
    host->CloseCardAd();  // closing what is not shown reports nothing
    Frame();
    EXPECT_EQ(Callbacks(panel), "");
}

TEST_F(DesktopHostTest, CreditsAddUpInTheLedgerAndInGetMoney) {
    RegisterListeners();
    for (int i = 0; i < 5; ++i) Paid("getHB");
    const std::vector<std::string> credits = MoneyCallbacks();
    ASSERT_EQ(credits.size(), 5u);
    const auto rows = host->wallet().Rows();
    // Both sizes are pinned first because the loop uses one index for rows and credits.
    ASSERT_EQ(rows.size(), 5u);
    int64_t sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i].amountFen;
        EXPECT_EQ(rows[i].id, static_cast<int64_t>(i) + 1);
        EXPECT_EQ(rows[i].balanceFen, sum);
        EXPECT_EQ(rows[i].source, "getHB");
        EXPECT_EQ(rows[i].day, "2024-03-05");
        // The callback carries the amount, the balance after it and "true". With amounts of 120
        // and 80 fen the second row holds balance 200 and its callback reads "0.80,2.00,true".
        EXPECT_EQ(credits[i], Wallet::YuanText(rows[i].amountFen) + "," + Wallet::YuanText(sum) + ",true");
    }
    EXPECT_EQ(Request("getMoney"), Wallet::YuanText(sum));

    // Another run over the same folder keeps the balance and the player's id.
    const std::optional<std::string> uid = Request("getUid");
    // A new host on the same folder has only the stored data to go by, so equal answers prove that
    // balance and id were written to disk.
    StartHost(DefaultOptions());
    EXPECT_EQ(Request("getMoney"), Wallet::YuanText(sum));
    EXPECT_EQ(Request("getUid"), uid);
}

// However often a red envelope is asked for, the host books one row per video it showed and
// that was watched to the end; the repeats are refused with their reason in the log.
TEST_F(DesktopHostTest, ARedEnvelopeIsPaidOncePerWatchedHostVideo) {
    RegisterListeners();
    struct Case {
        const char* request;
        std::optional<std::string> arg;
        bool watched;
        int rows;
    };
    const Case cases[] = {
        {"getHB", std::nullopt, true, 1},
        {"startHBVideo", "true", true, 1},
        {"startHBVideo", "false", true, 1},
        {"getHB", std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + (c.watched ? " watched" : " closed early"));
        const size_t rowsBefore = host->wallet().Rows().size();
        warnings.clear();
        for (int repeat = 0; repeat < 5; ++repeat) Request(c.request, c.arg);
        Request("getHB");  // another paid request while the video plays
        ASSERT_TRUE(host->VideoShowing());
        // Of the five equal requests the first starts the video and four are refused; the getHB
        // after them is the fifth refusal.
        EXPECT_EQ(warnings.size(), 5u);
        for (const std::string& warning : warnings)
            EXPECT_NE(warning.find("while a video plays, not paid"), std::string::npos) << warning;
        if (c.watched) Advance(host->VideoSecondsLeft() + 0.05);
        else host->CloseVideo();
        EXPECT_FALSE(host->VideoShowing());
        // A further second, so that a second or late payment would show up in the row count.
        Advance(1);
        EXPECT_EQ(host->wallet().Rows().size(), rowsBefore + static_cast<size_t>(c.rows));
        // The source is the request that started the video, not the getHB refused during it.
        // Skipped when no row is due, as back() would then be a row of an earlier case.
        if (c.rows) EXPECT_EQ(host->wallet().Rows().back().source, c.request);
        if (c.rows) EXPECT_TRUE(host->wallet().Rows().back().video);
    }
    // The recorder is not cleared between cases: 1 + 1 + 1 + 0 credits.
    EXPECT_EQ(MoneyCallbacks().size(), 3u);
}

TEST_F(DesktopHostTest, TheDailyCapStopsCreditsUntilTheNextDay) {
    DesktopHost::Options options = DefaultOptions();
    options.dailyRedEnvelopeCap = 3;
    StartHost(options);
    // Registered after StartHost, because the new host has to be told its listeners again.
    RegisterListeners();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Request("isHbAvailable"), "true");
        Paid("getHB");
    }
    EXPECT_EQ(Request("isHbAvailable"), "false");
    Paid("getHB");
    Request("startBigHB", "0");
    Request("startHBVideo", "false");
    // At the cap the refusal comes before the video: the player is not shown one that would pay
    // nothing.
    EXPECT_FALSE(host->VideoShowing());
    EXPECT_EQ(MoneyCallbacks().size(), 3u);
    EXPECT_EQ(host->wallet().Rows().size(), 3u);

    // One second past midnight, well short of 24 hours after the first credits: the cap counts by
    // calendar day.
    engine::LocalClock::Fix({2024, 3, 6, 0, 0, 1});
    EXPECT_EQ(Request("isHbAvailable"), "true");
    Paid("getHB");
    EXPECT_EQ(MoneyCallbacks().size(), 4u);
    EXPECT_EQ(host->wallet().Rows().back().day, "2024-03-06");
}

TEST_F(DesktopHostTest, CreditsStopAtTheCashOutThreshold) {
    RegisterListeners();
    // Written straight into the wallet, so it raises no money callback. The balance goes 9998,
    // 9999, 10000 fen, and the third request finds nothing left to pay.
    ASSERT_TRUE(host->wallet().Credit(CreditPolicy::kThresholdFen - 2, CreditPolicy::kThresholdFen, "seed", false, 0,
                                      "2024-03-04"));
    Paid("getHB");
    Paid("getHB");
    Paid("getHB");
    const std::vector<std::string> credits = MoneyCallbacks();
    ASSERT_EQ(credits.size(), 2u);  // 1 fen each, then nothing is left to pay
    EXPECT_EQ(credits.back(), "0.01,100.00,true");
    EXPECT_EQ(Request("isHbAvailable"), "false");
    EXPECT_EQ(Request("getMoney"), "100.00");
}

TEST_F(DesktopHostTest, AWalletThatCannotBeOpenedPaysNothingAndHasNoBalance) {
    const auto blocker = dir.path() / "not-a-folder";
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // host tries to make a folder beneath it.
    std::ofstream(blocker) << "a file where the data folder should be";
    DesktopHost::Options options = DefaultOptions();
    options.dataDirectory = (blocker / "data").string();
    StartHost(options);
    RegisterListeners();

    EXPECT_FALSE(Request("getMoney").has_value()) << "no made-up 0.00";
    EXPECT_EQ(Request("isHbAvailable"), "false");
    Paid("getHB");
    Request("startHBVideo", "true");
    Advance(6);
    EXPECT_TRUE(MoneyCallbacks().empty());
    EXPECT_FALSE(host->VideoShowing());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("no credits will be paid"), std::string::npos) << errors.front();
}

TEST_F(DesktopHostTest, ALedgerWhoseRowsDoNotAddUpIsLeftAloneAndPaysNothing) {
    RegisterListeners();
    Paid("getHB");
    Paid("getHB");
    // The host and its registrations go before the file is edited, so the change is made with no
    // host running on the ledger.
    host.reset();
    engine::NativeHost::UnregisterAll();
    const std::string file = (dir.path() / Wallet::kFileName).string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Only the balance of row 2 moves: amounts of 120 and 80 fen would now show balances 120 and
    // 700, where the sum is 200.
    ASSERT_EQ(
        sqlite3_exec(db, "UPDATE ledger SET balance_fen = balance_fen + 500 WHERE id = 2", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    // Callbacks still under way from the two real payments are let in and then dropped, so the
    // empty list checked below speaks for the new host alone.
    Frame();
    gameManager->received.clear();
    StartHost(DefaultOptions());
    RegisterListeners();
    EXPECT_FALSE(Request("getMoney").has_value());
    EXPECT_EQ(Request("isHbAvailable"), "false");
    Paid("getHB");
    EXPECT_TRUE(MoneyCallbacks().empty());
    // The file is not repaired or replaced: both rows are still there for someone to look at.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ledger", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 2);
    // The statement has to be finalized first; sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(DesktopHostTest, CallbacksGoToTheLatestListener) {
    RegisterListeners();
    HostCallbackRecorder* second = HostCallbackRecorder::Create("GameManager2");
    Request("setMoneyChangedListener", "GameManager2");
    Paid("getHB");
    Frame();
    EXPECT_TRUE(gameManager->received.empty());
    ASSERT_EQ(second->received.size(), 1u);
    // rfind from position 0 is a prefix test; the amount after the colon is random and therefore
    // left unchecked.
    EXPECT_EQ(second->received[0].rfind("MoneyCallback:", 0), 0u);
}

}  // namespace
