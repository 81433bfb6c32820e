// The super red-envelope button: its login-day count, the text it hands the host for each stage of
// its tasks, the host's answers, and the day it reads 3 s after it is made.
#include "game/rewards/SuperHB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "game/play/GameManager.h"
#include "game/rewards/RewardsFixture.h"

using engine::Prefs;

namespace {

// Tests that call Start work through button, which is null until then. The two that set the scene
// up themselves do so to watch the first three seconds or to run without a host.
class SuperHBTest : public RewardsFixture {
protected:
    void Start(const std::string& answers = "{}") {
        UseScriptedHost(answers);
        StartGame();
        advance(3.2);  // the day is known
        button = SuperHB::instance.Get();
        // A failed ASSERT leaves only this helper, not the test that called it, so a missing
        // button still shows up as a null pointer in the caller.
        ASSERT_NE(button, nullptr);
    }
    void Merges(int count) {
        // Calls the counter directly, so no balls have to meet on the board.
        for (int i = 0; i < count; ++i) button->BallCountAdd();
    }
    // A tap: the text that went to the host with "startBigHB".
    std::string Tap() {
        // Taken before the click, so that a text sent by an earlier tap cannot be returned.
        const size_t mark = Mark();
        EXPECT_TRUE(Click("SuperHB"));
        // "startBigHB " with its space is 11 characters, so substr(11) leaves just the argument.
        for (const std::string& request : Requests(mark))
            if (request.rfind("startBigHB ", 0) == 0) return request.substr(11);
        return "(nothing sent)";
    }
    SuperHB* button = nullptr;
};

TEST_F(SuperHBTest, TheDayIsReadThreeSecondsAfterStartAndTheListenerRegistered) {
    UseScriptedHost();
    StartGame();
    advance(2.9);
    EXPECT_FALSE(SuperHB::instance->timehavevalue);
    advance(0.2);
    EXPECT_TRUE(SuperHB::instance->timehavevalue);
    EXPECT_EQ(SuperHB::instance->today, 5);
    EXPECT_TRUE(Sent("setTaskCompleteListener SuperHB"));
}

TEST_F(SuperHBTest, EachStageHandsTheHostItsText) {
    Start();
    Merges(79);
    // The text starts with the number of tasks listed, then gives title, progress and target for
    // each. At 79 merges the merge and login tasks are listed and the videos are not.
    EXPECT_EQ(Tap(), "2,合成80次球(79/80),79,80,连续登陆3天(1/3),1,3");
    EXPECT_EQ(Prefs::GetInt("MatchCount"), 79);
    EXPECT_FALSE(manager()->canPressed) << "the host's screen lies over the game";
    Merges(1);
    // The 80th merge drops the merge task from the text and the video task moves up behind the
    // login.
    EXPECT_EQ(Tap(), "2,连续登陆3天(1/3),1,3,观看11次广告(0/11),0,11");
    // Set by hand to skip the day counting: three days finish the login task, which leaves one
    // entry, the videos at 4 of 11.
    button->days = 3;
    button->adClikCount = 4;
    EXPECT_EQ(Tap(), "1,观看11次广告(4/11),4,11");
    button->adClikCount = 11;
    // With 11 of 11 videos nothing is left to list, so the text is the bare count.
    EXPECT_EQ(Tap(), "0");
    EXPECT_TRUE(Sent("customerEvent superhb"));
}

TEST_F(SuperHBTest, LoginDaysCountOncePerDayWithTheMergesDone) {
    Start();
    Merges(80);
    const struct {
        int day;
        int days;
        bool taskB;
        int videosAfter;
    } steps[] = {
        {5, 1, false, 7},  // the first evaluated day
        {5, 1, false, 7},  // the same day again
        {6, 2, false, 7},
        {3, 2, false, 7},  // a clock set back counts nothing
        {9, 3, true, 7},   // any later day counts, gaps too
        {9, 3, true, 7},
        {10, 4, true, 0},  // past three days the video count starts again
        {6, 4, true, 7},
    };
    // The steps build on each other through days and the stored "TimeDay", so their order matters.
    // "TimeDay" follows every step, even back to 3. The last step shows that four days alone do
    // not clear the videos: no new day is counted there, and the 7 stays.
    for (const auto& step : steps) {
        SCOPED_TRACE("day " + std::to_string(step.day));
        // Field and stored value both go back to 7 before each step, so a 0 afterwards comes from
        // this step's JudgeTask.
        button->adClikCount = 7;
        Prefs::SetInt("AdCount", 7);
        button->today = step.day;
        button->date = {2024, 3, step.day};
        button->JudgeTask();
        EXPECT_EQ(button->days, step.days);
        EXPECT_EQ(Prefs::GetInt(SuperHB::LOGIN_DAY_KEY), step.days);
        EXPECT_EQ(Prefs::GetInt("TimeDay"), step.day);
        EXPECT_EQ(button->taskBIsCom, step.taskB);
        EXPECT_EQ(button->adClikCount, step.videosAfter);
        EXPECT_EQ(Prefs::GetInt("AdCount"), step.videosAfter);
    }
}

TEST_F(SuperHBTest, BelowEightyMergesNoDayIsCounted) {
    Start();
    Merges(79);
    button->today = 6;
    button->JudgeTask();
    EXPECT_EQ(button->days, 0);
    // The day is not stored either, so the 6th is not used up by an evaluation that came too
    // early.
    EXPECT_EQ(Prefs::GetInt("TimeDay"), 0);
    EXPECT_TRUE(button->hasSendA && button->hasSendB && button->hasSendC);
}

TEST_F(SuperHBTest, TheHostsAnswers) {
    Start();
    Merges(80);
    button->JudgeTask();
    Deliver("SuperHB", "TaskCallBack", "onTaskCompleted");
    // With 80 merges and a single login day, the completion is noted under the first key alone.
    EXPECT_EQ(Prefs::GetString("HasSendA"), "true");
    EXPECT_EQ(Prefs::GetString("HasSendB"), "");
    EXPECT_EQ(Prefs::GetString("HasSendC"), "");
    // Cleared by hand, so that only the "closed" message can set it again.
    manager()->canPressed = false;
    Deliver("SuperHB", "TaskCallBack", "closed");
    EXPECT_TRUE(manager()->canPressed);
}

TEST_F(SuperHBTest, WithoutAHostTheButtonDoesNothing) {
    StartGame();
    advance(3.2);
    const size_t mark = Mark();
    // The tap must land, otherwise the empty request list below would prove nothing.
    ASSERT_TRUE(Click("SuperHB"));
    EXPECT_TRUE(Requests(mark).empty());
    EXPECT_FALSE(Sent("setTaskCompleteListener SuperHB"));
}

}  // namespace
