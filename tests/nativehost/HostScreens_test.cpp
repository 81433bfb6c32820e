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
#include "engine/platform/ApplicationFocus.h"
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

// A screen in front of the game takes its focus, as a phone's host activity would; the native
// strip inside the game's panel does not.
TEST_F(HostScreensTest, EachScreenComesAndGoesWithItsRequest) {
    struct Case {
        const char* overlay;
        const char* show;
        std::optional<std::string> arg;
        std::function<void()> close;
        bool takesFocus;
    };
    const Case cases[] = {
        {"HostVideoOverlay", "showVideo", "Panel", [] { ASSERT_TRUE(UiAutomation::Click("HostVideoOverlay/Close")); },
         true},
        {"HostCardAdOverlay", "showCardAd", std::nullopt,
         [] { ASSERT_TRUE(UiAutomation::Click("HostCardAdOverlay/Close")); }, true},
        {"HostNativeAdOverlay", "showHbNativeAd", "40", [this] { Request("closeHbNativeAd"); }, false},
        {"HostQuitConfirm", "onBackPressed", std::nullopt,
         [] { ASSERT_TRUE(UiAutomation::Click("HostQuitConfirm/Stay")); }, true},
        {"HostTaskScreen", "startBigHB", "1,连续登陆3天(1/3),1,3",
         [] { ASSERT_TRUE(UiAutomation::Click("HostTaskScreen/Close")); }, true},
    };
    Request("initVideo", "Panel");
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlay);
        EXPECT_FALSE(Shown(c.overlay));
        Request(c.show, c.arg);
        EXPECT_TRUE(Shown(c.overlay));
        Frame();
        EXPECT_EQ(engine::ApplicationFocus::isFocused(), !c.takesFocus);
        c.close();
        EXPECT_FALSE(Shown(c.overlay));
        Frame();
        EXPECT_TRUE(engine::ApplicationFocus::isFocused());
    }
    EXPECT_FALSE(engine::Application::QuitRequested());
    Frame();
    EXPECT_EQ(panel->received, std::vector<std::string>{"VideoCallback:closed"});
}

// The seconds left, in words and as a ring that empties while a bar fills.
TEST_F(HostScreensTest, TheVideoCountsDownItsSecondsLeft) {
    Request("initVideo", "Panel");
    Request("showVideo", "Panel");
    auto countdown = [] { return GameObject::Find("HostVideoOverlay/Countdown")->GetComponent<engine::Text>()->text; };
    auto fill = [](const char* path) { return GameObject::Find(path)->GetComponent<engine::Image>()->fillAmount(); };
    EXPECT_EQ(countdown(), "5 秒");
    EXPECT_FLOAT_EQ(fill("HostVideoOverlay/Ring"), 1);
    Advance(1.5);
    EXPECT_EQ(countdown(), "4 秒");
    EXPECT_NEAR(fill("HostVideoOverlay/Ring"), 0.7f, 0.01f);
    EXPECT_NEAR(fill("HostVideoOverlay/Track/Bar"), 0.3f, 0.01f);
    Advance(3);
    EXPECT_EQ(countdown(), "1 秒");
    EXPECT_NEAR(fill("HostVideoOverlay/Ring"), 0.1f, 0.01f);
    EXPECT_FALSE(engine::ApplicationFocus::isFocused());
    Advance(1);
    EXPECT_TRUE(engine::ApplicationFocus::isFocused()) << "watched to its end, the game has the focus back";
}

// A test double says what it is: every advert screen carries its "simulated" label in view.
TEST_F(HostScreensTest, EveryAdvertScreenSaysItIsSimulated) {
    struct Case {
        const char* overlay;
        const char* show;
        std::optional<std::string> arg;
        const char* label;
    } cases[] = {{"HostVideoOverlay", "showVideo", "Panel", "模拟激励视频"},
                 {"HostCardAdOverlay", "showCardAd", std::nullopt, "模拟广告"},
                 {"HostNativeAdOverlay", "showHbNativeAd", "40", "模拟广告"}};
    Request("initVideo", "Panel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlay);
        Request(c.show, c.arg);
        Frame();
        GameObject* overlay = GameObject::Find(c.overlay);
        ASSERT_TRUE(overlay && overlay->activeInHierarchy());
        bool labelled = false;
        for (const engine::Text* text : overlay->GetComponentsInChildren<engine::Text>())
            labelled = labelled || (text->text == c.label && text->gameObject()->activeInHierarchy());
        EXPECT_TRUE(labelled);
    }
}

TEST_F(HostScreensTest, TheNativePlaceholderLeavesTheGamesButtonsUnderItWorking) {
    engine::Canvas* game = engine::Canvas::Create("CreditedPanel", 10);
    engine::RectTransform* rect = engine::RectTransform::Create("CloseBtn", game->transform());
    rect->SetSizeDelta({400, 200});
    rect->SetAnchoredPosition({0, 0.36f * 2160 - 1080});  // in the middle of the placeholder
    rect->gameObject()->AddComponent<engine::Image>();
    int clicks = 0;
    rect->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });
    Request("showHbNativeAd", "40");
    Frame();
    ASSERT_TRUE(Shown("HostNativeAdOverlay"));
    engine::Input::InjectPointerDown({540, 0.36f * 2160});
    Frame();
    engine::Input::InjectPointerUp({540, 0.36f * 2160});
    Frame();
    EXPECT_EQ(clicks, 1);

    // The card advert, in contrast, takes every tap while it is up.
    Request("showCardAd");
    Frame();
    engine::Input::InjectPointerDown({540, 0.36f * 2160});
    Frame();
    engine::Input::InjectPointerUp({540, 0.36f * 2160});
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
