#include "engine/audio/OggReader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

// The decoder is the single-file public-domain one the distribution ships; it is compiled here,
// in this one translation unit, with its own warnings left to it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace {
constexpr size_t kMaxFileBytes = size_t{64} << 20;     // far beyond any compressed clip of the game
constexpr int64_t kMaxFrames = int64_t{48000} * 600;  // ten minutes at 48 kHz
}  // namespace

bool OggReader::Read(const std::string& path, PcmData& out, std::string& error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    const auto size = static_cast<size_t>(std::max<std::streamoff>(0, file.tellg()));
    if (size > kMaxFileBytes) {
        error = "file too large";
        return false;
    }
    file.seekg(0);
    std::vector<unsigned char> bytes(size);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (size < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) {
        error = "not an Ogg file";
        return false;
    }

    int status = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(size), &status, nullptr);
    if (!vorbis) {
        error = "not a usable Vorbis stream (decoder error " + std::to_string(status) + ")";
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels < 1 || info.channels > 8 || info.sample_rate < 1 || info.sample_rate > 384000) {
        stb_vorbis_close(vorbis);
        error = "inconsistent format";
        return false;
    }
    // Decoded in blocks into the clip's bytes; the length the stream's last page gives only sizes
    // the buffer, which grows with what the decoder actually gives.
    const int channels = info.channels;
    std::vector<uint8_t> pcm;
    const unsigned hint = stb_vorbis_stream_length_in_samples(vorbis);
    if (hint > 0 && hint <= kMaxFrames) pcm.reserve(size_t{hint} * static_cast<size_t>(channels) * 2);
    constexpr int kBlockFrames = 4096;
    std::vector<short> block(static_cast<size_t>(kBlockFrames) * static_cast<size_t>(channels));
    int64_t frames = 0;
    for (;;) {
        const int got = stb_vorbis_get_samples_short_interleaved(vorbis, channels, block.data(),
                                                                  static_cast<int>(block.size()));
        if (got <= 0) break;
        frames += got;
        if (frames > kMaxFrames) {
            stb_vorbis_close(vorbis);
            error = "clip too long";
            return false;
        }
        const auto* from = reinterpret_cast<const uint8_t*>(block.data());
        pcm.insert(pcm.end(), from, from + static_cast<size_t>(got) * static_cast<size_t>(channels) * 2);
    }
    const int failure = stb_vorbis_get_error(vorbis);
    stb_vorbis_close(vorbis);
    if (frames == 0) {
        error = "no sound data (decoder error " + std::to_string(failure) + ")";
        return false;
    }
    out.format = SampleFormat::S16;
    out.channels = channels;
    out.frequency = static_cast<int>(info.sample_rate);
    out.bytes = std::move(pcm);
    return true;
}

}  // namespace engine
