// The super red-envelope panel: its chain taking steps in order, receiving once a day and the
// renewal on a new day, the login task's days, the records list's refresh, and stored state
// that cannot be used.
#include "game/rewards/SuperPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/AppSettings.h"
#include "game/play/GameManager.h"
#include "game/play/ItemSpawner.h"
#include "game/rewards/RewardsFixture.h"
#include "game/rewards/UserItem.h"

using engine::Prefs;

namespace {

// A finished chain in its stored form, each needCount equal to its targetCount. The envelope test
// compares the stored text with this one character by character, so key order and spacing count.
constexpr const char* kAllDone =
    R"({"totalTask":[{"isComplete":true,"taskName":"投放50个球","targetCount":50,"needCount":50},)"
    R"({"isComplete":true,"taskName":"登录2天","targetCount":2,"needCount":2},)"
    R"({"isComplete":true,"taskName":"观看5次视频","targetCount":5,"needCount":5}]})";

// Each load of the scene goes through Start, which fetches panel anew. Stored values outlive a
// reload within a test, and that is how the tests carry a chain or a receipt from one day to
// another.
class SuperPanelTest : public RewardsFixture {
protected:
    void TearDown() override {
        // The settings object is shared beyond the fixture, so an address set by the login test
        // would otherwise reach the tests that run after it.
        AppSettings::Current().timeServiceUrl = "";
        RewardsFixture::TearDown();
    }
    void Start() {
        // A host that is already there is kept, so a Restart neither replaces it nor its answers.
        if (!host) UseScriptedHost();
        StartGame();
        advance(0.1);
        panel = SuperPanel::instance.Get();
        ASSERT_NE(panel, nullptr);
    }
    // A new load of the scene on another day (or the same one).
    void Restart(int day, int hour = 9, int minute = 0) {
        // The clock is set before the scene loads, because the panel takes its day while starting.
        engine::LocalClock::Fix({2024, 3, day, hour, minute, 0});
        Start();
    }
    void StoreAllDone() {
        // Call this before Start, which reads these values. A finished chain keeps index 2, the
        // last task, and does not move on to 3.
        Prefs::SetString("SuperPanelisTask", "True");
        Prefs::SetInt("SuperPanelTaskIndex", 2);
        Prefs::SetString("SuperPanelTotalTask", kAllDone);
    }
    // A hidden window gives an empty string, so the text of an earlier tip is not taken for a new
    // one.
    std::string Toast() const { return Shown(manager()->tipWindow) ? manager()->tipText->text : ""; }
    bool BadgeReady() const { return panel->tip->sprite == panel->sp[1]; }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // Name and money are joined so that two lists can be compared as a whole to see whether a
        // refresh took place.
        for (const UserItem* row : panel->userItems) rows.push_back(row->nameTxt->text + " " + row->moneyTxt->text);
        return rows;
    }
    void Steps(int task, int count) {
        for (int i = 0; i < count; ++i) panel->AddTaskValue(task);
    }

    SuperPanel* panel = nullptr;
};

