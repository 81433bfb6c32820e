/*
 * Builds the shell's windows in code and registers each builder under a template name, so that
 * Resources can produce them like prefabs. Each builder makes a root with WindowRoot, adds its
 * content (the dialogs through Card, the main menu straight on the root), stores the buttons in
 * the window component's fields and returns the root without a parent. What the buttons do is left
 * to the window classes. The list given to BuildWindowManager should hold names bound by Register.
 */
#include "game/scenes/WindowTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ShellUi.h"
#include "game/scenes/UiBuild.h"
#include "game/shell/MainMenuWindow.h"
#include "game/shell/SettingsWindow.h"
#include "game/shell/UIButton.h"
#include "game/shell/VictoryWindow.h"
#include "game/shell/WindowManager.h"

using namespace ShellUi;

namespace {

constexpr const char* kHowToPlay =
    "按住顶部的小球左右拖动，松手落下。\n"
    "两个相同数字的球相碰，合成下一个数字：\n"
    "2 → 4 → 8 → 16 …\n"
    "合成目标数字即可过关；\n"
    "球堆过红线，游戏结束。";

// Pops in with a slight overshoot; hiding plays it backwards.
engine::AnimationCurve PopCurve() { return engine::AnimationCurve({{0, 0, 0, 3}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}}); }

// The window's root: stretched over its container, with its fade group.
template <class W>
W* WindowRoot(const char* name, GameObject*& root) {
    // Made without a parent; the full anchors let it take the size of whichever container it is
    // later put in.
    RectTransform* rect = RectTransform::Create(name, nullptr);
    rect->SetAnchors({0, 0}, {1, 1});
    root = rect->gameObject();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // Added after the fade group, which is then assigned to `panel`; `root` goes back through the
    // reference because the builders return the object, not the component.
    auto* window = root->AddComponent<W>();
    window->panel = group;
    return window;
}

// A dimmed screen that keeps the pointer off the game, and a card that pops in, in a dialog layer
// of their own (under the window's root, which moves between the window containers).
Transform* Card(BaseWindow* window, float height) {
    // The layer is a child and not the root itself, so the root can change containers and take dim
    // and card along with it.
    Transform* root = Stretch("Dialog", window->transform())->transform();
    UiBuild::OwnLayer(root->gameObject(), UiBuild::kWindowOrder);
    Picture(Stretch("Dim", root), "square", kDim, true);
    RectTransform* card = Box("Card", root, kCentre, {0, 40}, {860, height});
    Picture(card, "panel_bg", kCard, true);
    // The content is the card, not the layer, so the pop scales the card while the dim keeps
    // covering the full screen.
    window->windowContent = card->transform();
    window->isAnimate = true;
    window->animationCurve = PopCurve();
    // Placed from the card's height to keep the top right corner: at height 1000 it is centred at
    // {360, 430}, which leaves 22 units to the card's right and top edges.
    window->closeButton = Button("CloseButton", card->transform(), {360, height / 2 - 70}, {96, 96}, "×", kQuiet, 64);
    return card->transform();
}

void Title(Transform* card, float y, const std::string& text) {
    Label(Box("Title", card, kCentre, {0, y}, {760, 110}), text, 72, kRed, engine::TextAnchor::MiddleCenter, true);
}

void Body(Transform* card, float y, float height, const std::string& text) {
    // The height should leave room for every line at this spacing, since the text is centred and
    // would spill over evenly above and below.
    Label(Box("Body", card, kCentre, {0, y}, {780, height}), text, 36, kInk, engine::TextAnchor::MiddleCenter, false)
        ->lineSpacing = 1.25f;
}

