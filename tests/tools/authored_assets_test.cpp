// The authored data files that ship in assets/: the ball kinds ladder, the audio clip list and
// the default remote configuration. These guard the promises the game code relies on when it
// loads them, so an edit of the data cannot quietly break play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/platform/Json.h"

namespace {

engine::Json Load(const std::string& relative) {
    std::ifstream file(std::string(PELLIX_SOURCE_DIR "/assets/") + relative);
    std::stringstream text;
    text << file.rdbuf();
    return engine::Json::Parse(text.str()).value_or(engine::Json());
}

constexpr double BALL_RADIUS_AT_SCALE_1 = 1.1;  // world units
constexpr double BOX_WIDTH = 4.9;  // the box's inside, world units

TEST(BallKinds, LadderHoldsSeventeenPowersOfTwoWithValidLooks) {
    const engine::Json list = Load("ball_kinds.json").Get("matchableDataList");
    ASSERT_EQ(list.Size(), 17u);
    for (size_t k = 0; k < list.Size(); ++k) {
        const engine::Json kind = list.At(k);
        EXPECT_EQ(kind.GetInt64("criteria"), int64_t{1} << (k + 1)) << "entry " << k;
        const engine::Json color = kind.Get("color");
        ASSERT_EQ(color.Size(), 4u) << "entry " << k;
        for (size_t c = 0; c < 4; ++c) {
            EXPECT_GE(color.At(c).AsFloat(-1.0f), 0.0f) << "entry " << k;
            EXPECT_LE(color.At(c).AsFloat(2.0f), 1.0f) << "entry " << k;
        }
        EXPECT_EQ(color.At(3).AsFloat(), 1.0f) << "balls are opaque, entry " << k;
        EXPECT_EQ(kind.GetString("sprite"), "ball");
    }
}

// The ladder has tension: up to 2048 every kind is the same step larger, so a 2048 spans about
// 40 % of the box; above it the steps shrink, so the largest kind still fits the box with room to
// spare. The fixed 0.25 of booster, red-envelope and target balls sits inside the ladder.
// The kinds a held ball starts with (2 to 32) grow by one steady step; from 32 on the steps are
// larger at first and shrink toward 2048 and beyond, so the middle of the ladder fills the box.
TEST(BallKinds, PictureScalesClimbToA2048OfTwoFifthsOfTheBoxAndTheLargestFits) {
    const engine::Json list = Load("ball_kinds.json").Get("matchableDataList");
    ASSERT_EQ(list.Size(), 17u);
    constexpr size_t kKind32 = 4, kKind2048 = 10;
    std::vector<double> scales;
    for (size_t k = 0; k < list.Size(); ++k) {
        const engine::Json scale = list.At(k).Get("localScale");
        ASSERT_EQ(scale.Size(), 2u);
        EXPECT_EQ(scale.At(0).AsFloat(), scale.At(1).AsFloat()) << "balls are round, entry " << k;
        scales.push_back(scale.At(0).AsFloat());
    }
    const double ratio = scales[1] / scales[0];
    for (size_t k = 2; k <= kKind32; ++k) EXPECT_NEAR(scales[k] / scales[k - 1], ratio, 0.002) << "uneven step at entry " << k;
    double step = INFINITY;
    for (size_t k = kKind32 + 1; k < scales.size(); ++k) {
        const double next = scales[k] / scales[k - 1];
        EXPECT_GT(next, k <= kKind2048 ? 1.1 : 1.0) << "each kind clearly larger than the one before, entry " << k;
        EXPECT_LE(next, step) << "steps shrink from 32 on, entry " << k;
        step = next;
    }
    EXPECT_GT(scales[kKind32 + 1] / scales[kKind32], ratio) << "the middle of the ladder climbs faster";
    const double span2048 = 2.0 * BALL_RADIUS_AT_SCALE_1 * scales[kKind2048] / BOX_WIDTH;
    EXPECT_NEAR(span2048, 0.40, 0.02) << "a 2048 spans about 40 % of the box";
    EXPECT_LT(2.0 * BALL_RADIUS_AT_SCALE_1 * scales.back(), BOX_WIDTH * 0.7) << "largest ball too wide for the box";
    EXPECT_LT(scales.front(), 0.25);
    EXPECT_GT(scales.back(), 0.25);
}

TEST(AudioData, EveryEffectKindHasOneClipAndEveryClipIsBuilt) {
    const engine::Json audio = Load("audio.json");
    const engine::Json music = audio.Get("musicClips");
    EXPECT_GE(music.Size(), 2u) << "the shuffle needs two songs to alternate";
    for (size_t i = 0; i < music.Size(); ++i)
        EXPECT_FALSE(music.At(i).GetBool("loop", true)) << "a looping song never fades to the next";

    const engine::Json fx = audio.Get("fxClips");
    std::set<std::string> kinds;
    for (size_t i = 0; i < fx.Size(); ++i) EXPECT_TRUE(kinds.insert(fx.At(i).GetString("type")).second);
    EXPECT_EQ(kinds, (std::set<std::string>{"Click", "Collapse", "Win", "hongbao", "victory"}));

    for (const engine::Json* clips : {&music, &fx}) {
        for (size_t i = 0; i < clips->Size(); ++i) {
            const engine::Json sound = clips->At(i);
            const std::string clip = sound.GetString("clip");
            EXPECT_TRUE(std::filesystem::exists(engine::Assets::Path(clip))) << clip;
            EXPECT_GT(sound.GetFloat("volume"), 0.0f) << clip;
            EXPECT_GT(sound.GetFloat("pitch"), 0.0f) << clip;
        }
    }
}

TEST(RemoteConfiguration, DefaultDocumentHasFourWholeValuesAndALevelIntervalToDivideBy) {
    const engine::Json config = Load("remote/config/com.korvanta.pellix/cv1.json");
    ASSERT_TRUE(config.IsObject());
    for (const char* key : {"config", "adicon", "redpackball", "levelInterval"})
        EXPECT_TRUE(config.Get(key).IsNumber()) << key;
    EXPECT_GE(config.GetInt("levelInterval"), 1);
    EXPECT_GE(config.GetInt("redpackball", -1), 0);
    EXPECT_LE(config.GetInt("redpackball", 101), 100);
    EXPECT_GT(config.GetInt("adicon"), 0);
}

}  // namespace
