// Cash-out, sign-in and the super red envelope end to end: the real pellix binary, headless, with
// the simulated host keeping the sign-ins, the task record and the wallet, over several days of
// the device clock, read back through the state dumps and the host's own ledger.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "nativehost/CreditPolicy.h"
#include "nativehost/Wallet.h"
#include "support/e2e_GameRun.h"
#include "support/e2e_Pellix.h"
#include "support/platform_HttpTestServer.h"

using engine::Json;

namespace {

// Searches from the newest request back, so a later call hides earlier ones with the same prefix.
// rfind(prefix, 0) can match at position 0 alone, which makes it a starts-with test. With the
// prefix "startBigHB ", the request "startBigHB 0" gives "0".
std::string LastWith(const std::vector<std::string>& requests, const std::string& prefix) {
    for (auto r = requests.rbegin(); r != requests.rend(); ++r)
        if (r->rfind(prefix, 0) == 0) return r->substr(prefix.size());
    // A marker instead of empty text: it matches none of the expected values, and a failed check
    // prints it readably.
    return "(none)";
}

Json Withdrawal(const Json& dump) { return dump.Get("cashout").Get("withdrawal"); }
Json Super(const Json& dump) { return dump.Get("cashout").Get("superPanel"); }
// Joins each row's name and amount into one string so that two dumps can be compared as whole
// vectors. The row's date is left out, so a change of date alone does not count as different
// records.
std::vector<std::string> Records(const Json& dump) {
    std::vector<std::string> rows;
    const Json records = Super(dump).Get("records");
    for (size_t i = 0; i < records.Size(); ++i)
        rows.push_back(records.At(i).GetString("name") + " " + records.At(i).GetString("money"));
    return rows;
}

// The three launches share one data directory and must run in this order: each day starts from the
// prefs, sign-in record and wallet that the day before left behind.
TEST(CashoutE2E, SignInOnTwoDaysThenTheNewcomerCashOutOnceWithItsRecordAndLedgerRow) {
    const GameRun run("cashout_signin");
    // Day 1: the host's record opens the task; a watched video signs in.
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(1, "day1_open"), ClickAt(1.1, "SignInEntry"), ClickAt(1.2, "SingInBtn"),
                                    run.DumpAt(3, "day1_signed")},
                                   3.1, {.now = "2024-03-05T09:00:00"})));
    const Json open = run.Read("day1_open");
    // isReceive is text, not a flag, and this test meets three values of it: "1" while the sign-in
    // task is open, "True" once the amount can be cashed out and "Flase" once it has been paid.
    // They are compared exactly as spelled here.
    EXPECT_EQ(Withdrawal(open).GetString("isReceive"), "1");
    EXPECT_EQ(Withdrawal(open).GetString("tipText"), "连续<color=#F1FF00>签到</color>2次即可提现");
    const Json signed1 = run.Read("day1_signed");
    const std::vector<std::string> requests = Requests(signed1);
    // Each request must appear exactly once: one tap on the sign-in button may not start a second
    // video or report the sign-in twice.
    for (const char* request : {"isCarpPlayable", "showVideo WithdrawalPanel", "completeVideo", "completeSignIn WithdrawalPanel"})
        EXPECT_EQ(Count(requests, request), 1) << request;
    EXPECT_EQ(Withdrawal(signed1).GetString("tipText"), "今日已签到，明日签到可提现");
    EXPECT_FALSE(Withdrawal(signed1).GetBool("singInBtn"));
    // The count and the signed state are read from the prefs as well as from the panel, because
    // the next launch is a new process that has only the stored values to go on.
    EXPECT_EQ(signed1.Get("prefs").GetInt("WithdrawalPanelSingInCount"), 1);
    EXPECT_EQ(signed1.Get("prefs").GetString("WithdrawalPanelSignState"), "True");

    // Red envelopes earned before day 2 (the host's own credits).
    ASSERT_TRUE(nativehost::Wallet(run.Data())
                    .Credit(126, nativehost::CreditPolicy::kThresholdFen, "getHB", false, 0, "2024-03-05"));

    // Day 2: the second sign-in makes the newcomer amount ready; it is cashed out once.
    ASSERT_TRUE(Succeeded(
        run.Play({run.DumpAt(1, "day2_open"), ClickAt(1.1, "SignInEntry"), ClickAt(1.2, "SingInBtn"),
                  run.DumpAt(3, "day2_ready"), ClickAt(3.1, "WithdrawalConsent"), ClickAt(3.2, "WithdrawalTiXianBtn"),
                  run.DumpAt(3.4, "day2_paid"), ClickAt(3.5, "WithdrawalAmount0"), ClickAt(3.6, "WithdrawalTiXianBtn"),
                  run.DumpAt(3.7, "day2_again"), ClickAt(3.8, "WithdrawalRecordBtn"), run.DumpAt(3.9, "day2_record")},
                 4, {.now = "2024-03-06T10:00:00"})));
    const Json open2 = run.Read("day2_open");
    // This dump is taken before the day's tap. The signed flag has been reset while the count of 1
    // is kept, which is why the text below reads 1/2.
    EXPECT_FALSE(Withdrawal(open2).GetBool("isSignIn")) << "yesterday's sign-in is cleared";
    EXPECT_EQ(Withdrawal(open2).GetString("tipText"), "请<color=#F1FF00>签到</color>提现");
    EXPECT_EQ(Withdrawal(open2).GetString("contentText"), "连续签到2次可提现<color=#FF0024>(1/2)</color>");
    const Json ready = run.Read("day2_ready");
    EXPECT_EQ(Withdrawal(ready).GetString("isReceive"), "True");
    EXPECT_TRUE(Withdrawal(ready).GetBool("tixianBg"));
    EXPECT_FALSE(Withdrawal(ready).GetBool("taskBg"));
    EXPECT_EQ(Withdrawal(ready).GetString("angleText"), "可提现");
    EXPECT_EQ(Withdrawal(ready).GetString("tipText"), "请立即<color=#F1FF00>提现</color>");

    const Json paid = run.Read("day2_paid");
    EXPECT_EQ(Count(Requests(paid), "wxtx WithdrawalPanel"), 1);
    EXPECT_EQ(paid.GetString("toast"), "已提现成功");
    EXPECT_EQ(Withdrawal(paid).GetString("isReceive"), "Flase");
    // The cash-out is pressed 3.2 s into a run whose clock starts at 10:00:00, so the pattern
    // leaves just the last digit of the seconds open. The stamp is kept to be compared again on
    // day 3.
    const std::string stamp = Withdrawal(paid).GetString("item_Time");
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(2024-03-06 10:00:0\d)"))) << stamp;
    EXPECT_EQ(paid.Get("prefs").GetString("WithdrawalPanelTime"), stamp);
    // The ledger is read after the whole run, so it also covers the second press at 3.6 s: two
    // rows mean that press booked nothing. Row 0 is the credit of 126 fen and row 1 the
    // withdrawal, leaving 126 - 30 = 96.
    const std::vector<nativehost::LedgerRow> ledger = run.Ledger();
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[1].source, "wxtx");
    EXPECT_EQ(ledger[1].amountFen, -30);
    EXPECT_EQ(ledger[1].balanceFen, 96);
    EXPECT_EQ(ledger[1].day, "2024-03-06");

    const Json again = run.Read("day2_again");
    EXPECT_EQ(again.GetString("toast"), "该金额只能提现1次");
    // The count is still 1 after the second press, so the refusal came without another request to
    // the host.
    EXPECT_EQ(Count(Requests(again), "wxtx WithdrawalPanel"), 1);
    EXPECT_TRUE(Withdrawal(run.Read("day2_record")).GetBool("tixianUI"));

    // Day 3: the host's record keeps the panel in its done view.
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(1, "day3")}, 1.1, {.now = "2024-03-07T08:00:00"})));
    const Json day3 = run.Read("day3");
    EXPECT_EQ(Withdrawal(day3).GetString("isReceive"), "Flase");
    // No button is pressed on day 3, so the panel's state and the time of payment must come from
    // what was stored on day 2.
    EXPECT_EQ(Withdrawal(day3).GetString("item_Time"), stamp);
    EXPECT_EQ(run.Ledger().size(), 2u);
}

