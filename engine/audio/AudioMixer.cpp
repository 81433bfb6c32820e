/*
 * Keeps group levels in decibels and turns them into gains on request. Each mixer enters itself in
 * a shared list for as long as it lives, so the static LevelOf can find a group by name without
 * being handed a mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<AudioMixer*>& LiveMixers() {
    static std::vector<AudioMixer*> mixers;
    return mixers;
}

float ClampDecibels(float decibels) {
    // std::clamp would let NaN through, so it becomes silence here.
    if (std::isnan(decibels)) return AudioMixer::kSilentDecibels;
    return std::clamp(decibels, AudioMixer::kSilentDecibels, AudioMixer::kLoudestDecibels);
}

}  // namespace

AudioMixer::AudioMixer() { LiveMixers().push_back(this); }

AudioMixer::~AudioMixer() {
    auto& live = LiveMixers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void AudioMixer::AddGroup(const std::string& group, const std::string& exposedParameter, float decibels) {
    // Parameters are unique within a mixer, since SetFloat and GetFloat stop at the first match.
    if (FindParameter(exposedParameter)) {
        LogWarning("audio mixer: parameter ", exposedParameter, " is exposed already; group ", group, " not added");
        return;
    }
    _groups.push_back({group, exposedParameter, ClampDecibels(decibels)});
}

const AudioMixer::Group* AudioMixer::FindParameter(const std::string& parameter) const {
    for (const Group& g : _groups)
        if (g.parameter == parameter) return &g;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    for (Group& g : _groups)
        if (g.parameter == parameter) {
            g.decibels = ClampDecibels(decibels);
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    const Group* found = FindParameter(parameter);
    if (!found) return false;
    decibels = found->decibels;
    return true;
}

float AudioMixer::LevelOf(const std::string& group) {
    if (group.empty()) return 1;
    // When several mixers have a group of this name, the one constructed first decides.
    for (const AudioMixer* mixer : LiveMixers())
        for (const Group& g : mixer->_groups)
            if (g.name == group) return DecibelsToLevel(g.decibels);
    return 1;
}

float AudioMixer::DecibelsToLevel(float decibels) {
    // Written as a negation so that NaN gives silence too.
    if (!(decibels > kSilentDecibels)) return 0;
    // 20 dB is a factor of ten: -20 dB gives 0.1, 0 dB gives 1 and 20 dB gives 10.
    return std::pow(10.f, std::min(decibels, kLoudestDecibels) / 20);
}

}  // namespace engine
