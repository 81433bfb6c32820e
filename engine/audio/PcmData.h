#pragma once
// PcmData: decoded sound as interleaved little-endian samples, the way a WAV file holds them.
#include <cstdint>
#include <vector>

namespace engine {

enum class SampleFormat { U8, S16, S32, F32 };

struct PcmData {
    SampleFormat format = SampleFormat::S16;
    int channels = 1;
    int frequency = 44100;  // frames per second
    std::vector<uint8_t> bytes;

    int bytesPerFrame() const {
        const int bytesPerSample = format == SampleFormat::U8 ? 1 : format == SampleFormat::S16 ? 2 : 4;
        return bytesPerSample * channels;
    }
    int64_t frames() const {
        const int frame = bytesPerFrame();
        return frame > 0 ? static_cast<int64_t>(bytes.size()) / frame : 0;
    }
};

}  // namespace engine