// Two launches on the same data: a short one that shows unfinished tasks to the host and is closed
// without payment, then a long one that finishes them and receives the envelope.
TEST(CashoutE2E, TheSuperButtonHandsTheHostItsTasksAndItsScreenPaysOnceTheyAreDone) {
    const GameRun run("cashout_superhb");
    // A short game: the merge task is still open.
    ASSERT_TRUE(Succeeded(run.Play({ClickAt(30.3, "SuperHB"), run.DumpAt(30.4, "tap"),
                                    ClickAt(30.5, "HostTaskScreen/Close"), run.DumpAt(30.52, "closed")},
                                   30.7, {.now = "2024-03-05T09:00:00", .bot = true})));
    const Json tap = run.Read("tap");
    const std::string text = LastWith(Requests(tap), "startBigHB ");
    std::smatch merges;
    // After the leading 2 come two groups of caption, progress and goal, such as
    // "合成80次球(N/80),N,80". The merge progress depends on the bot's play, so both places where it
    // appears are captured; the login task is fixed at 1 of 3.
    ASSERT_TRUE(std::regex_match(text, merges, std::regex(R"(2,合成80次球\((\d+)/80\),(\d+),80,连续登陆3天\(1/3\),1,3)")))
        << text;
    // The pattern accepts any number in each place, so the caption and the separate field have to
    // be compared here.
    EXPECT_EQ(merges[1], merges[2]);
    EXPECT_GT(std::stoi(merges[1]), 0) << "the bot's merges are counted";
    // Keeps the premise of the short game: at 80 merges the task would be finished and this part
    // would no longer test an open one.
    EXPECT_LT(std::stoi(merges[1]), 80);
    const Json screen = tap.Get("cashout").Get("hostTaskScreen");
    ASSERT_TRUE(screen.IsObject()) << "the host's task screen is up";
    EXPECT_EQ(screen.Get("rows").At(0).AsString(), "合成80次球(" + std::string(merges[1]) + "/80)");
    EXPECT_FALSE(screen.GetBool("receive"));
    // Game input is shut while the host's screen is up. The second dump, 0.02 s after the close,
    // checks that it opens again.
    EXPECT_FALSE(tap.Get("gates").GetBool("canPressed"));
    const Json closed = run.Read("closed");
    EXPECT_TRUE(closed.Get("cashout").Get("hostTaskScreen").IsNull());
    EXPECT_TRUE(closed.Get("gates").GetBool("canPressed"));

    // Two days played before, eleven videos counted: a long game on the third day, on an empty
    // box, does it all.
    run.Store({{"ItemRoot", ""}}, {{"LoginDay", 2}, {"TimeDay", 4}, {"AdCount", 11}});
    // The envelope is paid after the host's one-second video.
    ASSERT_TRUE(Succeeded(
        run.Play({ClickAt(200, "SuperHB"), run.DumpAt(200.1, "done"), ClickAt(200.2, "HostTaskScreen/Receive"),
                  run.DumpAt(201.5, "received"), ClickAt(201.6, "HostTaskScreen/Close")},
                 201.7, {.now = "2024-03-05T09:00:00", .bot = true})));
    const Json done = run.Read("done");
    // With all tasks done the request carries a bare "0" in place of the task groups, and the
    // host's screen then offers its receive button.
    EXPECT_EQ(LastWith(Requests(done), "startBigHB "), "0");
    EXPECT_TRUE(done.Get("cashout").Get("hostTaskScreen").GetBool("receive"));
    const Json received = run.Read("received");
    for (const char* key : {"HasSendA", "HasSendB", "HasSendC"}) EXPECT_EQ(received.Get("prefs").GetString(key), "true") << key;
    // The stored TimeDay of 4 differs from the 5th on the run's clock, so this launch counts as a
    // new login day: LoginDay goes from 2 to 3 and TimeDay becomes 5.
    EXPECT_EQ(received.Get("prefs").GetInt("LoginDay"), 3);
    EXPECT_EQ(received.Get("prefs").GetInt("TimeDay"), 5);
    // The ledger spans both launches, so a single row also shows that opening and closing the
    // screen in the short game paid nothing.
    const std::vector<nativehost::LedgerRow> ledger = run.Ledger();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].source, "startBigHB");
    EXPECT_TRUE(ledger[0].video);
}