TEST_F(SuperPanelTest, TheChainTakesStepsOnlyForTheTaskInProgress) {
    Start();
    // needCount counts up from 0 to targetCount here, in spite of its name.
    EXPECT_EQ(panel->taskText->text, "任务1:投放50个球  (<color=#07c060>0</color>/50)");
    // Steps for the third and second tasks are dropped while the first is in progress; they are
    // not saved up for later.
    Steps(2, 3);
    Steps(1, 3);
    EXPECT_EQ(panel->taskItems.totalTask[1].needCount, 0);
    EXPECT_EQ(panel->taskItems.totalTask[2].needCount, 0);
    Steps(0, 25);
    // 25 of 50 steps fill half the bar.
    EXPECT_FLOAT_EQ(panel->taskImg->fillAmount(), 0.5f);
    Steps(0, 25);
    EXPECT_EQ(panel->taskIndex, 1);
    EXPECT_TRUE(panel->taskItems.totalTask[0].isComplete);
    EXPECT_EQ(panel->taskText->text, "任务2:登录2天  (<color=#07c060>0</color>/2)");
    EXPECT_EQ(Prefs::GetInt("SuperPanelTaskIndex"), 1);
    // Two steps finish the login task, which puts the third task in progress, so the five video
    // steps that follow all count. In the other order they would be lost.
    Steps(1, 2);
    Steps(2, 5);
    EXPECT_TRUE(panel->isTask);
    // The index stays on the last task, and isTask is what marks the chain as done.
    EXPECT_EQ(panel->taskIndex, 2);
    EXPECT_EQ(Prefs::GetString("SuperPanelisTask"), "True");
    EXPECT_EQ(panel->taskText->text, "请立即领奖");
    EXPECT_FLOAT_EQ(panel->taskImg->fillAmount(), 1);
    EXPECT_TRUE(BadgeReady());
    Steps(2, 1);
    EXPECT_EQ(panel->taskItems.totalTask[2].needCount, 5) << "a done chain takes no more steps";
    for (const char* event : {"customerEvent superhb_t1", "customerEvent superhb_t2", "customerEvent superhb_t3"})
        EXPECT_TRUE(Sent(event)) << event;

    // The chain is stored and comes back with the next load.
    Restart(5);
    EXPECT_TRUE(panel->isTask);
    EXPECT_EQ(panel->taskItems.totalTask[2].needCount, 5);
}

TEST_F(SuperPanelTest, ReceivingBeforeTheChainIsDoneNamesWhatIsMissing) {
    Start();
    ASSERT_TRUE(Click("SuperPanelEntry"));
    ASSERT_TRUE(Click("SuperReceiveBtn"));
    // The tip names the task in progress with its count, here none of 50 balls.
    EXPECT_EQ(Toast(), "请投放50个球<color=#F5FF00>(0/50)</color>");
    Steps(0, 50);
    Steps(1, 2);
    // Two of five videos leave the chain on its last task, so the tip now asks for videos and
    // shows 2/5.
    Steps(2, 2);
    ASSERT_TRUE(Click("SuperReceiveBtn"));
    EXPECT_EQ(Toast(), "请先观看5次视频<color=#F5FF00>(2/5)</color>");
    EXPECT_FALSE(Sent("getHB"));
}

TEST_F(SuperPanelTest, TheEnvelopeIsReceivedOnceADayAndRenewedOnTheNext) {
    StoreAllDone();
    Start();
    EXPECT_TRUE(BadgeReady());
    EXPECT_EQ(panel->taskText->text, "请立即领奖");
    panel->SetActive(true);
    ASSERT_TRUE(Click("SuperReceiveBtn"));
    EXPECT_TRUE(manager()->isTips);
    EXPECT_TRUE(Sent("getHB"));
    EXPECT_TRUE(Sent("customerEvent superhb_suc"));
    EXPECT_TRUE(panel->isReceive);
    EXPECT_EQ(Prefs::GetString("SuperPanelIsReceive"), "True");
    // This wording belongs to the moment of receiving; a reload on the same day shows a different
    // one, checked below.
    EXPECT_EQ(panel->taskText->text, "今日已领，明日登陆再次领奖");
    EXPECT_FALSE(BadgeReady());
    EXPECT_FALSE(panel->receiveBtn->interactable);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_TRUE(manager()->canPressed);

    // Later on the same day the stored receipt still holds, so the hour plays no part in the
    // renewal.
    Restart(5, 18);
    EXPECT_TRUE(panel->isReceive);
    EXPECT_EQ(panel->taskText->text, "今日已经领奖，请明日再来。");
    // The first envelope's "getHB" is still in the log and would make the check below fail.
    BrevantUtility::ClearRequestLog();
    // Called directly instead of tapped, so that the handler's own check for today's receipt is
    // tested, whatever the button's state.
    panel->ReceiveClick();
    EXPECT_EQ(Toast(), "今日已经领奖，请明日再来");
    EXPECT_FALSE(Sent("getHB"));

    Restart(6);
    // On the 6th the receipt is cleared while the chain stays done, so the envelope is ready again
    // without repeating the tasks.
    EXPECT_FALSE(panel->isReceive);
    EXPECT_EQ(Prefs::GetString("SuperPanelIsReceive"), "");
    EXPECT_TRUE(BadgeReady());
    EXPECT_EQ(panel->taskText->text, "请立即领奖");
    EXPECT_EQ(Prefs::GetString("SuperPanelTotalTask"), kAllDone) << "the renewal adds no progress";
}

