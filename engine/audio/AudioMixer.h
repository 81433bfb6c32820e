#pragma once
// AudioMixer: named groups of sources ("Music", "Fx") with a level each, set through an exposed
// parameter in decibels. 0 dB leaves a source as it is; -80 dB (or less, or minus infinity)
// silences the group; levels are kept within -80..20 dB. A source names its group in
// outputAudioMixerGroup; the level applies on top of the source's own volume. The mixer lives on
// a scene object, like the sources it serves.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioMixer : public Component {
public:
    static constexpr float kSilentDecibels = -80;
    static constexpr float kLoudestDecibels = 20;

    AudioMixer();
    ~AudioMixer() override;

    // Adds a group whose level is the exposed parameter `exposedParameter`.
    void AddGroup(const std::string& group, const std::string& exposedParameter, float decibels = 0);

    // False (nothing changes) when no group exposes that parameter.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

    // The gain (0 = silent, 1 = unchanged) of a group across the live mixers: 1 for no group or
    // a group no mixer has.
    static float LevelOf(const std::string& group);
    static float DecibelsToLevel(float decibels);

private:
    struct Group {
        std::string name;
        std::string parameter;
        float decibels;
    };
    const Group* FindParameter(const std::string& parameter) const;

    std::vector<Group> _groups;
};

}  // namespace engine
