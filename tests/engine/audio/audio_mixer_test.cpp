/*
 * Checks how a mixer keeps group levels in decibels under exposed parameter names and how
 * AudioMixer::LevelOf turns them into the gain of a group. Levels are set on the mixer object but
 * looked up statically by group name, so the tests also cover names that no mixer has and groups
 * whose mixer is gone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AudioMixerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mixerObject = GameObject::Create("Mixer");
        mixer = mixerObject->AddComponent<AudioMixer>();
        mixer->AddGroup("Music", "MusicVolume");
        mixer->AddGroup("Fx", "FxVolume", -10);
    }
    GameObject* mixerObject = nullptr;
    AudioMixer* mixer = nullptr;
};

// Levels are held between -80 and 20 dB: -200 and minus infinity read back as -80, and 35 as 20.
// NaN, which no plain comparison would catch, also ends at -80.
TEST_F(AudioMixerTest, ExposedLevelsAreStoredAndReadInDecibels) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float set, read;
    } cases[] = {{-12.5f, -12.5f}, {0, 0}, {-80, -80}, {-inf, -80}, {-200, -80}, {35, 20},
                 {std::numeric_limits<float>::quiet_NaN(), -80}};
    for (const auto& c : cases) {
        ASSERT_TRUE(mixer->SetFloat("MusicVolume", c.set));
        // Starts at a value no case expects, so a GetFloat that reports success without writing is
        // noticed.
        float read = 1234;
        ASSERT_TRUE(mixer->GetFloat("MusicVolume", read));
        EXPECT_EQ(read, c.read) << c.set;
    }
    float fx = 0;
    ASSERT_TRUE(mixer->GetFloat("FxVolume", fx));
    EXPECT_EQ(fx, -10.f);
}

// A refused read must leave the caller's variable alone, so 0.5 has to survive it.
TEST_F(AudioMixerTest, AParameterNobodyExposesIsRefusedAndLeavesTheValue) {
    float value = 0.5f;
    EXPECT_FALSE(mixer->SetFloat("Master", -3));
    EXPECT_FALSE(mixer->GetFloat("Master", value));
    EXPECT_EQ(value, 0.5f);
    EXPECT_FALSE(mixer->GetFloat("Music", value));  // a group's name is not its parameter
}

// The gain is 10^(dB/20), so -20 dB gives 0.1. At -80 the formula would still give 0.0001, but the
// bottom counts as full silence; -79.9 shows that the cut comes only there.
TEST_F(AudioMixerTest, GroupLevelsTurnDecibelsIntoGainAndSilenceAtTheBottom) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float decibels, level;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {20, 10}, {-79.9f, 1.0116e-4f}, {-80, 0}, {-inf, 0}};
    for (const auto& c : cases) {
        mixer->SetFloat("MusicVolume", c.decibels);
        // The tolerance is a thousandth of the expected level; for silence only the tiny fixed
        // part remains.
        EXPECT_NEAR(AudioMixer::LevelOf("Music"), c.level, c.level * 1e-3f + 1e-9f) << c.decibels;
    }
    EXPECT_EQ(AudioMixer::LevelOf(""), 1.f);
    EXPECT_EQ(AudioMixer::LevelOf("Voices"), 1.f);
}

TEST_F(AudioMixerTest, AGroupGoesBackToFullLevelWhenItsMixerIsDestroyed) {
    // Silenced first, so that a level left behind would show as 0 instead of 1.
    mixer->SetFloat("FxVolume", -80);
    ASSERT_EQ(AudioMixer::LevelOf("Fx"), 0.f);
    Object::Destroy(mixerObject);
    Frame();
    EXPECT_EQ(AudioMixer::LevelOf("Fx"), 1.f);
}

}  // namespace
