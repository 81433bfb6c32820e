// The host's super red-envelope screen after "startBigHB": the tasks the game listed, receiving
// once a day when none is left, closing, the back key, and a text that is no task list.
#include "nativehost/SuperTaskScreen.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "support/host_HostFixture.h"

namespace {

// A startBigHB request opens the task screen, and the tests work it through its buttons, the back
// key or direct calls on the host. The results come back by three ways: callbacks to superHB,
// money callbacks and wallet rows. Paying and closing are separate steps, each with its own
// TaskCallBack, so a paid screen still has to be closed.
class SuperTaskScreenTest : public HostFixture {
protected:
    // Runs a frame first so that waiting callbacks arrive, then empties the list, so each call
    // returns only what came since the one before.
    std::vector<std::string> SuperCallbacks() {
        Frame();
        std::vector<std::string> got = superHB->received;
        superHB->received.clear();
        return got;
    }
    // A row that cannot be found reads "(hidden)", which keeps it apart from a row that is there
    // with empty text, as the third one is when two tasks are listed.
    static std::string Row(int index) {
        engine::GameObject* row = engine::GameObject::Find("HostTaskScreen/Card/Task" + std::to_string(index));
        return row ? row->GetComponent<engine::Text>()->text : "(hidden)";
    }
    static bool Shown(const char* path) { return engine::GameObject::Find(path) != nullptr; }
};

TEST_F(SuperTaskScreenTest, OpenTasksAreListedAndClosingHandsTheScreenBack) {
    RegisterListeners();
    // The leading 2 is the number of tasks, and each task then takes three fields: caption,
    // current count and target. Only the caption appears in the row.
    Request("startBigHB", "2,合成80次球(79/80),79,80,连续登陆3天(1/3),1,3");
    Frame();
    ASSERT_TRUE(Shown("HostTaskScreen"));
    EXPECT_EQ(Row(0), "合成80次球(79/80)");
    EXPECT_EQ(Row(1), "连续登陆3天(1/3)");
    EXPECT_EQ(Row(2), "");
    EXPECT_FALSE(Shown("HostTaskScreen/Receive"));
    // Click returns false when there is no such button to press, so an open task leaves no way to
    // receive by tapping.
    EXPECT_FALSE(engine::UiAutomation::Click("HostTaskScreen/Receive"));

    ASSERT_TRUE(engine::UiAutomation::Click("HostTaskScreen/Close"));
    EXPECT_EQ(SuperCallbacks(), std::vector<std::string>{"TaskCallBack:closed"});
    EXPECT_FALSE(Shown("HostTaskScreen"));
    EXPECT_TRUE(MoneyCallbacks().empty());
    EXPECT_TRUE(host->wallet().Rows().empty());
}

// Receiving plays the host's video first, like every red envelope; it pays when watched.
TEST_F(SuperTaskScreenTest, WithEveryTaskDoneTheEnvelopeIsReceivedOnceADay) {
    RegisterListeners();
    Request("startBigHB", "0");
    Frame();
    EXPECT_EQ(Row(0), "所有任务已完成");
    ASSERT_TRUE(engine::UiAutomation::Click("HostTaskScreen/Receive"));
    ASSERT_TRUE(host->VideoShowing());
    // This call is also the source of the single "a video plays" warning checked at the end of the
    // test.
    host->ReceiveSuperRedEnvelope();  // again while its video plays: nothing more
    EXPECT_TRUE(MoneyCallbacks().empty()) << "nothing before the video's end";
    // The wait is taken from the time the video has left, plus a small margin, so it holds for
    // whatever length the host uses.
    Advance(host->VideoSecondsLeft() + 0.05);
    const std::vector<std::string> credits = MoneyCallbacks();
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(SuperCallbacks(), std::vector<std::string>{"TaskCallBack:onTaskCompleted"});
    ASSERT_EQ(host->wallet().Rows().size(), 1u);
    EXPECT_EQ(host->wallet().Rows()[0].source, "startBigHB");
    EXPECT_TRUE(host->wallet().Rows()[0].video);
    EXPECT_FALSE(Shown("HostTaskScreen/Receive"));  // paid: the screen stays until it is closed
    engine::Input::InjectKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(SuperCallbacks(), std::vector<std::string>{"TaskCallBack:closed"});
    EXPECT_FALSE(Shown("HostTaskScreen"));

    Request("startBigHB", "0");
    Frame();
    EXPECT_FALSE(Shown("HostTaskScreen/Receive"));
    EXPECT_EQ(host->TaskScreen()->note, "今日已领取，明日再来");
    // Calling the host directly goes past the missing button, which proves that the once-a-day
    // limit is kept by the host itself: the wallet stays at one row.
    host->ReceiveSuperRedEnvelope();
    EXPECT_EQ(host->wallet().Rows().size(), 1u);
    host->CloseTaskScreen();
    EXPECT_EQ(SuperCallbacks(), std::vector<std::string>{"TaskCallBack:closed"});

    // With the clock on another day the envelope can be received again, giving the second wallet
    // row.
    engine::LocalClock::Fix({2024, 3, 6, 9, 0, 0});
    Request("startBigHB", "0");
    Frame();
    ASSERT_TRUE(engine::UiAutomation::Click("HostTaskScreen/Receive"));
    Advance(host->VideoSecondsLeft() + 0.05);
    EXPECT_EQ(host->wallet().Rows().size(), 2u);
    EXPECT_EQ(SuperCallbacks(), std::vector<std::string>{"TaskCallBack:onTaskCompleted"});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("a video plays"), std::string::npos) << warnings[0];
}

TEST_F(SuperTaskScreenTest, ATextThatIsNoTaskListShowsNothingAndHandsBack) {
    RegisterListeners();
    // Two tasks are announced, but only one caption follows, without its counts, so the text is
    // refused as a whole. The game still gets its "closed" callback, just as if a screen had been
    // shown and closed.
    Request("startBigHB", "2,合成80次球");
    EXPECT_FALSE(host->TaskScreen());
    EXPECT_EQ(SuperCallbacks(), std::vector<std::string>{"TaskCallBack:closed"});
    EXPECT_FALSE(Shown("HostTaskScreen"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("startBigHB"), std::string::npos);
}

}  // namespace
