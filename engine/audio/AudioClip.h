#pragma once
// AudioClip: a sound held in memory, shared by every source that plays it. Clips are read from
// WAV files or (named .ogg) Ogg Vorbis ones, decoded whole; a file that cannot be read gives no
// clip and one warning naming it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

class AudioClip {
public:
    // nullptr (with a warning) when the file is missing or unusable. The name is the file's stem.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    AudioClip(std::string name, PcmData pcm);

    const std::string& name() const { return _name; }
    float length() const;  // seconds
    int frequency() const { return _pcm.frequency; }
    int channels() const { return _pcm.channels; }
    int64_t samples() const { return _pcm.frames(); }  // frames, per channel
    const PcmData& pcm() const { return _pcm; }
    // Unique for the run: devices key what they prepare from a clip by it.
    uint64_t id() const { return _id; }

private:
    std::string _name;
    PcmData _pcm;
    uint64_t _id;
};

}  // namespace engine
