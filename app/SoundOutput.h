#pragma once
// SoundOutput: the sound device a run plays through. A window opens the system's sound; a headless
// run plays silently and opens no device at all, so it starts no mixing thread beside the game (a
// forecast or a test farm runs many headless games at once). The sources' clocks run the same
// either way, so a headless game plays exactly as a windowed one.
#include <memory>

#include "engine/audio/IAudioDevice.h"

std::unique_ptr<engine::IAudioDevice> OpenSoundOutput(bool headless);
