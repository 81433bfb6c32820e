#pragma once
// IAudioDevice: where sources send their sound. A device only makes sound: the sources keep
// their own playback clock (position, end, looping) from the frame time, so the game sees the
// same state whichever device is in use, the silent one included.
namespace engine {

class AudioClip;

class IAudioDevice {
public:
    static constexpr int kNoVoice = -1;

    virtual ~IAudioDevice() = default;
    virtual const char* name() const = 0;

    // Starts the clip from its beginning on a voice of its own; kNoVoice when nothing sounds.
    // `volume` is 0..1; `pitch` scales speed and pitch together.
    virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    // Voice calls ignore a voice that has ended or was never started.
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace engine
