#pragma once
// NullAudioDevice: the silent device of headless runs and tests. Nothing sounds; the sources'
// clocks run exactly as with a real device.
#include "engine/audio/IAudioDevice.h"

namespace engine {

class NullAudioDevice : public IAudioDevice {
public:
    const char* name() const override { return "null"; }
    int Play(const AudioClip&, float, float, bool) override { return kNoVoice; }
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
};

}  // namespace engine
