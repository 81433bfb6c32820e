/*
 * Keeps the one output device together with a serial that goes up at each exchange, so that a
 * voice can be matched to the device that started it.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

struct Output {
    std::unique_ptr<IAudioDevice> device = std::make_unique<NullAudioDevice>();
    uint32_t serial = 1;
};

Output& Current() {
    // Built on first use, so a device exists even before UseDevice.
    static Output output;
    return output;
}

}  // namespace

void Audio::UseDevice(std::unique_ptr<IAudioDevice> device) {
    Output& out = Current();
    out.device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    ++out.serial;
}

IAudioDevice& Audio::device() { return *Current().device; }

uint32_t Audio::deviceSerial() { return Current().serial; }

}  // namespace engine
