#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"
#include "game/shell/AudioManager.h"
#include "game/shell/VolumeSlider.h"
#include "support/GameFixture.h"

namespace {

class AudioTest : public GameFixture {
protected:
    AudioManager* audio() const { return AudioManager::Instance(); }
};

TEST_F(AudioTest, MusicStartsAudibleOnAFreshInstallAndSettlesAtItsSteadyVolume) {
    StartGame();
    advance(0.5);
    ASSERT_NE(audio(), nullptr);
    ASSERT_TRUE(audio()->musicAudioSource->isPlaying());
    float decibels = -1;
    ASSERT_TRUE(audio()->mixer->GetFloat(audio()->musicVolumeParameter, decibels));
    // The mixer's own starting level, read back as a level (not taken for one, which would have
    // its decibels silence the first start), is the one the volume slider shows until it is moved.
    EXPECT_NEAR(decibels, -6.0206f, 1e-3) << "nothing stored yet: the slider's half level, not silence";
    // The conversion back to a level: 10 to the power of -6.0206 / 20 is 0.5, the slider's
    // default.
    EXPECT_NEAR(engine::AudioMixer::LevelOf("Music"), VolumeSlider::DEFAULT_LEVEL, 1e-4);
    EXPECT_FLOAT_EQ(audio()->musicAudioSource->volume(), AudioManager::MUSIC_VOLUME);
}

TEST_F(AudioTest, SilencedMusicStartsAndStaysAtZeroAndStoredLevelsApply) {
    engine::Prefs::SetString("MusicToggle", "true");
    engine::Prefs::SetFloat("FxVolume", 0.1f);
    StartGame();
    advance(0.5);
    EXPECT_TRUE(audio()->musicAudioSource->isPlaying());
    EXPECT_EQ(audio()->musicAudioSource->volume(), 0.f);
    float decibels = 0;
    ASSERT_TRUE(audio()->mixer->GetFloat(audio()->fxVolumeParameter, decibels));
    // The stored level 0.1 becomes 20 * log10(0.1) = -20 dB on the mixer.
    EXPECT_NEAR(decibels, -20.f, 1e-4);
}

// A stored level is outside input: out of range it plays at the nearer end of 0..1, as the
// slider shows it; not a number, at the default.
TEST_F(AudioTest, StoredLevelsOutsideTheirRangeAreBroughtIntoIt) {
    const struct {
        float stored, level;
    } cases[] = {{2.f, 1.f}, {1e30f, 1.f}, {INFINITY, 1.f}, {-3.f, 0.f}, {NAN, VolumeSlider::DEFAULT_LEVEL}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::SetFloat(AudioManager::MUSIC_VOLUME_PARAMETER, c.stored);
        StartGame();
        advance(0.1);
        EXPECT_NEAR(engine::AudioMixer::LevelOf("Music"), c.level, 1e-4);
        EXPECT_NEAR(AudioManager::StoredLevel(AudioManager::MUSIC_VOLUME_PARAMETER, VolumeSlider::DEFAULT_LEVEL), c.level, 1e-6)
            << "what the slider shows";
        TearDown();
        SetUp();
    }
}

TEST_F(AudioTest, EffectsPlayByKindUnlessTheSoundSwitchIsOn) {
    StartGame();
    advance(0.1);
    audio()->PlayFxSound(AudioFxTypes::Collapse);
    ASSERT_TRUE(audio()->fxAudioSource->isPlaying());
    EXPECT_EQ(audio()->fxAudioSource->clip()->name(), "Collapse");
    // Stopped by hand, or the first clip could still be playing and hide the fact that the second
    // one was refused.
    audio()->fxAudioSource->Stop();
    engine::Prefs::SetString("AudioToggle", "true");
    audio()->PlayFxSound(AudioFxTypes::victory);
    EXPECT_FALSE(audio()->fxAudioSource->isPlaying());
}

TEST_F(AudioTest, ThePlaylistNeverRepeatsASongBackToBack) {
    StartGame();
    AudioData& data = *audio()->audioData;
    // With a single song a repeat could not be avoided, so the rule can be tested only with two or
    // more.
    ASSERT_GE(data.musicClips.size(), 2u);
    const Sound* last = data.GetRandomMusicSound();
    for (int n = 0; n < 50; ++n) {
        const Sound* next = data.GetRandomMusicSound();
        ASSERT_NE(next, last);
        last = next;
    }
}

}  // namespace
