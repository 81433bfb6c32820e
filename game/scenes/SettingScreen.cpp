/*
 * Builds the settings dialog on a canvas of its own and fills in the fields of its SettingPanel.
 * The dialog is created parked a screen below and fully transparent, next to an empty marker at
 * the same offset that tells the panel where its hidden place is. The switches and buttons are
 * only handed over to SettingPanel, while the volume slider is connected here, directly to its
 * VolumeSlider. The finished object is both returned and stored in the HUD panel, which must not
 * be null.
 */
#include "game/scenes/SettingScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/AppSettings.h"
#include "game/play/GamePanel.h"
#include "game/play/SettingPanel.h"
#include "game/scenes/HudWidgets.h"
#include "game/scenes/UiBuild.h"
#include "game/shell/AudioManager.h"
#include "game/shell/VolumeSlider.h"

using namespace HudWidgets;

namespace {

constexpr engine::Vec2 kHidden{0, -2400};  // a screen below, out of sight and out of reach

// Covers the canvas and is then shifted as a whole. Marker and dialog both come from here, so the
// marker's position is exactly the dialog's own when hidden.
RectTransform* Parked(const std::string& name, Transform* canvas) {
    RectTransform* rect = Stretch(name, canvas);
    rect->SetAnchoredPosition(kHidden);
    return rect;
}

engine::Toggle* SwitchRow(Transform* card, const std::string& name, float y, const std::string& caption) {
    TextBox(name + "Label", card, kCentre, {-130, y}, {420, 80}, caption, 44, kInk, TextAnchor::MiddleLeft);
    return MakeToggle(name, card, {250, y});
}

// A volume slider over one mixer group: its track (the slider, 0..1), the gold fill from the left
// and the knob; moving it sets the group's level at once (VolumeSlider).
void VolumeRow(Transform* card, const std::string& name, float y, const std::string& caption, const std::string& parameter) {
    TextBox(name + "Label", card, kCentre, {-230, y}, {300, 80}, caption, 44, kInk, TextAnchor::MiddleLeft);
    // The track runs from -60 to 360 and the caption ends at -80, which leaves 20 between them.
    RectTransform* track = Box(name, card, kCentre, {150, y}, {420, 36});
    // The track catches the pointer, while the fill and the knob let it through, so the slider's
    // own object receives the drag wherever it begins.
    Picture(track, "panel_bg", kBarBack, true);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    RectTransform* fill = Stretch("Fill", track->transform());
    Picture(fill, "panel_bg", kBarFill, false);
    slider->fillRect = fill;
    Transform* handles = Stretch("HandleArea", track->transform())->transform();
    // Anchored to the left middle of the handle area, the slider's zero end. At 76 it stands out
    // above and below the 36 high track.
    RectTransform* knob = Box("Handle", handles, {0, 0.5f}, {0, 0}, {76, 76});
    // With the pivot in the centre, it is the knob's middle and not its edge that marks the value.
    knob->SetPivot({0.5f, 0.5f});
    Picture(knob, "slider_knob", engine::Color::white(), false)->preserveAspect = true;
    slider->handleRect = knob;
    auto* volume = track->gameObject()->AddComponent<VolumeSlider>();
    volume->volumeParameter = parameter;
    volume->slider = slider;
    // Subscribed last, when the mixer parameter and the slider are already set, so no change can
    // reach a half-prepared VolumeSlider.
    slider->onValueChanged.Subscribe([volume](float value) { volume->SetLevel(value); });
}

}  // namespace

engine::GameObject* BuildSettingPanel(GamePanel* hud) {
    // A separate canvas, so the dialog's place over or under other screens comes from kDialogOrder
    // and not from its position among the HUD's children.
    Transform* canvas = engine::Canvas::Create("SettingCanvas", UiBuild::kDialogOrder)->transform();
    Transform* hidePos = Parked("SettingHidePos", canvas)->transform();
    RectTransform* root = Parked("SettingPanel", canvas);
    // The dim layer fills the screen and catches the pointer, so once the dialog is in place a tap
    // beside the card does not reach what lies behind it.
    Picture(root, "square", kDim, true);
    // The object stays active all the time; being off screen and at alpha zero is what hides it.
    // Showing it takes both a move and a fade.
    root->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* panel = root->gameObject()->AddComponent<SettingPanel>();
    panel->hidePos = hidePos;
    panel->canvasGroup = root->gameObject()->GetComponent<engine::CanvasGroup>();
    panel->userAgreementUrl = AppSettings::Current().userAgreementUrl;
    panel->privacyPolicyUrl = AppSettings::Current().privacyPolicyUrl;

    RectTransform* cardRect = Box("Card", root->transform(), kCentre, {0, 40}, {860, 1160});
    Picture(cardRect, "panel_bg", kCard, true);
    Transform* card = cardRect->transform();
    Title(card, 480, "设置");
    // The last argument repeats the card's height from above, so the two must change together.
    panel->closeBtn = CloseCross("SettingCloseBtn", card, 1160);
    panel->musicToggle = SwitchRow(card, "MusicToggle", 340, "关闭音乐");
    panel->audioToggle = SwitchRow(card, "AudioToggle", 220, "关闭音效");
    panel->VibrationToggle = SwitchRow(card, "VibrationToggle", 100, "关闭震动");
    VolumeRow(card, "MusicVolumeSlider", -20, "音乐音量", AudioManager::MUSIC_VOLUME_PARAMETER);
    panel->userBtn = TextButton("UserBtn", card, {-190, -150}, {340, 110}, "用户协议", kQuiet, 40);
    panel->privacyBtn = TextButton("PrivacyBtn", card, {190, -150}, {340, 110}, "隐私政策", kQuiet, 40);
    panel->exitBtn = TextButton("ExitBtn", card, {0, -320}, {460, 130}, "退出游戏", kRed, kButtonFont);
    TextBox("ExitHint", card, kCentre, {0, -435}, {780, 60}, "退出前会保存当前的棋盘", 32, kQuiet,
            TextAnchor::MiddleCenter);
    // Gives the HUD its handle to the dialog; the object is not a child of the HUD, so looking
    // among the HUD's children would not find it.
    hud->settingPanel = root->gameObject();
    return root->gameObject();
}
