#pragma once
// SettingPanel: the in-game settings. Three switches, each on meaning its feature is off: music
// silenced, sound effects silenced, vibration off; stored as "true"/"false" under "MusicToggle",
// "AudioToggle" and "ShakeToggle" and applied at once. Two buttons open the user agreement and
// the privacy policy in the system browser (only http, https and file addresses are opened), the
// exit button saves the field and quits, the close button sends the panel away.
//
// The panel stays active: it is shown by fading its group in at the HUD's place (the HUD's
// OpenSettingpanel) and hidden by fading it out on its way to `hidePos` (ColsePanel). Vibration
// is requested only while `isShake` is set, which it is not in the panel's first two seconds.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Button;
class CanvasGroup;
class Toggle;
}  // namespace engine

class SettingPanel : public engine::MonoBehaviour {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SHAKE_HOLD_SECONDS = 2;
    static constexpr float MUSIC_RESILENCE_SECONDS = 0.1f;

    static inline engine::Ref<SettingPanel> instance;

    engine::Transform* hidePos = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* exitBtn = nullptr;
    engine::Button* userBtn = nullptr;
    engine::Button* privacyBtn = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* audioToggle = nullptr;
    engine::Toggle* VibrationToggle = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;  // the panel's fade group
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;

    bool isShake = true;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::string musicState, audioState, shakeState;  // the stored switches as read at creation

    void Awake() override;
    void Start() override;

    // Fades the panel out towards hidePos and gives the drop input back.
    void ColsePanel();
    void ChangeMusic(bool isOn);
    void ChangeAudio(bool isOn);
    void ChangeShake(bool isOn);
    // Applies and stores all three switches.
    void JudgeState();
    // Fully shown: the back key closes it.
    bool IsShown() const;

private:
    engine::Routine SilenceMusicLater();
    engine::Routine HoldShake();
    void Exit();
};
