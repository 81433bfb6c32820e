#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Sets an environment variable (or unsets it, for nullptr) and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

class SdlWindowTest : public EngineFixture {
protected:
    void TearDown() override {
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        EngineFixture::TearDown();
    }
};
}  // namespace

TEST_F(SdlWindowTest, LetterboxesTheViewportAndMapsWindowPointsToScreenSpace) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");  // asked for by name: a window with no display behind it
    std::string error;
    auto window = SdlWindow::Open({600, 700}, error);
    ASSERT_TRUE(window) << error;
    // 600 × 700 is wider than 9:18: a 350 × 700 viewport with 125-pixel bars left and right.
    EXPECT_EQ(Screen::width(), 350);
    EXPECT_EQ(Screen::height(), 700);
    EXPECT_EQ(window->graphics().width(), 350);
    const Vec2 topLeft = window->WindowToScreen(125, 0), bottomRight = window->WindowToScreen(475, 700);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 700);
    EXPECT_FLOAT_EQ(bottomRight.x, 350);
    EXPECT_FLOAT_EQ(bottomRight.y, 0);
    // While open it is the frame loop's input and render steps.
    EXPECT_TRUE(Engine::hooks().render);
    Frame();
    window.reset();
    EXPECT_FALSE(Engine::hooks().render);
}

TEST_F(SdlWindowTest, WithoutADisplayOpeningFailsWithAReason) {
    // No display of any kind: SDL would settle for an invisible window, which must count as none.
    const std::string emptyDir = std::filesystem::temp_directory_path() / "pellix_no_display";
    std::filesystem::create_directories(emptyDir);
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr), x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        runtime("XDG_RUNTIME_DIR", emptyDir.c_str());
    std::string error;
    EXPECT_FALSE(SdlWindow::Open({}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
    std::filesystem::remove(emptyDir);
}

TEST_F(SdlWindowTest, AnUnknownDriverFailsWithAReason) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-display");
    std::string error;
    EXPECT_FALSE(SdlWindow::Open({}, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SdlWindowTest, ATooLargeWindowOpensShrunkToTheDisplayInTheSameShape) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");  // its one display is 1024 × 768
    std::string error;
    auto window = SdlWindow::Open({540, 1080}, error);
    ASSERT_TRUE(window) << error;
    const SdlWindowSettings placement = window->placement();
    EXPECT_LE(placement.height, 768);
    EXPECT_NEAR(placement.height, 2 * placement.width, 2) << placement.width << " x " << placement.height;
    EXPECT_FALSE(placement.fullScreen);
    EXPECT_EQ(Screen::height(), 2 * Screen::width());
}
