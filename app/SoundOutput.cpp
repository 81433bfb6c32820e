/*
 * Picks the sound device by one flag and hands its ownership to the caller.
 */
#include "app/SoundOutput.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/sdl/SdlAudio.h"

std::unique_ptr<engine::IAudioDevice> OpenSoundOutput(bool headless) {
    if (headless) return std::make_unique<engine::NullAudioDevice>();
    return engine::SdlAudio::Open();
}
