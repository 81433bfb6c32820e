/*
 * Builds the "hud" part of the state dump from live widgets and manager fields. HudJson() fills
 * one object from the game panel and the game manager, then nests the settings panel's object in
 * it. A missing widget keeps its key and reads as null, false or 0, while a missing panel or
 * manager makes the whole object null.
 */
#include "app/HudDump.h"

#include "app/DumpFields.h"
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

using DumpFields::Shown;
using DumpFields::ShownText;
using DumpFields::TextOf;
using engine::Json;

namespace {

Json Settings() {
    const SettingPanel* panel = SettingPanel::instance.Get();
    if (!panel) return Json();
    Json settings = Json::Object();
    settings.Set("shown", panel->IsShown());
    settings.Set("alpha", panel->canvasGroup ? panel->canvasGroup->alpha : 0.f);
    // A toggle that is missing reads as off, the same as one that is switched off.
    settings.Set("musicToggle", panel->musicToggle && panel->musicToggle->isOn());
    settings.Set("audioToggle", panel->audioToggle && panel->audioToggle->isOn());
    settings.Set("vibrationToggle", panel->VibrationToggle && panel->VibrationToggle->isOn());
    settings.Set("isShake", panel->isShake);
    const AudioManager* audio = AudioManager::Instance();
    settings.Set("canAudio", audio ? Json(audio->canAudio) : Json());
    // Null when either the manager or its music source is missing, so a real volume of 0 stays
    // distinct from having no source.
    settings.Set("musicVolume", audio && audio->musicAudioSource ? Json(audio->musicAudioSource->volume()) : Json());
    // The music group's level (the volume slider's), on top of the source's volume.
    settings.Set("musicLevel", engine::AudioMixer::LevelOf("Music"));
    // The slider is found by its scene path, not through a panel field: renaming or moving an
    // object on that path turns the value into null.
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
    out.Set("addHongBaoImg", Shown(hud->addHongBaoImg));
    // A banner scaled to 0 in y counts as hidden even if its object is active; at 0.5 the text is
    // reported.
    out.Set("bannerText", hud->banner && hud->banner->transform()->localScale().y > 0 ? ShownText(hud->bannerText) : Json());
    // TextOf from here on: these texts are reported even while their widgets are hidden.
    out.Set("w_MoneyTxt", TextOf(hud->w_MoneyTxt));
    out.Set("w_UserId", TextOf(hud->w_UserId));
    Json credited = Json::Object();
    credited.Set("obtainText", TextOf(manager->obtainText));
    credited.Set("currentText", TextOf(manager->currentText));
    credited.Set("obTtargetText", TextOf(manager->obTtargetText));
    out.Set("obtainTips", credited);
    out.Set("settings", Settings());
    return out;
}
