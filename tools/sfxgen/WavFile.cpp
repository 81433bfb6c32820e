/*
 * Builds the whole file in memory, header first and then the samples, and hands it to the stream
 * in one write. The Put helpers split numbers by shifting, lowest byte first, so the output
 * doesn't depend on the host's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace sfxgen {
namespace {

void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WavFile::Write(const std::string& path, const Signal& signal) {
    const std::uint16_t channels = static_cast<std::uint16_t>(signal.Channels());
    // Bytes per frame, one 16-bit sample for each channel: stereo gives 4.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * 2);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(signal.Samples().size() * 2);

    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // This size leaves out the tag and itself, 8 of the 44 header bytes, hence 36.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // integer PCM
    PutU16(bytes, channels);
    PutU32(bytes, Signal::SAMPLE_RATE);
    PutU32(bytes, Signal::SAMPLE_RATE * blockAlign);
    PutU16(bytes, blockAlign);
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (float s : signal.Samples()) {
        // The clamp must come before the narrowing: 1.5 scales to 49151, which as 16 bits would
        // wrap to -16385.
        const long v = std::clamp(std::lround(s * 32767.0f), -32767L, 32767L);
        PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace sfxgen
