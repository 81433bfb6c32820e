#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Runs with SDL's video driver of the given name, restoring the caller's choice afterwards.
class VideoDriver {
public:
    explicit VideoDriver(const char* name) {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) _old = old;
        setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() {
        if (_old.empty()) unsetenv("SDL_VIDEODRIVER");
        else setenv("SDL_VIDEODRIVER", _old.c_str(), 1);
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    }

private:
    std::string _old;
};

class SdlWindowTest : public EngineFixture {};
}  // namespace

TEST_F(SdlWindowTest, LetterboxesTheViewportAndMapsWindowPointsToScreenSpace) {
    VideoDriver driver("dummy");  // a window with no display behind it
    std::string error;
    auto window = SdlWindow::Open({600, 1000}, error);
    ASSERT_TRUE(window) << error;
    // 600 × 1000 is wider than 9:18: a 500 × 1000 viewport with 50-pixel bars left and right.
    EXPECT_EQ(Screen::width(), 500);
    EXPECT_EQ(Screen::height(), 1000);
    EXPECT_EQ(window->graphics().width(), 500);
    const Vec2 topLeft = window->WindowToScreen(50, 0), bottomRight = window->WindowToScreen(550, 1000);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 1000);
    EXPECT_FLOAT_EQ(bottomRight.x, 500);
    EXPECT_FLOAT_EQ(bottomRight.y, 0);
    // While open it is the frame loop's input and render steps.
    EXPECT_TRUE(Engine::hooks().render);
    Frame();
    window.reset();
    EXPECT_FALSE(Engine::hooks().render);
}

TEST_F(SdlWindowTest, WithoutADisplayOpeningFailsWithAReason) {
    VideoDriver driver("no-such-display");
    std::string error;
    EXPECT_FALSE(SdlWindow::Open({}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
}
