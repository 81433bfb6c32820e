#pragma once
// AudioManager: the background music and the sound effects, for the whole run. Music is a
// shuffled playlist (never the same song twice in a row), each song faded in at its start and
// out at its end before the next begins. Effects are looked up by kind and played on one
// effects channel. The music and effects groups of the mixer take their levels from the stored
// volumes when the manager starts. The settings panel's stored switches silence the music
// ("MusicToggle") and keep effects from playing ("AudioToggle").
#include <memory>
#include <string>

#include "game/foundation/SingletonBehaviourPersistentGeneric.h"
#include "game/shell/AudioData.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

class AudioManager : public SingletonBehaviourPersistentGeneric<AudioManager> {
public:
    enum class FadeType { FadeIn = 0, FadeOut = 1 };

    static constexpr float MUSIC_VOLUME = 0.2f;

    std::shared_ptr<AudioData> audioData;
    engine::AudioMixer* mixer = nullptr;
    engine::AudioSource* musicAudioSource = nullptr;
    engine::AudioSource* fxAudioSource = nullptr;
    bool canAudio = true;
    // The mixer's level parameters, also the keys of the stored levels: they stay as they are.
    static constexpr const char* MUSIC_VOLUME_PARAMETER = "MusicVolume";
    static constexpr const char* FX_VOLUME_PARAMETER = "FxVolume";
    std::string musicVolumeParameter = MUSIC_VOLUME_PARAMETER;
    std::string fxVolumeParameter = FX_VOLUME_PARAMETER;
    float fadeDuration = 0.1f;

    void Awake() override;
    void Start() override;

    // Effects asked for while paused are not played.
    void PlayFxSound(AudioFxTypes fxType);
    // The game's pause: the music and the effect in progress stop where they are and go on from
    // there when it is lifted.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetVolume(const std::string& volumeParameter, float value);
    // A stored linear level (0..1) under `key`, or `def` when none is stored: a stored value
    // outside 0..1 is brought to the nearer end and one that is no number reads as `def`, with a
    // warning, so a damaged store can neither deafen the player nor hide a level the slider
    // cannot show.
    static float StoredLevel(const std::string& key, float def);

private:
    void PlayNextSong();
    engine::Routine Fade(FadeType type);
    engine::Routine WatchSongEnd();

    bool _paused = false;
};
