// The window registry and the window transitions: one window per class, misuse reported and
// survived, shown windows stacked in order, the back key on the top window only when it may be
// hidden, and a back key spent on a window not spent again by the host's relay of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"
#include "game/foundation/DebugWrapper.h"
#include "game/play/GamePanel.h"
#include "game/shell/UIButton.h"
#include "game/shell/UiManager.h"
#include "game/shell/WindowManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

using engine::GameObject;

namespace {

// The registry tells windows apart by class, so each kind needs a type of its own even though it
// adds nothing to BaseWindow. No template ever carries NeverMade, which stands for a class the
// registry does not know.
class WindowA : public BaseWindow {};
class WindowB : public BaseWindow {};
class FixedWindow : public BaseWindow {};
class NeverMade : public BaseWindow {};

constexpr int kWindowScene = 40;

// A window template: a stretched root with its fade group and a close button.
template <class W>
GameObject* Template(const char* name, bool hideable) {
    // Made without a parent; the window manager puts the instance into its inactive container.
    auto* rect = engine::RectTransform::Create(name, nullptr);
    rect->SetAnchors({0, 0}, {1, 1});
    auto* window = rect->gameObject()->AddComponent<W>();
    window->isCanHideWindow = hideable;
    auto* close = engine::RectTransform::Create("Close", rect->transform());
    close->gameObject()->AddComponent<engine::Image>();  // what a finger hits
    close->gameObject()->AddComponent<engine::Button>();
    // Sits on the same object as the Button, which lets a test reach the Button through
    // closeButton to click it.
    window->closeButton = close->gameObject()->AddComponent<UIButton>();
    return rect->gameObject();
}

class WindowsTest : public GameFixture, protected LogCapture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Resources::Register("Test/WindowA", [] { return Template<WindowA>("WindowA", true); });
        engine::Resources::Register("Test/WindowB", [] { return Template<WindowB>("WindowB", true); });
        engine::Resources::Register("Test/Fixed", [] { return Template<FixedWindow>("Fixed", false); });
        // A scene with a canvas and no UiManager: the manager makes its containers on the canvas.
        engine::SceneManager::Register(kWindowScene, "WindowTest", [] {
            engine::Canvas::Create("Canvas", 0);
            GameObject::Create("WindowManager")->AddComponent<WindowManager>()->windowTemplates = {
                "Test/WindowA", "Test/WindowB", "Test/Fixed", "Test/WindowA"};
        });
        DebugWrapper::SetEnabled(true);
    }
    void TearDown() override {
        DebugWrapper::SetEnabled(false);
        GameFixture::TearDown();
    }

    // The short advance gives the new manager the frames it needs to register its templates;
    // before that its windows cannot be relied on.
    WindowManager* OpenWindowScene() {
        engine::SceneManager::LoadSceneNow(kWindowScene);
        advance(0.05);
        return WindowManager::Instance();
    }
    // Both fragments must be in the same message, so a report about another window does not count.
    bool Logged(const std::string& a, const std::string& b) const {
        for (const std::string& e : errors)
            if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
        return false;
    }
    static void BackKey() {
        // Only injects the key; callers have to advance afterwards for a frame to read it.
        engine::Input::InjectKey(engine::KeyCode::Escape);
    }
};

TEST_F(WindowsTest, MisuseOfTheRegistryIsReportedAndSurvived) {
    WindowManager* windows = OpenWindowScene();
    ASSERT_NE(windows, nullptr);
    engine::Transform* inactive = windows->inactiveContainer();
    EXPECT_EQ(inactive->parent()->gameObject()->name(), "Canvas");

    // A second template of a registered class keeps its object, inactive, without a window.
    EXPECT_TRUE(Logged("This window type is already registered: ", "WindowA"));
    // One child for each entry of the list, the rejected duplicate included, in list order. An
    // ASSERT because the next line takes child 3.
    ASSERT_EQ(inactive->childCount(), 4);
    GameObject* duplicate = inactive->GetChild(3)->gameObject();
    EXPECT_FALSE(duplicate->activeSelf());
    EXPECT_EQ(duplicate->GetComponent<BaseWindow>(), nullptr);
    // The first registration wins: WindowA still resolves to the object made from the first entry.
    EXPECT_EQ(windows->GetWindow<WindowA>()->gameObject(), inactive->GetChild(0)->gameObject());

    // An unknown class: nothing shown, nothing hidden.
    EXPECT_EQ(windows->ShowWindow<NeverMade>(), nullptr);
    EXPECT_TRUE(Logged("This window type is not registered: ", "NeverMade"));
    // Cleared so that the report expected from HideWindow cannot be satisfied by the one
    // ShowWindow left behind.
    errors.clear();
    windows->HideWindow<NeverMade>();
    EXPECT_TRUE(Logged("This window type is not registered: ", "NeverMade"));
    EXPECT_FALSE(windows->IsHaveTopWindow());

    // Shown twice: reported, and on the shown list twice.
    WindowA* a = windows->ShowWindow<WindowA>();
    // Checked between the two calls, so the later report can come only from showing the window a
    // second time.
    EXPECT_FALSE(Logged("already shown", "WindowA"));
    EXPECT_EQ(windows->ShowWindow<WindowA>(), a);
    EXPECT_TRUE(Logged("This window is already shown: ", "WindowA"));
    EXPECT_EQ(windows->ShownWindows(), (std::vector<BaseWindow*>{a, a}));
}

