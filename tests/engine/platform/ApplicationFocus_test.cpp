// The application's focus: lost to an inactive window or a host screen in front, raised once per
// change at the start of the next frame, and kept through a lost window in attract mode.
#include "engine/platform/ApplicationFocus.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::ApplicationFocus;

class ApplicationFocusTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _token = ApplicationFocus::focusChanged().Subscribe([this](bool focused) { raised.push_back(focused); });
    }
    void TearDown() override {
        ApplicationFocus::focusChanged().Unsubscribe(_token);
        EngineFixture::TearDown();
    }
    std::vector<bool> raised;

private:
    engine::EventToken _token = 0;
};

TEST_F(ApplicationFocusTest, EachChangeIsRaisedOnceAtTheStartOfTheNextFrame) {
    ApplicationFocus::SetWindowFocus(false);
    EXPECT_TRUE(ApplicationFocus::isFocused()) << "not before the frame";
    EXPECT_TRUE(raised.empty());
    Frame();
    EXPECT_FALSE(ApplicationFocus::isFocused());
    // The host's screen comes up while the window is away, and the window comes back first.
    ApplicationFocus::SetHostScreenInFront(true);
    Frame();
    ApplicationFocus::SetWindowFocus(true);
    Frame();
    EXPECT_FALSE(ApplicationFocus::isFocused()) << "the host's screen still stands in front";
    ApplicationFocus::SetHostScreenInFront(false);
    Frame();
    Frame();
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(ApplicationFocusTest, InTheBackgroundOnlyAHostScreenTakesTheFocus) {
    ApplicationFocus::SetRunInBackground(true);
    ApplicationFocus::SetWindowFocus(false);
    Frame();
    EXPECT_TRUE(ApplicationFocus::isFocused());
    ApplicationFocus::SetHostScreenInFront(true);
    Frame();
    EXPECT_FALSE(ApplicationFocus::isFocused());
    engine::Engine::Shutdown();
    EXPECT_TRUE(ApplicationFocus::isFocused()) << "a new run starts focused";
    EXPECT_FALSE(ApplicationFocus::runInBackground());
}

}  // namespace