TEST_F(SuperPanelTest, TheLoginTaskCountsEachNewDayByTheNetworkDay) {
    // Index 1 puts the login task in progress; with the first task in progress a login step would
    // be dropped.
    Prefs::SetInt("SuperPanelTaskIndex", 1);
    Prefs::SetString("SuperPanelTotalTask",
                     R"({"totalTask":[{"isComplete":true,"taskName":"投放50个球","targetCount":50,"needCount":50},)"
                     R"({"isComplete":false,"taskName":"登录2天","targetCount":2,"needCount":0},)"
                     R"({"isComplete":false,"taskName":"观看5次视频","targetCount":5,"needCount":0}]})");
    // The time service says the 9th while the device says the 5th: the service's day counts.
    const std::filesystem::path answer = dataDir() / "time.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // panel asks for it.
    std::ofstream(answer) << R"({"sysTime1":"20240309100000","sysTime2":"2024-03-09 10:00:00"})";
    AppSettings::Current().timeServiceUrl = "file://" + answer.string();
    Start();
    // Leaves time for the service's answer to arrive on top of the short wait in Start.
    advance(0.2);
    EXPECT_EQ(panel->today, 9);
    // The counted day is stored, and later starts are measured against it.
    EXPECT_EQ(Prefs::GetInt("SuperPanelSuperTime"), 9);
    EXPECT_EQ(panel->taskItems.totalTask[1].needCount, 1);
    // The service still answers the 9th, whatever the device's clock says, so this start meets the
    // stored day again.
    Restart(5);
    advance(0.2);
    EXPECT_EQ(panel->taskItems.totalTask[1].needCount, 1) << "the same day counts once";

    AppSettings::Current().timeServiceUrl = "";  // no service: the device's day
    Restart(6);
    EXPECT_EQ(panel->today, 6);
    EXPECT_EQ(panel->taskItems.totalTask[1].needCount, 1) << "a day before one already counted counts nothing";
    // The 10th is later than the stored 9th, so the count goes from 1 to 2 of 2 and the chain
    // moves on to the videos.
    Restart(10);
    EXPECT_EQ(panel->today, 10);
    EXPECT_EQ(panel->taskIndex, 2);
    EXPECT_TRUE(panel->taskItems.totalTask[1].isComplete);
}

TEST_F(SuperPanelTest, TheRecordsRefreshAfterThirtyMinutesAndOnANewDay) {
    Restart(5, 9, 0);
    const std::vector<std::string> first = Rows();
    panel->SetActive(true);
    EXPECT_TRUE(Sent("customerEvent super"));
    EXPECT_FALSE(manager()->canPressed);
    EXPECT_EQ(Rows(), first) << "the first opening only notes the time";
    // The time is kept as minutes since midnight, so 9:00 is 540.
    EXPECT_EQ(Prefs::GetInt("UserTime"), 9 * 60);
    EXPECT_EQ(Prefs::GetInt("UserDay"), 5);
    panel->SetActive(false);
    EXPECT_TRUE(manager()->canPressed);

    // One second short of the limit: 9:29 is minute 569, and 569 - 540 = 29.
    engine::LocalClock::Fix({2024, 3, 5, 9, 29, 59});
    panel->SetActive(true);
    EXPECT_EQ(Rows(), first);
    // An opening without a refresh leaves the stored time alone. If it moved, frequent openings
    // would put the refresh off again and again.
    EXPECT_EQ(Prefs::GetInt("UserTime"), 9 * 60);

    engine::LocalClock::Fix({2024, 3, 5, 9, 30, 0});
    // The panel is still open from the step before; SetActive(true) runs the opening work again
    // all the same. Minute 570 - 540 = 30 reaches the limit.
    panel->SetActive(true);
    const std::vector<std::string> second = Rows();
    EXPECT_NE(second, first);
    EXPECT_EQ(Prefs::GetInt("UserTime"), 9 * 60 + 30);

    // Early on the next day, sooner than 30 minutes by the clock: a new day refreshes them.
    engine::LocalClock::Fix({2024, 3, 6, 0, 5, 0});
    panel->SetActive(true);
    EXPECT_NE(Rows(), second);
    // Minute 5 lies before the stored 570, so the time difference alone could not bring this
    // refresh; the changed day does.
    EXPECT_EQ(Prefs::GetInt("UserTime"), 5);
    EXPECT_EQ(Prefs::GetInt("UserDay"), 6);
}

