#pragma once
// Clips and WAV files of known shape for the audio tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace testclips {

// A silent mono 16-bit clip of `seconds` at `rate`.
inline std::shared_ptr<engine::AudioClip> Silence(double seconds, int rate = 8000) {
    engine::PcmData pcm;
    pcm.format = engine::SampleFormat::S16;
    pcm.channels = 1;
    pcm.frequency = rate;
    pcm.bytes.assign(static_cast<size_t>(seconds * rate) * 2, 0);
    return std::make_shared<engine::AudioClip>("silence", std::move(pcm));
}

// Little-endian pieces of a RIFF file, written by hand so malformed files can be made too.
struct Bytes {
    std::vector<uint8_t> data;
    Bytes& Tag(const char* four) {
        data.insert(data.end(), four, four + 4);
        return *this;
    }
    Bytes& U16(uint32_t v) {
        data.push_back(static_cast<uint8_t>(v));
        data.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    Bytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Bytes& Zeros(size_t n) {
        data.insert(data.end(), n, 0);
        return *this;
    }
    // A fmt chunk of the plain 16-byte form.
    Bytes& Format(uint16_t code, uint16_t channels, uint32_t rate, uint16_t bits) {
        const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
        return Tag("fmt ").U32(16).U16(code).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
    }
};

// RIFF header around `body` (the chunks after "WAVE").
inline std::vector<uint8_t> Riff(const Bytes& body) {
    Bytes file;
    file.Tag("RIFF").U32(static_cast<uint32_t>(4 + body.data.size())).Tag("WAVE");
    file.data.insert(file.data.end(), body.data.begin(), body.data.end());
    return file.data;
}

inline std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const auto dir = std::filesystem::temp_directory_path() / "pellix_audio_tests";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace testclips
