/*
 * Links a slider to a mixer level: linear in the slider and the store, decibels in the mixer.
 */
#include "game/shell/VolumeSlider.h"

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/foundation/StaticUtilities.h"
#include "game/shell/AudioManager.h"

void VolumeSlider::OnEnable() {
    // Set without notifying, so showing the stored level does not call SetLevel.
    if (slider) slider->SetValueWithoutNotify(AudioManager::StoredLevel(volumeParameter, DEFAULT_LEVEL));
}

void VolumeSlider::SetLevel(float sliderValue) {
    _volume = StaticTools::StaticUtilities::GetLogValueForMixer(sliderValue);
    if (AudioManager* audio = AudioManager::Instance()) audio->SetVolume(volumeParameter, _volume);
}

void VolumeSlider::OnDisable() {
    // AudioManager reads this key at its next start.
    if (slider) engine::Prefs::SetFloat(volumeParameter, slider->value());
}
