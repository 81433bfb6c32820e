#pragma once
// Audio: the sound output in use. The app chooses it at start-up; until then, and whenever none
// is given, sound goes to the silent device.
#include <cstdint>
#include <memory>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class Audio {
public:
    // nullptr selects the silent device. Voices started on the previous device end with it; the
    // sources keep playing on their clocks and sound again from their next Play.
    static void UseDevice(std::unique_ptr<IAudioDevice> device);
    static IAudioDevice& device();
    // Changes with every UseDevice, so a voice of an earlier device is never sent to a later one.
    static uint32_t deviceSerial();
};

}  // namespace engine
