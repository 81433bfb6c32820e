/*
 * Turns a sound file into a shared clip: Load picks a decoder by extension, and the constructor
 * takes over the decoded samples and stamps the clip with the next id.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <utility>

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    PcmData pcm;
    std::string error;
    // The match is exact and case-sensitive: "a.ogg" goes to the Ogg reader, while "a.OGG" and
    // everything else go to the WAV reader.
    const bool ogg = std::filesystem::path(path).extension() == ".ogg";
    if (!(ogg ? OggReader::Read(path, pcm, error) : WavReader::Read(path, pcm, error))) {
        LogWarning("audio clip ", path, " not loaded: ", error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), std::move(pcm));
}

AudioClip::AudioClip(std::string name, PcmData pcm) : _name(std::move(name)), _pcm(std::move(pcm)), _id(g_nextId++) {}

float AudioClip::length() const {
    // Guards the division; 66150 frames at 44100 per second give 1.5.
    if (_pcm.frequency <= 0) return 0;
    return static_cast<float>(static_cast<double>(_pcm.frames()) / _pcm.frequency);
}

}  // namespace engine
