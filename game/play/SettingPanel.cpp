/*
 * Connects the switches and buttons to the audio manager, the vibration gate, the game manager and
 * the stored preferences. Awake reads the stored strings, Start copies them into the toggles and
 * ends with JudgeState, and from then on the toggles hold the truth. Later flips go through the
 * Change methods, which apply and store one switch at a time. Music and effects act directly on
 * the audio manager, while vibration is only a flag here that others read through a callback.
 */
#include "game/play/SettingPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/Yielders.h"
#include "game/host/BrevantUtility.h"
#include "game/play/BallItemControl.h"
#include "game/play/GameManager.h"
#include "game/shell/AudioManager.h"

using engine::Prefs;

namespace {
// Start tests for exactly "true", so this spelling and that test must change together. Any other
// stored text reads as switch off, feature on.
const char* Stored(bool on) { return on ? "true" : "false"; }

engine::AudioSource* Music() {
    AudioManager* audio = AudioManager::Instance();
    return audio ? audio->musicAudioSource : nullptr;
}

// Music back on plays at the audio manager's own level (the switch never turns it up louder).
void SetMusicVolume(bool silenced) {
    if (engine::AudioSource* music = Music()) music->SetVolume(silenced ? 0.f : AudioManager::MUSIC_VOLUME);
}

void SetCanAudio(bool can) {
    if (AudioManager* audio = AudioManager::Instance()) audio->canAudio = can;
}
}  // namespace

void SettingPanel::Awake() {
    instance = this;
    // The callback captures nothing and looks the panel up on each call, so it does not depend on
    // this object. Without a panel it answers false: vibration is not held.
    BrevantUtility::shakeHeld = [] {
        const SettingPanel* settings = instance.Get();
        return settings && !settings->isShake;
    };
    musicState = Prefs::GetString("MusicToggle");
    audioState = Prefs::GetString("AudioToggle");
    shakeState = Prefs::GetString("ShakeToggle");
}

void SettingPanel::Start() {
    // The stored states first, before any handler listens.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(musicState == "true");
    if (audioToggle) audioToggle->SetIsOnWithoutNotify(audioState == "true");
    if (VibrationToggle) VibrationToggle->SetIsOnWithoutNotify(shakeState == "true");

    if (VibrationToggle) VibrationToggle->onValueChanged.Subscribe([this](bool on) { ChangeShake(on); });
    if (closeBtn) closeBtn->onClick.Subscribe([this] { ColsePanel(); });
    if (userBtn) userBtn->onClick.Subscribe([this] { engine::Application::OpenURL(userAgreementUrl); });
    if (privacyBtn) privacyBtn->onClick.Subscribe([this] { engine::Application::OpenURL(privacyPolicyUrl); });
    if (musicToggle) musicToggle->onValueChanged.Subscribe([this](bool on) { ChangeMusic(on); });
    if (audioToggle) audioToggle->onValueChanged.Subscribe([this](bool on) { ChangeAudio(on); });
    if (exitBtn) exitBtn->onClick.Subscribe([this] { Exit(); });
    // Comes last because it reads the toggles, not the stored strings. A stored text other than
    // "true" is thereby written back as "false".
    JudgeState();
}

void SettingPanel::JudgeState() {
    // A missing toggle counts as not on: its feature is enabled and "false" is stored. The same
    // holds for the other two switches.
    const bool effectsOff = audioToggle && audioToggle->isOn();
    SetCanAudio(!effectsOff);
    Prefs::SetString("AudioToggle", Stored(effectsOff));

    const bool musicOff = musicToggle && musicToggle->isOn();
    SetMusicVolume(musicOff);
    Prefs::SetString("MusicToggle", Stored(musicOff));
    if (musicOff) StartCoroutine(SilenceMusicLater());

    const bool shakeOff = VibrationToggle && VibrationToggle->isOn();
    isShake = !shakeOff;
    Prefs::SetString("ShakeToggle", Stored(shakeOff));
    // HoldShake clears the flag set just above and sets it again after the hold. It must not start
    // with the switch on, because its last step turns vibration on.
    if (!shakeOff) StartCoroutine(HoldShake());
}

// Once the first song's fade-in has run, the music is silenced again.
engine::Routine SettingPanel::SilenceMusicLater() {
    co_await Yielders::WaitForSeconds(MUSIC_RESILENCE_SECONDS);
    SetMusicVolume(true);
}

// No vibration in the panel's first seconds.
engine::Routine SettingPanel::HoldShake() {
    isShake = false;
    co_await Yielders::WaitForSeconds(SHAKE_HOLD_SECONDS);
    isShake = true;
}

void SettingPanel::ChangeMusic(bool isOn) {
    SetMusicVolume(isOn);
    Prefs::SetString("MusicToggle", Stored(isOn));
}

void SettingPanel::ChangeAudio(bool isOn) {
    SetCanAudio(!isOn);
    Prefs::SetString("AudioToggle", Stored(isOn));
}

void SettingPanel::ChangeShake(bool isOn) {
    isShake = !isOn;
    Prefs::SetString("ShakeToggle", Stored(isOn));
}

// The comparison is exact, so the panel stops counting as shown as soon as the fade takes alpha
// below 1, well before it has gone.
bool SettingPanel::IsShown() const { return canvasGroup && canvasGroup->alpha == 1; }

void SettingPanel::ColsePanel() {
    // Input comes back at once, not when the half-second fade ends.
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = true;
    if (engine::CanvasGroup* group = canvasGroup) {
        // Both lambdas keep a raw pointer to the group, so the tween is tied to that group through
        // SetTarget.
        engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0, FADE_SECONDS)
            .SetEase(animationCurve)
            .SetTarget(group);
    }
    if (hidePos) engine::Tweens::DOMove(transform(), hidePos->position(), FADE_SECONDS).SetEase(engine::Ease::InQuad);
}

void SettingPanel::Exit() {
    // Both saves must come before Quit; either is skipped when its object is absent.
    if (GameManager* manager = GameManager::Instance()) manager->SaveBallToLocal();
    if (BallItemControl* field = BallItemControl::instance.Get()) field->SetValueJson();
    engine::Application::Quit();
}
