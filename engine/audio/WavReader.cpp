/*
 * Loads the whole file into memory, checks the RIFF/WAVE header, then walks the chunks up to the
 * first data chunk. The format chunk has to come before it, because its fields decide how the
 * sound bytes are checked and cut. `out` is written only after the last check has passed, so a
 * failed read leaves it as it was and fills `error` instead.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr size_t kMaxFileBytes = size_t{512} << 20;  // far beyond any clip of the game

// Built byte by byte, so neither the host's byte order nor alignment matters: bytes 0x44 0xAC give
// 0xAC44, which is 44100.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

bool FormatOf(uint16_t code, uint16_t bits, SampleFormat& out) {
    if (code == kFormatPcm && bits == 8) out = SampleFormat::U8;
    else if (code == kFormatPcm && bits == 16) out = SampleFormat::S16;
    else if (code == kFormatPcm && bits == 32) out = SampleFormat::S32;
    else if (code == kFormatFloat && bits == 32) out = SampleFormat::F32;
    else return false;
    return true;
}

}  // namespace

bool WavReader::Read(const std::string& path, PcmData& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    file.seekg(0, std::ios::end);
    // tellg gives -1 on failure; the max turns that into 0, which the header check refuses, where
    // a plain cast would give a huge size.
    const auto size = static_cast<size_t>(std::max<std::streamoff>(0, file.tellg()));
    if (size > kMaxFileBytes) {
        error = "file too large";
        return false;
    }
    file.seekg(0);
    std::vector<uint8_t> bytes(size);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }

    bool haveFormat = false;
    uint16_t code = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t frequency = 0;
    size_t at = 12;
    // A chunk header takes 8 bytes. Requiring all of them keeps `size - body` below from wrapping
    // under zero.
    while (at + 8 <= size) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t body = at + 8;
        const size_t length = std::min<size_t>(U32(chunk + 4), size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) {
                error = "format chunk too short";
                return false;
            }
            const uint8_t* f = bytes.data() + body;
            code = U16(f);
            channels = U16(f + 2);
            frequency = U32(f + 4);
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            // The tag is the first two bytes of the sub-format at offset 24, hence the 26 bytes
            // required.
            if (code == kFormatExtensible && length >= 26) code = U16(f + 24);  // the sub-format's tag
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "sound data before its format";
                return false;
            }
            SampleFormat format;
            if (!FormatOf(code, bits, format)) {
                error = "unsupported sample format (tag " + std::to_string(code) + ", " + std::to_string(bits) + " bits)";
                return false;
            }
            // 16-bit stereo must have a blockAlign of 2 * (16 / 8) = 4. The test also rules out a
            // blockAlign of 0, by which the next step would divide.
            if (channels < 1 || channels > 8 || frequency < 1 || frequency > 384000 ||
                blockAlign != channels * (bits / 8)) {
                error = "inconsistent format";
                return false;
            }
            out.format = format;
            out.channels = channels;
            out.frequency = static_cast<int>(frequency);
            // With a blockAlign of 4, a length of 1003 leaves a remainder of 3 and keeps 1000
            // bytes.
            const size_t whole = length - length % blockAlign;
            out.bytes.assign(bytes.begin() + static_cast<long>(body), bytes.begin() + static_cast<long>(body + whole));
            return true;
        }
        at = body + length + (length & 1);  // chunks are padded to an even size
    }
    error = haveFormat ? "no sound data" : "no format chunk";
    return false;
}

}  // namespace engine
