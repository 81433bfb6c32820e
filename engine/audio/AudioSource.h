#pragma once
// AudioSource: plays one clip at a time, plus any number of one-shot clips over it. The source
// keeps its own playback clock on unscaled frame time (times pitch), so `time` and `isPlaying`
// read the same with every device: a clip that is not looping stops at its end (isPlaying false,
// time back to 0); a looping clip wraps. The sound heard is volume × the mixer group's level,
// silenced by mute. Disabling the source or its object stops it, as does changing its clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {

class AudioClip;

class AudioSource : public MonoBehaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return _pitch; }
    // Clamped to 0.01..3; it is taken when playback starts and holds until the next Play.
    void SetPitch(float pitch);
    bool loop = false;
    bool mute = false;
    std::string outputAudioMixerGroup;  // the mixer group whose level applies; empty: none

    // Plays the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is playing; it leaves clip, time and isPlaying alone and
    // ends with Stop.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    bool isPlaying() const { return _playing && !_paused; }
    float time() const { return _time; }

    void Update() override;
    void OnDisable() override;

private:
    struct Voice {
        int handle = -1;
        uint32_t device = 0;
        float sentVolume = -1;
    };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        float remaining;  // seconds of frame time
        int64_t startFrame;
        Voice voice;
    };

    float Loudness(float scale) const;
    Voice StartVoice(const AudioClip& clip, float scale, float pitch, bool looping) const;
    static void SendVolume(Voice& voice, float volume);
    static void SetPaused(Voice& voice, bool paused);
    static void End(Voice& voice);
    void StopOneShots();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _playing = false;
    bool _paused = false;
    float _time = 0;
    float _playPitch = 1;
    int64_t _playFrame = -1;
    bool _voiceLoops = false;
    Voice _voice;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