TEST_F(WindowsTest, TheBackKeyHidesTheTopWindowAndTheOneBelowIsOnTopAgain) {
    WindowManager* windows = OpenWindowScene();
    std::vector<BaseWindow*> visible, hidden;
    windows->OnSomeWindowVisible.Subscribe([&](BaseWindow* w) { visible.push_back(w); });
    windows->OnSomeWindowHide.Subscribe([&](BaseWindow* w) { hidden.push_back(w); });
    WindowA* a = windows->ShowWindow<WindowA>();
    // Shown while the first window is still up, which puts two windows on the stack: a at sibling
    // index 0 and b above it at 1.
    WindowB* b = windows->ShowWindow<WindowB>();
    EXPECT_EQ(b->transform()->parent(), windows->activeContainer());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1) << "the window shown last is drawn on top";
    advance(0.3);
    EXPECT_FLOAT_EQ(b->panel->alpha, 1);

    BackKey();
    advance(0.3);
    // WindowA is listed twice: once when it was shown and again when b was hidden and it came back
    // on top. It was never hidden in between, so the hidden list holds b alone.
    EXPECT_EQ(visible, (std::vector<BaseWindow*>{a, b, a}));
    EXPECT_EQ(hidden, std::vector<BaseWindow*>{b});
    EXPECT_EQ(windows->TopWindow(), a);
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "hidden at the end of its fade";
    EXPECT_EQ(b->transform()->parent(), windows->inactiveContainer());
    EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(WindowsTest, AWindowThatMayNotBeHiddenHasNoCloseButtonAndIgnoresTheBackKey) {
    WindowManager* windows = OpenWindowScene();
    FixedWindow* fixed = windows->ShowWindow<FixedWindow>();
    advance(0.3);
    EXPECT_FALSE(fixed->closeButton->gameObject()->activeSelf());
    BackKey();
    advance(1.0 / 60);
    // Read one frame after the press. A window that refuses to close must not mark the key as
    // used, or the host's relay of the same press would be swallowed.
    EXPECT_FALSE(windows->HasTakenBackKey()) << "the press stays the host's";
    // A direct request is refused as well as the key; the 0.3 s that follow would be enough for a
    // fade to finish if one had begun.
    windows->HideWindow(fixed);
    advance(0.3);
    EXPECT_TRUE(fixed->IsShown());
    EXPECT_EQ(windows->TopWindow(), fixed);
    EXPECT_TRUE(fixed->gameObject()->activeSelf());
}

TEST_F(WindowsTest, TheCloseButtonHidesOnlyWhenItsPressAnimationIsOver) {
    WindowManager* windows = OpenWindowScene();
    WindowA* a = windows->ShowWindow<WindowA>();
    advance(0.3);
    ASSERT_TRUE(a->closeButton->gameObject()->activeSelf());
    engine::Button* close = a->closeButton->GetComponent<engine::Button>();
    std::string problem;
    ASSERT_TRUE(engine::UiAutomation::Click(close, &problem)) << problem;
    // The button does not take clicks while its press animation runs, so a double tap cannot ask
    // for the hide twice.
    EXPECT_FALSE(engine::UiAutomation::Click(close)) << "a second press during the animation";
    // The hide comes between 0.3 and 0.4 s after the click: the window is still shown at the first
    // check and gone from the stack at the second.
    advance(0.3);
    EXPECT_TRUE(a->IsShown());
    advance(0.1);
    EXPECT_FALSE(a->IsShown());
    EXPECT_FALSE(windows->IsHaveTopWindow());
}

TEST_F(WindowsTest, AShowThatCutsAHideShortKeepsTheWindowUp) {
    WindowManager* windows = OpenWindowScene();
    WindowA* a = windows->ShowWindow<WindowA>();
    advance(0.3);
    windows->HideWindow(a);
    // Short enough that the hide is still fading when the window is shown again.
    advance(0.1);
    windows->ShowWindow<WindowA>();
    // Outlasts both fades. If the end of the interrupted hide still ran, it would deactivate the
    // window or leave its alpha below 1.
    advance(0.5);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(a->panel->alpha, 1);
}

// In the game the host relays the back key to the game manager a frame after the window layer
// read it: a press that closed the pause window must not also close a panel.
TEST_F(WindowsTest, InTheGameTheBackKeyClosesTheTopWindowThenTheFirstShownPanel) {
    StartGame();
    advance(1.2);
    hud()->OpenVictorPanel();
    UiManager::Instance()->ShowPauseWindow();
    advance(0.3);
    auto backKeyThroughTheHost = [this] {
        BackKey();
        // One frame lets the window layer read the key before the relayed message arrives, in the
        // order the game sees them. Sent in the same frame, the message would come before the
        // window layer had taken the press.
        advance(1.0 / 60);
        engine::NativeHost::SendMessage("GameManager", "VessaBackPressed", "");
        advance(0.3);
    };
    backKeyThroughTheHost();
    EXPECT_FALSE(WindowManager::Instance()->IsHaveTopWindow());
    // The panel must survive the first press: the window has used it up, so its relay does nothing
    // more.
    EXPECT_TRUE(hud()->victorPanel->activeSelf());
    // No window is left to take the key this time, so the relayed message reaches the game manager
    // unspent and closes the panel.
    backKeyThroughTheHost();
    EXPECT_FALSE(hud()->victorPanel->activeSelf());
}

}  // namespace
