#include "game/scenes/SettingScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/AppSettings.h"
#include "game/rewards/GamePanel.h"
#include "game/scenes/HudWidgets.h"
#include "game/scenes/UiBuild.h"
#include "game/shell/SettingPanel.h"

using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using namespace HudWidgets;

namespace {

constexpr engine::Vec2 kHidden{0, -2400};  // a screen below, out of sight and out of reach

RectTransform* Parked(const std::string& name, Transform* canvas) {
    RectTransform* rect = Stretch(name, canvas);
    rect->SetAnchoredPosition(kHidden);
    return rect;
}

engine::Toggle* SwitchRow(Transform* card, const std::string& name, float y, const std::string& caption) {
    TextBox(name + "Label", card, kCentre, {-130, y}, {420, 80}, caption, 44, kInk, TextAnchor::MiddleLeft);
    return MakeToggle(name, card, {250, y});
}

}  // namespace

engine::GameObject* BuildSettingPanel(GamePanel* hud) {
    Transform* canvas = engine::Canvas::Create("SettingCanvas", UiBuild::kDialogOrder)->transform();
    Transform* hidePos = Parked("SettingHidePos", canvas)->transform();
    RectTransform* root = Parked("SettingPanel", canvas);
    Fill(root, "square", kDim);
    root->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* panel = root->gameObject()->AddComponent<SettingPanel>();
    panel->hidePos = hidePos;
    panel->canvasGroup = root->gameObject()->GetComponent<engine::CanvasGroup>();
    panel->userAgreementUrl = AppSettings::Current().userAgreementUrl;
    panel->privacyPolicyUrl = AppSettings::Current().privacyPolicyUrl;

    RectTransform* cardRect = Box("Card", root->transform(), kCentre, {0, 40}, {860, 1160});
    Fill(cardRect, "panel_bg", kCard);
    Transform* card = cardRect->transform();
    Title(card, 480, "设置");
    panel->closeBtn = CloseCross("SettingCloseBtn", card, 1160);
    panel->musicToggle = SwitchRow(card, "MusicToggle", 320, "关闭音乐");
    panel->audioToggle = SwitchRow(card, "AudioToggle", 190, "关闭音效");
    panel->VibrationToggle = SwitchRow(card, "VibrationToggle", 60, "关闭震动");
    panel->userBtn = MakeButton("UserBtn", card, {-190, -120}, {340, 110}, "用户协议", kQuiet, 40);
    panel->privacyBtn = MakeButton("PrivacyBtn", card, {190, -120}, {340, 110}, "隐私政策", kQuiet, 40);
    panel->exitBtn = MakeButton("ExitBtn", card, {0, -300}, {460, 130}, "退出游戏", kRed);
    TextBox("ExitHint", card, kCentre, {0, -420}, {780, 60}, "退出前会保存当前的棋盘", 32, kQuiet,
            TextAnchor::MiddleCenter);
    hud->settingPanel = root->gameObject();
    return root->gameObject();
}
