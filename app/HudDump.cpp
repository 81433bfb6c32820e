#include "app/HudDump.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/SettingPanel.h"
#include "game/shell/AudioManager.h"

using engine::Json;

namespace {

bool Shown(const engine::Component* component) {
    return component && component->gameObject()->activeInHierarchy();
}

Json ShownText(const engine::Text* text) { return Shown(text) ? Json(text->text) : Json(); }

Json Settings() {
    const SettingPanel* panel = SettingPanel::instance.Get();
    if (!panel) return Json();
    Json settings = Json::Object();
    settings.Set("shown", panel->IsShown());
    settings.Set("alpha", panel->canvasGroup ? panel->canvasGroup->alpha : 0.f);
    settings.Set("musicToggle", panel->musicToggle && panel->musicToggle->isOn());
    settings.Set("audioToggle", panel->audioToggle && panel->audioToggle->isOn());
    settings.Set("vibrationToggle", panel->VibrationToggle && panel->VibrationToggle->isOn());
    settings.Set("isShake", panel->isShake);
    const AudioManager* audio = AudioManager::Instance();
    settings.Set("canAudio", audio ? Json(audio->canAudio) : Json());
    settings.Set("musicVolume", audio && audio->musicAudioSource ? Json(audio->musicAudioSource->volume()) : Json());
    // The music group's level (the volume slider's), on top of the source's volume.
    settings.Set("musicLevel", engine::AudioMixer::LevelOf("Music"));
    const engine::GameObject* row = engine::GameObject::Find("SettingCanvas/SettingPanel/Card/MusicVolumeSlider");
    const engine::Slider* slider = row ? row->GetComponent<engine::Slider>() : nullptr;
    settings.Set("musicVolumeSlider", slider ? Json(slider->value()) : Json());
    return settings;
}

}  // namespace

Json HudJson() {
    const GamePanel* hud = GamePanel::instance.Get();
    const GameManager* manager = GameManager::Instance();
    if (!hud || !manager) return Json();
    Json out = Json::Object();
    out.Set("bonusAmount", manager->bonusAmount);
    out.Set("isTips", manager->isTips);
    out.Set("colorBallNum", ShownText(hud->colorBallNum));
    out.Set("t10BallNum", ShownText(hud->t10BallNum));
    out.Set("colorballAdBtn", Shown(hud->colorballAdBtn));
    out.Set("t10ballAdBtn", Shown(hud->t10ballAdBtn));
    out.Set("isPropball", hud->isPropball);
    out.Set("HongbaoBall", Shown(hud->HongbaoBall));
    out.Set("HBCallBackBall", Shown(hud->HBCallBackBall));
    out.Set("addMoney", ShownText(hud->addMoney));
    out.Set("addHongBaoImg", hud->addHongBaoImg && hud->addHongBaoImg->activeInHierarchy());
    out.Set("bannerText", hud->banner && hud->banner->transform()->localScale().y > 0 ? ShownText(hud->bannerText) : Json());
    out.Set("w_MoneyTxt", hud->w_MoneyTxt ? Json(hud->w_MoneyTxt->text) : Json());
    out.Set("w_UserId", hud->w_UserId ? Json(hud->w_UserId->text) : Json());
    Json credited = Json::Object();
    credited.Set("obtainText", manager->obtainText ? Json(manager->obtainText->text) : Json());
    credited.Set("currentText", manager->currentText ? Json(manager->currentText->text) : Json());
    credited.Set("obTtargetText", manager->obTtargetText ? Json(manager->obTtargetText->text) : Json());
    out.Set("obtainTips", credited);
    out.Set("settings", Settings());
    return out;
}
