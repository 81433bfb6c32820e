// The sound files that sfxgen writes at build time: each one must be a WAV file the mixer can
// open (16-bit PCM at 44100 Hz), of the length the game expects, audible, never clipped, and
// without a click at either end. Songs must not fall silent part-way through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Wav {
    std::string error;  // empty when the file parsed
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    std::vector<std::int16_t> samples;

    double Seconds() const { return channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0; }
};

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
bool Tag(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

Wav Failed(std::string why) {
    Wav wav;
    wav.error = std::move(why);
    return wav;
}

// Walks the RIFF chunks rather than assuming a fixed header, so a malformed size is caught.
Wav ReadWav(const std::string& path) {
    Wav wav;
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failed("cannot open " + path);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return Failed("not a RIFF/WAVE file");
    if (U32(b, 4) + 8 != b.size()) return Failed("RIFF size does not match the file size");
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = U32(b, at + 4);
        if (at + 8 + size > b.size()) return Failed("chunk runs past the end of the file");
        if (Tag(b, at, "fmt ") && size >= 16) {
            wav.format = U16(b, at + 8);
            wav.channels = U16(b, at + 10);
            wav.sampleRate = static_cast<int>(U32(b, at + 12));
            wav.blockAlign = U16(b, at + 20);
            wav.bitsPerSample = U16(b, at + 22);
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat) return Failed("data before fmt");
            if (wav.blockAlign == 0 || size % wav.blockAlign != 0) return Failed("data is not whole frames");
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(U16(b, at + 8 + i)));
            return wav;
        }
        at += 8 + size + (size & 1);
    }
    return Failed("no data chunk");
}

std::string AudioPath(const std::string& file) { return std::string(PELLIX_GENERATED_ASSETS_DIR "/audio/") + file; }

double RmsDecibels(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from))) / 32768.0;
    return rms > 0.0 ? 20.0 * std::log10(rms) : -120.0;
}

struct Expected {
    const char* file;
    double minSeconds;
    double maxSeconds;
};

void PrintTo(const Expected& e, std::ostream* os) { *os << e.file; }

class GeneratedSound : public ::testing::TestWithParam<Expected> {};

TEST_P(GeneratedSound, IsAnAudibleUnclippedPcmWavOfTheExpectedLength) {
    const Expected expected = GetParam();
    const Wav wav = ReadWav(AudioPath(expected.file));
    ASSERT_EQ(wav.error, "");
    EXPECT_EQ(wav.format, 1) << "integer PCM";
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels;
    EXPECT_EQ(wav.blockAlign, wav.channels * 2);
    EXPECT_GE(wav.Seconds(), expected.minSeconds);
    EXPECT_LE(wav.Seconds(), expected.maxSeconds);
    ASSERT_FALSE(wav.samples.empty());

    int peak = 0;
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 8000) << "far too quiet";
    EXPECT_GT(RmsDecibels(wav.samples, 0, wav.samples.size()), -40.0) << "silent";

    // Faded ends: the first and last frames are near zero, so starting or cutting never clicks.
    for (int c = 0; c < wav.channels; ++c) {
        EXPECT_LT(std::abs(wav.samples[c]), 300) << "click at the start, channel " << c;
        EXPECT_LT(std::abs(wav.samples[wav.samples.size() - wav.channels + c]), 300) << "click at the end, channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClip, GeneratedSound,
                         ::testing::Values(Expected{"Music1.wav", 45.0, 75.0}, Expected{"Music2.wav", 45.0, 75.0},
                                           Expected{"Click.wav", 0.02, 0.15}, Expected{"Collapse.wav", 0.18, 0.35},
                                           Expected{"Win.wav", 0.7, 1.3}, Expected{"hongbao.wav", 0.4, 0.8},
                                           Expected{"victory.wav", 1.1, 1.9}),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// Between the fade-in and the final fade-out, every second of a song carries sound: a gap
// would be heard as the music stopping in the middle of play.
TEST(GeneratedMusic, NoSecondOfASongIsSilent) {
    for (const char* file : {"Music1.wav", "Music2.wav"}) {
        const Wav wav = ReadWav(AudioPath(file));
        ASSERT_EQ(wav.error, "") << file;
        const std::size_t second = static_cast<std::size_t>(wav.sampleRate) * wav.channels;
        const std::size_t seconds = wav.samples.size() / second;
        ASSERT_GT(seconds, 4u) << file;
        for (std::size_t s = 0; s + 3 < seconds; ++s)
            EXPECT_GT(RmsDecibels(wav.samples, s * second, (s + 1) * second), -40.0) << file << " second " << s;
    }
}

}  // namespace