// Every launch continues the chain stored by the one before, so the order of the runs and their
// dates carries the test: merges, two new login days, the fifth video, the reward, and then the
// renewal.
TEST(CashoutE2E, ThePanelsChainAdvancesAndItsEnvelopeIsReceivedOnceADay) {
    // The 30 seconds set here are what the later click on HongbaoBall at 30.5 s relies on.
    const GameRun run("cashout_chain", {.bubbleSeconds = 30});
    // The merge task, played through by the bot.
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(80, "merged")}, 80.1, {.now = "2024-03-05T09:00:00", .bot = true})));
    const Json merged = run.Read("merged");
    // taskIndex counts from zero while the caption counts from one, so index 1 is shown as "任务2".
    EXPECT_EQ(Super(merged).GetInt("taskIndex"), 1) << Super(merged).Dump();
    // The day on which the merge task ends is not counted as a login day: progress starts at 0,
    // and the 6th and the 7th supply the two days.
    EXPECT_EQ(Super(merged).GetString("taskText"), "任务2:登录2天  (<color=#07c060>0</color>/2)");
    EXPECT_EQ(Count(Requests(merged), "customerEvent superhb_t1"), 1);

    // Login days: each new day once.
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(0.5, "day2")}, 0.6, {.now = "2024-03-06T09:00:00"})));
    EXPECT_EQ(Super(run.Read("day2")).GetString("taskText"), "任务2:登录2天  (<color=#07c060>1</color>/2)");
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(0.5, "day2again")}, 0.6, {.now = "2024-03-06T20:00:00"})));
    // Eleven hours later but on the same date, so the progress stays at 1.
    EXPECT_EQ(Super(run.Read("day2again")).GetString("taskText"), "任务2:登录2天  (<color=#07c060>1</color>/2)");
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(0.5, "day3")}, 0.6, {.now = "2024-03-07T09:00:00"})));
    EXPECT_EQ(Super(run.Read("day3")).GetString("taskText"), "任务3:观看5次视频  (<color=#07c060>0</color>/5)");

    // The fifth video: four were watched before; the bubble red envelope, 30 s into the game, is
    // the last.
    const Json day3 = run.Read("day3");
    // The stored chain is edited as text to stand at four videos. rfind takes the last zero count,
    // which belongs to the video task, and 13 is the length of "needCount":0 with its quotes. If
    // that text were absent, replace would throw on the npos position and the test would fail.
    std::string chain = day3.Get("prefs").GetString("SuperPanelTotalTask");
    chain.replace(chain.rfind("\"needCount\":0"), 13, "\"needCount\":4");
    run.Store({{"SuperPanelTotalTask", chain}});
    // The host pays the envelope after its own one-second video.
    ASSERT_TRUE(Succeeded(
        run.Play({ClickAt(30.5, "HongbaoBall"), ClickAt(33, "HostCardAdOverlay/Close"), ClickAt(33.1, "ObtainCloseBtn"),
                  run.DumpAt(33.2, "chainDone"), ClickAt(33.3, "SuperPanelEntry"), ClickAt(33.4, "SuperReceiveBtn"),
                  run.DumpAt(33.5, "received")},
                 35, {.now = "2024-03-07T10:00:00"})));
    const Json chainDone = run.Read("chainDone");
    EXPECT_TRUE(Super(chainDone).GetBool("isTask"));
    EXPECT_TRUE(Super(chainDone).GetBool("badgeReady"));
    EXPECT_EQ(Super(chainDone).GetString("taskText"), "请立即领奖");
    // The event is counted within this launch, so it shows the video task being reported once as
    // its fifth video completes it.
    EXPECT_EQ(Count(Requests(chainDone), "customerEvent superhb_t3"), 1);
    const Json received = run.Read("received");
    EXPECT_EQ(Count(Requests(received), "getHB"), 1);
    EXPECT_EQ(received.Get("prefs").GetString("SuperPanelIsReceive"), "True");
    EXPECT_FALSE(Super(received).GetBool("open"));
    // Earlier payments, such as the bubble envelope in this same run, are in the ledger too, so
    // the newest row is checked and not the number of rows.
    EXPECT_EQ(run.Ledger().back().source, "getHB");

    // The same day again: received; the next day: renewed, with no progress added anywhere.
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(0.5, "sameDay")}, 0.6, {.now = "2024-03-07T21:00:00"})));
    EXPECT_EQ(Super(run.Read("sameDay")).GetString("taskText"), "今日已经领奖，请明日再来。");
    EXPECT_FALSE(Super(run.Read("sameDay")).GetBool("receiveInteractable"));
    ASSERT_TRUE(Succeeded(run.Play({run.DumpAt(0.5, "nextDay")}, 0.6, {.now = "2024-03-08T09:00:00"})));
    const Json nextDay = run.Read("nextDay");
    EXPECT_FALSE(Super(nextDay).GetBool("isReceive"));
    // The finished chain is kept overnight and just the received mark is cleared, so the reward is
    // ready at once on the new day. The mark goes back to empty text, not to "False".
    EXPECT_TRUE(Super(nextDay).GetBool("badgeReady"));
    EXPECT_EQ(Super(nextDay).GetString("taskText"), "请立即领奖");
    EXPECT_EQ(nextDay.Get("prefs").GetString("SuperPanelIsReceive"), "");
}

