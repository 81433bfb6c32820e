/*
 * Plays the music as an endless chain of songs and the effects on one source. Start brings the
 * stored levels to the mixer, starts the first song and leaves WatchSongEnd running. That routine
 * polls for the end of the song and waits out a fade, which itself picks the next song through
 * PlayNextSong, and that starts the fade in. The _paused flag, set by SetPaused, holds a running
 * fade and turns effects away.
 */
#include "game/shell/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/StaticUtilities.h"

using StaticTools::StaticUtilities;

namespace {
// The settings panel's switches, stored as texts: "true" means switched on, the feature off.
bool MusicSilenced() { return engine::Prefs::GetString("MusicToggle") == "true"; }
bool EffectsSilenced() { return engine::Prefs::GetString("AudioToggle") == "true"; }
}  // namespace

void AudioManager::Awake() {
    if (!InitializeInstance()) return;
    if (!musicAudioSource) musicAudioSource = Extensions::GetOrAddComponent<engine::AudioSource>(gameObject());
    if (!fxAudioSource) fxAudioSource = Extensions::GetOrAddComponent<engine::AudioSource>(gameObject());
}

void AudioManager::Start() {
    for (const std::string& parameter : {musicVolumeParameter, fxVolumeParameter}) {
        // The mixer holds decibels, the store a linear level: the mixer's value is the default only
        // once turned into a level (read as a level, its 0 dB would silence the first start).
        float decibels = 0;
        // With no mixer, or a parameter the mixer does not have, the default level is 0.5.
        const float fallback = mixer && mixer->GetFloat(parameter, decibels) ? engine::AudioMixer::DecibelsToLevel(decibels) : 0.5f;
        const float level = StoredLevel(parameter, fallback);
        SetVolume(parameter, StaticUtilities::GetLogValueForMixer(level));
    }
    PlayNextSong();
    StartCoroutine(WatchSongEnd());
}

float AudioManager::StoredLevel(const std::string& key, float def) {
    const float stored = engine::Prefs::GetFloat(key, def);
    // NaN is tested first because std::clamp would pass it through. A stored 1.7 becomes 1 and
    // -0.2 becomes 0.
    const float level = std::isnan(stored) ? def : std::clamp(stored, 0.f, 1.f);
    // NaN compares unequal to every number, so this one test also reports a stored value that is
    // no number.
    if (level != stored) engine::LogWarning("AudioManager: stored level ", key, " ", stored, " is outside 0..1; using ", level);
    return level;
}

void AudioManager::SetVolume(const std::string& volumeParameter, float value) {
    if (mixer) mixer->SetFloat(volumeParameter, value);
}

void AudioManager::PlayNextSong() {
    const Sound* song = audioData ? audioData->GetRandomMusicSound() : nullptr;
    if (!song || !musicAudioSource) return;
    musicAudioSource->SetClip(song->clip);
    musicAudioSource->loop = song->loop;
    musicAudioSource->SetPitch(song->pitch);
    musicAudioSource->Play();
    // Fade takes the volume it finds here as its target, so with the music switched off it runs
    // from 0 to 0 and the song stays silent.
    if (MusicSilenced()) musicAudioSource->SetVolume(0);
    StartCoroutine(Fade(FadeType::FadeIn));
}

engine::Routine AudioManager::Fade(FadeType type) {
    if (fadeDuration <= 0 || !musicAudioSource || !musicAudioSource->clip()) co_return;
    const float length = musicAudioSource->clip()->length();
    const bool in = type == FadeType::FadeIn;
    const float from = in ? 0.f : length - fadeDuration;
    const float startVolume = in ? 0.f : musicAudioSource->volume();
    const float endVolume = in ? musicAudioSource->volume() : 0.f;
    float progress = 0;
    // A paused song keeps its fade where it stood.
    while (progress < 1 && (musicAudioSource->isPlaying() || _paused)) {
        // Progress follows the playback position, not frame time. For a 60 s song with a
        // fadeDuration of 0.1, the fade out starts from 59.9, so at 59.95 progress is 0.5 and the
        // volume is half of startVolume.
        progress = engine::Mathf::Clamp01((musicAudioSource->time() - from) / fadeDuration);
        musicAudioSource->SetVolume(startVolume + (endVolume - startVolume) * progress);
        co_await engine::NextFrame{};
    }
    if (!MusicSilenced()) musicAudioSource->SetVolume(MUSIC_VOLUME);
    // The volume is back at its normal level by now, so the next song's fade in has a target other
    // than 0 unless the music is switched off.
    if (!in) PlayNextSong();
}

engine::Routine AudioManager::WatchSongEnd() {
    for (;;) {
        if (musicAudioSource && musicAudioSource->isPlaying() && musicAudioSource->clip() &&
            musicAudioSource->clip()->length() - musicAudioSource->time() <= fadeDuration) {
            engine::Routine fade = Fade(FadeType::FadeOut);
            // Waiting here keeps it to one fade out per song end; otherwise every frame within the
            // last fadeDuration seconds would start another.
            co_await std::move(fade);
        }
        co_await engine::NextFrame{};
    }
}

void AudioManager::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    for (engine::AudioSource* source : {musicAudioSource, fxAudioSource}) {
        if (!source) continue;
        if (paused) source->Pause();
        else source->UnPause();
    }
}

void AudioManager::PlayFxSound(AudioFxTypes fxType) {
    if (EffectsSilenced() || _paused) return;
    const Sound* sound = audioData ? audioData->GetFxSound(fxType) : nullptr;
    if (!sound || !fxAudioSource) return;
    // All effects share this source, so a new effect takes the place of the one before it.
    fxAudioSource->SetClip(sound->clip);
    fxAudioSource->loop = sound->loop;
    fxAudioSource->SetVolume(sound->volume);
    fxAudioSource->SetPitch(sound->pitch);
    fxAudioSource->Play();
}
