// The desktop host's own screens over the game: each appears and goes with its request, its
// buttons work by name as a player's taps would, the native placeholder leaves the game's
// buttons under it usable, scene loads keep them, and "Vibrate" shakes the camera and lets it rest.
#include "nativehost/HostScreens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "support/host_HostFixture.h"

namespace {

using engine::GameObject;
using engine::UiAutomation;

class HostScreensTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        engine::Input::Reset();
    }
    void TearDown() override {
        HostFixture::TearDown();
        engine::Input::Reset();
    }
    static bool Shown(const std::string& overlay) {
        GameObject* object = GameObject::Find(overlay);
        return object && object->activeInHierarchy();
    }
};

TEST_F(HostScreensTest, EachScreenComesAndGoesWithItsRequest) {
    struct Case {
        const char* overlay;
        const char* show;
        std::optional<std::string> arg;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"HostVideoOverlay", "showVideo", "Panel", [] { ASSERT_TRUE(UiAutomation::Click("HostVideoOverlay/Close")); }},
        {"HostCardAdOverlay", "showCardAd", std::nullopt,
         [] { ASSERT_TRUE(UiAutomation::Click("HostCardAdOverlay/Close")); }},
        {"HostNativeAdOverlay", "showHbNativeAd", "40", [this] { Request("closeHbNativeAd"); }},
        {"HostQuitConfirm", "onBackPressed", std::nullopt,
         [] { ASSERT_TRUE(UiAutomation::Click("HostQuitConfirm/Stay")); }},
    };
    Request("initVideo", "Panel");
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlay);
        EXPECT_FALSE(Shown(c.overlay));
        Request(c.show, c.arg);
        EXPECT_TRUE(Shown(c.overlay));
        Frame();
        c.close();
        EXPECT_FALSE(Shown(c.overlay));
    }
    EXPECT_FALSE(engine::Application::QuitRequested());
    Frame();
    EXPECT_EQ(panel->received, std::vector<std::string>{"VideoCallback:closed"});
}

TEST_F(HostScreensTest, TheVideoCountsDownItsSecondsLeft) {
    Request("initVideo", "Panel");
    Request("showVideo", "Panel");
    auto countdown = [] { return GameObject::Find("HostVideoOverlay/Countdown")->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(countdown(), "5 秒");
    Advance(1.5);
    EXPECT_EQ(countdown(), "4 秒");
    Advance(3);
    EXPECT_EQ(countdown(), "1 秒");
}

TEST_F(HostScreensTest, TheNativePlaceholderLeavesTheGamesButtonsUnderItWorking) {
    engine::Canvas* game = engine::Canvas::Create("CreditedPanel", 10);
    engine::RectTransform* rect = engine::RectTransform::Create("CloseBtn", game->transform());
    rect->SetSizeDelta({400, 200});
    rect->SetAnchoredPosition({0, 0.31f * 2160 - 1080});  // in the middle of the placeholder
    rect->gameObject()->AddComponent<engine::Image>();
    int clicks = 0;
    rect->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });
    Request("showHbNativeAd", "40");
    Frame();
    ASSERT_TRUE(Shown("HostNativeAdOverlay"));
    engine::Input::InjectPointerDown({540, 0.31f * 2160});
    Frame();
    engine::Input::InjectPointerUp({540, 0.31f * 2160});
    Frame();
    EXPECT_EQ(clicks, 1);

    // The card advert, in contrast, takes every tap while it is up.
    Request("showCardAd");
    Frame();
    engine::Input::InjectPointerDown({540, 0.31f * 2160});
    Frame();
    engine::Input::InjectPointerUp({540, 0.31f * 2160});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HostScreensTest, ScreensOutliveASceneLoad) {
    engine::SceneManager::Register(901, "HostScreensTestScene", [] {});
    Request("initVideo", "Panel");
    Request("showVideo", "Panel");
    engine::SceneManager::LoadScene(901);
    Frame();
    Frame();
    EXPECT_TRUE(Shown("HostVideoOverlay"));
    ASSERT_TRUE(UiAutomation::Click("HostVideoOverlay/Close"));
    Frame();
    // The stand-in panel went with the old scene; the host is still answering.
    EXPECT_EQ(Request("isCarpPlayable"), "suss");
}

TEST_F(HostScreensTest, VibrateShakesTheCameraByItsStrengthAndLetsItRest) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    const engine::Vec3 rest{0, 1, -10};
    cameraObject->transform()->SetPosition(rest);
    Frame();
    auto largestOffset = [&](const char* strength) {
        Request("Vibrate", strength);
        float largest = 0;
        for (int i = 0; i < 30; ++i) {
            Frame();
            const engine::Vec3 p = cameraObject->transform()->position();
            largest = std::max(largest, std::max(std::abs(p.x - rest.x), std::abs(p.y - rest.y)));
        }
        EXPECT_EQ(cameraObject->transform()->position(), rest);
        return largest;
    };
    const float weak = largestOffset("10");
    const float strong = largestOffset("70");
    EXPECT_GT(weak, 0);
    EXPECT_GT(strong, weak);
    // A shake on top of a running one starts from the rest position, so the camera never drifts.
    Request("Vibrate", "70");
    Frame();
    Request("Vibrate", "70");
    Advance(1);
    EXPECT_EQ(cameraObject->transform()->position(), rest);
}

}  // namespace