TEST(CashoutE2E, TheRecordsRefreshAtThirtyMinutesAndOnANewDayButNotAtTwentyNine) {
    const GameRun run("cashout_records");
    // Opened at 09:00:01, again at 09:29:01 and at 09:30:01 of one long run.
    ASSERT_TRUE(Succeeded(
        run.Play({ClickAt(1, "SuperPanelEntry"), run.DumpAt(1.1, "first"), ClickAt(1.2, "SuperCloseBtn"),
                  ClickAt(1741, "SuperPanelEntry"), run.DumpAt(1741.1, "at29"), ClickAt(1741.2, "SuperCloseBtn"),
                  ClickAt(1801, "SuperPanelEntry"), run.DumpAt(1801.1, "at30")},
                 1801.2, {.now = "2024-03-05T09:00:00", .fps = 10})));
    const Json first = run.Read("first");
    // UserTime holds the minute of the day of the last refresh, 9 × 60 = 540 for 09:00, and
    // UserDay the day of the month.
    EXPECT_EQ(first.Get("prefs").GetInt("UserTime"), 540);
    EXPECT_EQ(first.Get("prefs").GetInt("UserDay"), 5);
    ASSERT_EQ(Records(first).size(), 8u);
    EXPECT_EQ(Super(first).Get("records").At(0).GetString("date"), "2024-03-05");
    EXPECT_EQ(Records(run.Read("at29")), Records(first));
    // An opening that does not refresh must leave the time alone. Had the look at 09:29 moved it
    // to 569, the opening at 09:30 would be one minute later and would not refresh.
    EXPECT_EQ(run.Read("at29").Get("prefs").GetInt("UserTime"), 540);
    const Json at30 = run.Read("at30");
    EXPECT_NE(Records(at30), Records(first));
    // The click at 1801 s falls at 09:30:01, minute 570, and 570 - 540 reaches the thirty minutes.
    EXPECT_EQ(at30.Get("prefs").GetInt("UserTime"), 570);

    // Opened before and after midnight, a minute apart.
    ASSERT_TRUE(
        Succeeded(run.Play({ClickAt(1, "SuperPanelEntry"), run.DumpAt(1.1, "late"), ClickAt(1.2, "SuperCloseBtn"),
                            ClickAt(40, "SuperPanelEntry"), run.DumpAt(40.1, "midnight")},
                           40.2, {.now = "2024-03-05T23:59:30", .fps = 10})));
    const Json late = run.Read("late");
    const Json midnight = run.Read("midnight");
    // The openings are at 23:59:31 and 00:00:10, minutes 1439 and 0. Too little time has passed
    // for the thirty-minute rule, so it is the change of day that brings new records.
    EXPECT_NE(Records(midnight), Records(late));
    EXPECT_EQ(midnight.Get("prefs").GetInt("UserDay"), 6);
    EXPECT_EQ(midnight.Get("prefs").GetInt("UserTime"), 0);
}

