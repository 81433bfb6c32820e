#pragma once
// SdlAudio: sound through SDL2_mixer. Each playing voice has a mixer channel of its own (32 of
// them); its volume is the source's loudness. SDL_mixer has no pitch control, so a pitch other
// than 1 is made by resampling the clip (speed and pitch change together, like a tape), prepared
// once per clip and pitch. Clips are converted to the device's format when first played.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class SdlAudio : public IAudioDevice {
public:
    // Opens the sound device; `driver` picks SDL's audio driver ("dummy" in headless runs, empty
    // for SDL's own choice). Without a usable device it logs one warning and returns the silent
    // device instead.
    static std::unique_ptr<IAudioDevice> Open(const std::string& driver = "");
    ~SdlAudio() override;

    const char* name() const override { return "sdl"; }
    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;

    // Whether the voice is still on its channel (paused counts as sounding).
    bool IsSounding(int voice) const;

private:
    struct Chunk;
    SdlAudio(int frequency, uint16_t format, int channels);
    Chunk* Prepare(const AudioClip& clip, float pitch);
    int ChannelOf(int voice) const;

    int _frequency;
    uint16_t _format;
    int _channels;
    std::map<std::pair<uint64_t, int>, std::unique_ptr<Chunk>> _chunks;  // by clip id and pitch in 1/1000
    std::vector<int> _channelVoice;  // the voice each channel was last given
    int _nextVoice = 0;
    bool _warnedFull = false;
};

}  // namespace engine
