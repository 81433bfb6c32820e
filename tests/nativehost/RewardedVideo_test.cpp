// The desktop host's rewarded video, driven by frames: watched to the end it answers "suss"
// (and pays a red-envelope video), closed early it answers anything else and pays nothing.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UiAutomation.h"
#include "support/host_HostFixture.h"

namespace {

// Requests start a video, Advance moves time past or short of its end, and the tests then compare
// what reached the listeners and the wallet. A showVideo must follow an initVideo, or it is
// refused with an answer, while startHBVideo plays without that step. Unless a test sets
// videoSeconds, the waits are chosen around a length of five seconds.
class RewardedVideoTest : public HostFixture {
protected:
    // Returns void because ASSERT_ macros leave the function with a plain return. Readiness is
    // asked before showVideo, since the answer changes once the video plays.
    void ShowVideo() {
        Request("initVideo", "Panel");
        ASSERT_EQ(Request("isCarpPlayable"), "suss");
        Request("showVideo", "Panel");
        ASSERT_TRUE(host->VideoShowing());
    }
};

TEST_F(RewardedVideoTest, WatchedToTheEndAnswersSussAfterTheVideosLength) {
    ShowVideo();
    EXPECT_NE(Request("isCarpPlayable"), "suss");  // one video at a time
    // 4.9 s stops just short of the end, and the further 0.2 s makes 5.1 s, just past it.
    Advance(4.9);
    EXPECT_TRUE(host->VideoShowing());
    EXPECT_TRUE(panel->received.empty());
    Advance(0.2);
    Frame();
    EXPECT_FALSE(host->VideoShowing());
    EXPECT_EQ(panel->received, std::vector<std::string>{"VideoCallback:suss"});
    EXPECT_EQ(Request("isCarpPlayable"), "suss");
}

TEST_F(RewardedVideoTest, TheLengthIsASetting) {
    nativehost::DesktopHost::Options options = DefaultOptions();
    options.videoSeconds = 2;
    // The host is started again with the new length before ShowVideo, so that its requests reach
    // the new host.
    StartHost(options);
    ShowVideo();
    Advance(1.9);
    EXPECT_TRUE(host->VideoShowing());
    Advance(0.2);
    Frame();
    EXPECT_EQ(panel->received, std::vector<std::string>{"VideoCallback:suss"});
}

TEST_F(RewardedVideoTest, ClosedEarlyAnswersSomethingElseAndNeverSuss) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        // The answer from the first pass must go, or the count of one below would fail on the
        // second pass.
        panel->received.clear();
        ShowVideo();
        Advance(2);
        if (byBackKey)
            engine::Input::InjectKey(engine::KeyCode::Escape);
        else
            ASSERT_TRUE(engine::UiAutomation::Click("HostVideoOverlay/Close"));
        // 2 s played and 6 s more make 8 s, well past the full length, so a late "suss" from the
        // closed video would show up as a second answer.
        Advance(6);
        EXPECT_FALSE(host->VideoShowing());
        ASSERT_EQ(panel->received.size(), 1u);
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(panel->received[0].rfind("VideoCallback:", 0), 0u);
        EXPECT_NE(panel->received[0], "VideoCallback:suss");
    }
    EXPECT_TRUE(gameManager->received.empty());  // the back key went to the video, not the game
}

TEST_F(RewardedVideoTest, ShowVideoWithoutAReadyVideoAnswersAFailure) {
    Request("showVideo", "Panel");
    Frame();
    EXPECT_FALSE(host->VideoShowing());
    ASSERT_EQ(panel->received.size(), 1u);
    EXPECT_NE(panel->received[0], "VideoCallback:suss");
}

TEST_F(RewardedVideoTest, OneVideoAtATimeAndThePlayingOneKeepsItsAnswer) {
    RegisterListeners();
    ShowVideo();
    Request("startHBVideo", "true");
    Request("showVideo", "SuperHB");
    Advance(5.2);
    EXPECT_EQ(panel->received, std::vector<std::string>{"VideoCallback:suss"});
    ASSERT_EQ(superHB->received.size(), 1u);
    EXPECT_NE(superHB->received[0], "VideoCallback:suss");
    EXPECT_TRUE(MoneyCallbacks().empty());
}

TEST_F(RewardedVideoTest, ARedEnvelopeVideoPaysWithTheVideoFlagOnlyWhenWatched) {
    RegisterListeners();
    Request("startHBVideo", "true");
    ASSERT_TRUE(host->VideoShowing());
    Advance(1);
    host->CloseVideo();
    Advance(6);
    EXPECT_TRUE(MoneyCallbacks().empty());
    EXPECT_TRUE(host->wallet().Rows().empty());

    // The argument is "false" this time, yet the credit must still end in ",true": the flag tells
    // that a video was watched and does not echo the request.
    Request("startHBVideo", "false");
    Advance(4.9);
    EXPECT_TRUE(MoneyCallbacks().empty());
    Advance(0.2);
    const std::vector<std::string> credits = MoneyCallbacks();
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].substr(credits[0].size() - 5), ",true");
    ASSERT_EQ(host->wallet().Rows().size(), 1u);
    EXPECT_TRUE(host->wallet().Rows()[0].video);
    EXPECT_EQ(host->wallet().Rows()[0].source, "startHBVideo");
}

}  // namespace
