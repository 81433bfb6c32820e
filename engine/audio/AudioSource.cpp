/*
 * Plays one main clip and any number of overlapping one-shots, keeping its own clock for each
 * beside the device's voices. Play and PlayOneShot start voices; Update then advances the clocks,
 * ends or restarts what has run out and sends changed volumes. The clocks, not the device, decide
 * when a sound is over, so playback runs the same on a silent or exchanged device. Each voice
 * carries the serial of its device, which is checked before any call on it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Above zero because PlayOneShot divides by the pitch.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3;
}  // namespace

AudioSource::~AudioSource() {
    End(_voice);
    StopOneShots();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback running; a different one stops everything,
    // one-shots included.
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.f, 1.f); }

void AudioSource::SetPitch(float pitch) { _pitch = std::isnan(pitch) ? 1 : std::clamp(pitch, kMinPitch, kMaxPitch); }

void AudioSource::Play() {
    if (!_clip) {
        LogWarning("AudioSource on ", name(), ": no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        LogWarning("AudioSource on ", name(), ": cannot play while disabled");
        return;
    }
    // A second Play restarts the clip from the top, so the old voice must end before its handle is
    // overwritten.
    End(_voice);
    _playing = true;
    _paused = false;
    _time = 0;
    // The pitch is fixed for this playback so that the clock and the voice stay in step; SetPitch
    // takes effect at the next Play.
    _playPitch = _pitch;
    _playFrame = Time::frameCount();
    // Remembers what the device was told, as `loop` may change while the clip plays.
    _voiceLoops = loop;
    _voice = StartVoice(*_clip, 1, _playPitch, _voiceLoops);
}

void AudioSource::Stop() {
    End(_voice);
    StopOneShots();
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::Pause() {
    if (_paused) return;
    _paused = true;
    SetPaused(_voice, true);
    for (OneShot& shot : _oneShots) SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    SetPaused(_voice, false);
    for (OneShot& shot : _oneShots) SetPaused(shot.voice, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        LogWarning("AudioSource on ", name(), ": PlayOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        LogWarning("AudioSource on ", name(), ": cannot play while disabled");
        return;
    }
    // The scale may exceed 1, as Loudness limits only the product: volume 0.5 with scale 1.5 plays
    // at 0.75 in an ungrouped source.
    const float scale = std::isnan(volumeScale) ? 0 : std::max(0.f, volumeScale);
    Voice voice = StartVoice(*clip, scale, _pitch, false);
    // Real seconds, not clip seconds: a 2 s clip at pitch 0.5 lasts 4 s. It is read before the
    // clip is moved into the list.
    const float remaining = clip->length() / _pitch;
    _oneShots.push_back({std::move(clip), scale, remaining, Time::frameCount(), voice});
}

void AudioSource::Update() {
    // While paused, neither clocks nor volumes move on; a volume changed meanwhile is sent by the
    // first Update after UnPause.
    if (_paused) return;
    // Unscaled time, so slowing or stopping the game's time does not shift the clocks away from
    // the sound.
    const float dt = Time::unscaledDeltaTime();
    const int64_t frame = Time::frameCount();
    // Playback started this frame began after the frame's time was measured: it runs from the next.
    if (_playing && _playFrame != frame) {
        _time += dt * _playPitch;
        const float length = _clip->length();
        if (_time >= length) {
            // An empty clip ends even when looping, which also keeps a zero length out of fmod.
            if (loop && length > 0) {
                // Keeps the overshoot: 2.1 s into a 2 s clip becomes 0.1 s.
                _time = std::fmod(_time, length);
                // A voice started without looping has ended by now; it plays again from the top.
                if (!_voiceLoops) {
                    End(_voice);
                    _voiceLoops = true;
                    _voice = StartVoice(*_clip, 1, _playPitch, true);
                }
            } else {
                End(_voice);
                _playing = false;
                _time = 0;
            }
        }
    }
    for (OneShot& shot : _oneShots)
        if (shot.startFrame != frame) shot.remaining -= dt;
    // Voices are ended before their entries go, since the handle is lost with the entry.
    std::erase_if(_oneShots, [](OneShot& shot) {
        if (shot.remaining > 0) return false;
        End(shot.voice);
        return true;
    });

    // Sent after the clocks, so sounds that ended this frame get no volume. Changes to mute,
    // volume and group level reach running voices here.
    if (_playing) SendVolume(_voice, Loudness(1));
    for (OneShot& shot : _oneShots) SendVolume(shot.voice, Loudness(shot.volumeScale));
}

void AudioSource::OnDisable() { Stop(); }

float AudioSource::Loudness(float scale) const {
    if (mute) return 0;
    return std::clamp(_volume * scale * AudioMixer::LevelOf(outputAudioMixerGroup), 0.f, 1.f);
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& clip, float scale, float pitch, bool looping) const {
    const float volume = Loudness(scale);
    return {Audio::device().Play(clip, volume, pitch, looping), Audio::deviceSerial(), volume};
}

// Voice calls go only to the device that started the voice.
void AudioSource::SendVolume(Voice& voice, float volume) {
    if (voice.handle == IAudioDevice::kNoVoice || voice.device != Audio::deviceSerial()) return;
    // Loudness is worked out every frame, but the device is called only when it differs from the
    // last value sent.
    if (voice.sentVolume == volume) return;
    voice.sentVolume = volume;
    Audio::device().SetVolume(voice.handle, volume);
}

void AudioSource::SetPaused(Voice& voice, bool paused) {
    if (voice.handle == IAudioDevice::kNoVoice || voice.device != Audio::deviceSerial()) return;
    Audio::device().SetPaused(voice.handle, paused);
}

void AudioSource::End(Voice& voice) {
    // A voice of an earlier device is only forgotten: its handle could belong to another sound on
    // the present one.
    if (voice.handle != IAudioDevice::kNoVoice && voice.device == Audio::deviceSerial())
        Audio::device().Stop(voice.handle);
    voice = Voice{};
}

void AudioSource::StopOneShots() {
    for (OneShot& shot : _oneShots) End(shot.voice);
    _oneShots.clear();
}

}  // namespace engine
