#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"
#include "tests/engine/audio/TestClips.h"

using namespace engine;

namespace {

// 0.4 s of stereo at 11025 Hz: 440 Hz at amplitude 16000 on the left, 660 Hz at 8000 on the right.
const std::string kTone = std::string(PELLIX_SOURCE_DIR) + "/tests/engine/audio/data/tone.ogg";

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

double Rms(const PcmData& pcm, int channel) {
    const auto* samples = reinterpret_cast<const int16_t*>(pcm.bytes.data());
    double sum = 0;
    for (int64_t f = 0; f < pcm.frames(); ++f) sum += std::pow(samples[f * pcm.channels + channel], 2);
    return std::sqrt(sum / static_cast<double>(pcm.frames()));
}

// Warnings are caught for the test to read.
class OggClipTest : public ::testing::Test, protected LogCapture {};

TEST_F(OggClipTest, DecodesTheWholeStreamWithItsRateChannelsAndLevels) {
    const auto clip = AudioClip::Load(kTone);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->frequency(), 11025);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->pcm().format, SampleFormat::S16);
    EXPECT_EQ(clip->samples(), 4410);  // the stream's own length, not a whole number of blocks
    // Each channel keeps its own signal: a sine's RMS is its amplitude over the square root of two.
    EXPECT_NEAR(Rms(clip->pcm(), 0), 16000 / std::sqrt(2.0), 800);
    EXPECT_NEAR(Rms(clip->pcm(), 1), 8000 / std::sqrt(2.0), 800);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(OggClipTest, AFileThatIsNoCompleteStreamGivesNoClipAndOneWarning) {
    const std::vector<uint8_t> tone = ReadAll(kTone);
    ASSERT_GT(tone.size(), 1000u);
    std::vector<uint8_t> scrambled = tone;
    for (size_t i = 60; i < scrambled.size(); i += 7) scrambled[i] ^= 0x5A;
    const struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"a WAV under an .ogg name", testclips::Riff(testclips::Bytes{})},
        {"the capture pattern alone", {'O', 'g', 'g', 'S'}},
        {"cut inside the headers", {tone.begin(), tone.begin() + 200}},
        {"scrambled after the first page", scrambled},
    };
    for (const auto& c : cases) {
        warnings.clear();
        EXPECT_EQ(AudioClip::Load(testclips::WriteFile("case.ogg", c.bytes)), nullptr) << c.what;
        EXPECT_EQ(warnings.size(), 1u) << c.what;
    }
    EXPECT_EQ(AudioClip::Load("/nonexistent/Music9.ogg"), nullptr);
}

}  // namespace