// The steps are the panel's own, and none of them is a merge count: the only merge target on
// screen is the host's. A chain stored by an older build, under other names and targets, shows
// the steps as they are now and keeps what the player did.
TEST_F(SuperPanelTest, TheChainsStepsAreItsOwnAndAStoredChainKeepsOnlyItsProgress) {
    Prefs::SetInt("SuperPanelSuperTime", 5);  // today's login is counted
    Prefs::SetInt("SuperPanelTaskIndex", 1);
    // Names and targets all differ from the current steps, so whichever side wins shows in the
    // checks below.
    Prefs::SetString("SuperPanelTotalTask",
                     R"({"totalTask":[{"isComplete":true,"taskName":"合成30次球","targetCount":30,"needCount":30},)"
                     R"({"isComplete":false,"taskName":"登录3天","targetCount":3,"needCount":1},)"
                     R"({"isComplete":false,"taskName":"观看9次视频","targetCount":9,"needCount":0}]})");
    Start();
    std::vector<std::string> names;
    for (const TaskItem& task : panel->taskItems.totalTask) {
        names.push_back(task.taskName);
        EXPECT_EQ(task.taskName.find("合成"), std::string::npos) << task.taskName;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"投放50个球", "登录2天", "观看5次视频"}));
    // A finished step stays finished, although its old count of 30 is below the present target of
    // 50.
    EXPECT_TRUE(panel->taskItems.totalTask[0].isComplete);
    EXPECT_EQ(panel->taskItems.totalTask[1].needCount, 1);
    // The one login made out of the old three now reads as one out of two.
    EXPECT_EQ(panel->taskText->text, "任务2:登录2天  (<color=#07c060>1</color>/2)");
}

// Every ball the player drops brings the next one and is a step of the first task; a merge is not.
TEST_F(SuperPanelTest, TheFirstTaskCountsTheBallsDropped) {
    Start();
    advance(1.1);
    // The drops are measured from this count, so the test does not depend on what the start itself
    // may have added.
    const int before = panel->taskItems.totalTask[0].needCount;
    for (int drop = 0; drop < 3; ++drop) {
        tap(ReferencePixel(spawner()->spawnPoint->position()));
        // Gives the next ball time to arrive before the next tap.
        advance(1.2);
    }
    EXPECT_EQ(panel->taskItems.totalTask[0].needCount, before + 3);
}

TEST_F(SuperPanelTest, StoredStateThatCannotBeUsedIsSetAsideWithAWarning) {
    // Three tasks allow the indexes 0 to 2, so 7 points at none of them.
    Prefs::SetInt("SuperPanelTaskIndex", 7);
    // Valid JSON, but with one task where three are needed; this is reported as unreadable as
    // well.
    Prefs::SetString("SuperPanelTotalTask", R"({"totalTask":[{"taskName":"only one","targetCount":3}]})");
    Start();
    EXPECT_EQ(panel->taskIndex, 0);
    // Fatal on purpose: the lines below index into the list.
    ASSERT_EQ(panel->taskItems.totalTask.size(), 3u);
    EXPECT_EQ(panel->taskItems.totalTask[0].taskName, "投放50个球");
    EXPECT_EQ(Mentioning(warnings, "stored task index 7"), 1);
    EXPECT_EQ(Mentioning(warnings, "stored task chain is unreadable"), 1);
    // The replacement chain must also work, so a step for its first task is counted.
    Steps(0, 1);
    EXPECT_EQ(panel->taskItems.totalTask[0].needCount, 1);
}

}  // namespace