// With a time service in the settings, the super red-envelope panel takes today from it, not from
// the device: the login-day task counts the service's new days. Here the device says the 5th and
// then the 6th while the service says the 20th twice and then the 21st.
TEST(CashoutE2E, TheSuperPanelFollowsTheTimeServicesDayNotTheDevices) {
    // Runs inside the test process and has to outlive the three launches, which reach it through
    // the address written to the settings.
    platform_test::HttpTestServer timeService;
    const std::string dir = E2E::TempDir("time_service");
    const std::string data = dir + "/data";
    E2E::WriteFile(dir + "/settings.json", R"({"host":"sim","timeServiceUrl":")" + timeService.Url("/time") + R"("})");
    // Written and closed before the game starts, since the game is a separate process that opens
    // the same store. The stored day 5 equals the device's day in the first run, so a panel that
    // went by the device would count no new day there.
    engine::Prefs::Open(data);
    engine::Prefs::SetInt("SuperPanelTaskIndex", 1);  // the merge task is done: the login-day task is up
    engine::Prefs::SetInt("SuperPanelSuperTime", 5);  // last seen on the device's 5th
    engine::Prefs::Close();
    // One launch of the game with its own device time and service time. The data directory is
    // shared, so the login progress carries over from call to call.
    const auto day = [&](const std::string& now, const std::string& serviceTime) {
        // sysTime1 stays at the 20th in every answer, so the 21 expected in the last run can come
        // from sysTime2 alone.
        timeService.Route("/time", {platform_test::HttpTestServer::Response(
                                       200, R"({"sysTime1":"20240320","sysTime2":")" + serviceTime + R"("})")});
        // The wait for the network stands before the dump, so the service's answer is in before
        // the panel's state is written out.
        E2E::WriteFile(dir + "/script.json", R"([{"at":45,"waitNetwork":true},{"at":50,"dump":")" + dir + R"(/day.json"}])");
        const PellixRun run = E2E::Run({"--headless", "--scene", "Game", "--host", "sim", "--seed", "5", "--settings",
                                        dir + "/settings.json", "--data-dir", data, "--now", now, "--script",
                                        dir + "/script.json", "--run", "50.1"});
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
        // returning Json does not allow.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return E2E::ReadDump(dir + "/day.json");
    };
    // The count is taken as a starting point, so the check below measures what the first launch
    // adds.
    const int asked = timeService.Connections();

    Json dump = day("2024-03-05T09:00:00", "2024-03-20 10:00:00");
    EXPECT_EQ(timeService.Connections(), asked + 1) << "one question per start of the panel";
    EXPECT_EQ(Super(dump).GetInt("today"), 20);
    EXPECT_EQ(dump.Get("prefs").GetInt("SuperPanelSuperTime"), 20);
    EXPECT_EQ(Super(dump).GetString("taskText"), "任务2:登录2天  (<color=#07c060>1</color>/2)") << "the 20th is a new day";

    // Going by the device, the 6th would be a second new day and finish the task; the stored 20
    // equals the service's 20, so progress stays at 1.
    dump = day("2024-03-06T09:00:00", "2024-03-20 18:00:00");
    EXPECT_EQ(Super(dump).GetInt("today"), 20);
    EXPECT_EQ(Super(dump).GetString("taskText"), "任务2:登录2天  (<color=#07c060>1</color>/2)")
        << "a new day on the device only";

    dump = day("2024-03-06T20:00:00", "2024-03-21 08:00:00");
    EXPECT_EQ(Super(dump).GetInt("today"), 21);
    // The service moves from 20 to 21, which brings the progress to 2 of 2 and opens the video
    // task at zero-based index 2.
    EXPECT_EQ(Super(dump).GetInt("taskIndex"), 2) << "the 21st is the second login day";
    EXPECT_EQ(Super(dump).GetString("taskText"), "任务3:观看5次视频  (<color=#07c060>0</color>/5)");
}

}  // namespace
