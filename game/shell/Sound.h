#pragma once
// One clip of the audio data with how it is played.
#include <memory>

#include "game/shell/AudioFxTypes.h"

namespace engine {
class AudioClip;
}

struct Sound {
    AudioFxTypes type = AudioFxTypes::Click;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;  // effects only
    float pitch = 1;
    bool loop = false;
};