GameObject* MainMenu() {
    GameObject* root = nullptr;
    auto* window = WindowRoot<MainMenuWindow>("MainMenuWindow", root);
    // The menu is the base screen: it gets no close button and is marked as not hideable.
    window->isCanHideWindow = false;
    // No dim and no layer of its own, unlike the dialogs, so the menu is drawn at its container's
    // order and the dialogs' higher layer lies over it.
    Transform* content = Stretch("Content", root->transform())->transform();
    window->windowContent = content;
    engine::Text* title = Label(Box("Title", content, kCentre, {0, 420}, {1000, 260}), "Pellix", 210, kGold,
                                engine::TextAnchor::MiddleCenter, true);
    title->effect = engine::Text::Effect::Shadow;
    title->effectColor = Color::Hex(0x000000, 0.4f);
    title->effectDistance = {6, -6};
    Label(Box("Tagline", content, kCentre, {0, 250}, {1000, 80}), "拖动 · 松手 · 合成", 50, Color::white());
    // Left empty here; the window component holds the label so that the score can be put in.
    window->bestScoreText = Label(Box("BestScore", content, kCentre, {0, 40}, {800, 80}), "", 46, kGold,
                                  engine::TextAnchor::MiddleCenter, true);
    window->playButton = Button("PlayButton", content, {0, -200}, {600, 180}, "开始游戏", kOrange, 68);
    window->settingsButton = Button("SettingsButton", content, {0, -420}, {600, 140}, "设置", kSlate);
    return root;
}

// One builder serves both the pause window and the menu's settings. They share the card, the rules
// text and resumeButton, and differ in name, title and second button. Only one of
// exitToMainMenuButton and quitButton is assigned, so code that uses them has to allow for the
// other being unset.
GameObject* Settings(bool inGame) {
    GameObject* root = nullptr;
    auto* window = WindowRoot<SettingsWindow>(inGame ? "PauseWindow" : "MenuSettingsWindow", root);
    Transform* card = Card(window, 1000);
    Title(card, 380, inGame ? "暂停" : "设置");
    Label(Box("HowToPlayTitle", card, kCentre, {0, 275}, {720, 70}), "玩法", 44, kOrange,
          engine::TextAnchor::MiddleCenter, true);
    // Fits between its neighbours: 290 high around 85, it spans 230 to -60, below the heading that
    // ends at 240 and above the first button that starts at -100.
    Body(card, 85, 290, kHowToPlay);
    if (inGame) {
        window->resumeButton = Button("ResumeButton", card, {0, -170}, {560, 140}, "继续游戏", kOrange);
        window->exitToMainMenuButton = Button("MainMenuButton", card, {0, -350}, {560, 130}, "返回主菜单", kSlate, 48);
    } else {
        window->resumeButton = Button("ResumeButton", card, {0, -170}, {560, 140}, "返回", kOrange);
        window->quitButton = Button("QuitButton", card, {0, -350}, {560, 130}, "退出游戏", kSlate, 48);
    }
    return root;
}

GameObject* Victory() {
    GameObject* root = nullptr;
    auto* window = WindowRoot<VictoryWindow>("VictoryWindow", root);
    // A shorter card than the settings one; positions are measured from its centre, so the usable
    // range is 380 up and down.
    Transform* card = Card(window, 760);
    Title(card, 250, "大获全胜！");
    Body(card, 60, 200, "你合成了最大的数字球。\n继续挑战更高的积分吧！");
    window->continueButton = Button("ContinueButton", card, {0, -230}, {500, 140}, "继续", kOrange);
    return root;
}

}  // namespace

namespace WindowTemplates {

void Register() {
    engine::Resources::Register(MAIN_MENU, MainMenu);
    // Registered builders take no arguments, so the two lambdas fix the flag. The builders keep
    // nothing between calls, and each call makes a new, separate window.
    engine::Resources::Register(MENU_SETTINGS, [] { return Settings(false); });
    engine::Resources::Register(PAUSE, [] { return Settings(true); });
    engine::Resources::Register(VICTORY, Victory);
}

void BuildWindowManager(std::vector<std::string> templates) {
    // The list is assigned after AddComponent returns, so nothing the component does while being
    // added can see the templates yet.
    GameObject::Create("WindowManager")->AddComponent<WindowManager>()->windowTemplates = std::move(templates);
}

}  // namespace WindowTemplates
