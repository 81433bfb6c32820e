/*
 * Writes small WAV files, assembled chunk by chunk, to a temporary folder and loads each through
 * AudioClip::Load. Well-formed and oddly laid out files must give a clip of the expected length
 * without a warning; unusable ones must give null and one warning containing the path. The
 * fixture's captured warnings are shared by every load within a test, so a test that counts them
 * per file clears them between loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"
#include "tests/engine/audio/TestClips.h"

using namespace engine;
using testclips::Bytes;

namespace {

// Warnings are caught for the test to read.
class AudioClipTest : public ::testing::Test, protected LogCapture {};

TEST_F(AudioClipTest, LoadsLengthRateAndChannelsFromTheFile) {
    Bytes body;
    // Mono 16-bit frames take 2 bytes, so 8000 bytes are 4000 frames, or 0.5 s at 8000 Hz.
    body.Format(1, 1, 8000, 16).Tag("data").U32(8000).Zeros(8000);  // 4000 frames
    const auto clip = AudioClip::Load(testclips::WriteFile("Collapse.wav", testclips::Riff(body)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Collapse");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioClipTest, ReadsAroundOtherChunksAndKeepsOnlyWhatTheFileHolds) {
    struct Case {
        const char* name;
        Bytes body;
        float length;
    };
    Bytes oddChunkFirst;  // an odd-sized chunk is padded to even before the next one
    // The size field says 3 but 4 bytes follow, the last being padding. Stereo 16-bit frames take
    // 4 bytes: 400 bytes are 100 frames, 0.1 s at 1000 Hz.
    oddChunkFirst.Tag("LIST").U32(3).Zeros(4).Format(1, 2, 1000, 16).Tag("data").U32(400).Zeros(400);
    Bytes overstated;  // a data chunk that claims more than the file has (a cut-off download)
    // Of the 501 bytes present, 250 whole frames count, giving 0.25 s; the odd last byte is half a
    // sample.
    overstated.Format(1, 1, 1000, 16).Tag("data").U32(0xFFFFFFFF).Zeros(501);
    Bytes floats;  // extensible format carrying 32-bit floats
    // Format writes only the 16-byte form, so the 40 bytes are spelled out here. The 3 near the
    // end begins the subformat and marks float samples; 4000 bytes at 4 per frame and 2000 Hz last
    // 0.5 s.
    floats.Tag("fmt ").U32(40).U16(0xFFFE).U16(1).U32(2000).U32(8000).U16(4).U16(32).U16(22).U16(32).U32(4).U16(3).Zeros(14);
    floats.Tag("data").U32(4000).Zeros(4000);
    Case cases[] = {
        {"odd chunk before the format", oddChunkFirst, 0.1f},
        {"overstated data", overstated, 0.25f},
        {"extensible float", floats, 0.5f},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = AudioClip::Load(testclips::WriteFile("case.wav", testclips::Riff(c.body)));
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioClipTest, AFileThatCannotBeLoadedGivesNoClipAndOneWarningNamingIt) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    Bytes bits24, noData, dataFirst, badBlock;
    bits24.Format(1, 1, 8000, 24).Tag("data").U32(6).Zeros(6);
    noData.Format(1, 1, 8000, 16);
    dataFirst.Tag("data").U32(4).Zeros(4).Format(1, 1, 8000, 16);
    // Written by hand because Format derives a matching block size: two 16-bit channels need 4
    // bytes, not 3.
    badBlock.Tag("fmt ").U32(16).U16(1).U16(2).U32(8000).U32(32000).U16(3).U16(16).Tag("data").U32(4).Zeros(4);
    const Case cases[] = {
        {"not a wav", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
        {"empty", {}},
        {"24-bit samples", testclips::Riff(bits24)},
        {"no data chunk", testclips::Riff(noData)},
        {"data before format", testclips::Riff(dataFirst)},
        {"block size disagrees with channels", testclips::Riff(badBlock)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, warnings from earlier cases would add to the count below.
        warnings.clear();
        const std::string path = testclips::WriteFile("bad.wav", c.bytes);
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(path), std::string::npos);
    }
    warnings.clear();
    EXPECT_EQ(AudioClip::Load("/nonexistent/Music9.wav"), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Music9.wav"), std::string::npos);
}

}  // namespace
