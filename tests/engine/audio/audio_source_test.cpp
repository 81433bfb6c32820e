/*
 * Drives an AudioSource frame by frame and checks its playback clock, its state and the calls it
 * makes to the audio device. The clock tests need no recorder: they advance the engine and read
 * time() and isPlaying(). The others install a RecordingDevice, which logs each voice by the
 * number it handed out, so volume, loop and stop calls can be read back. Clips are silent and of
 * known length, 0.5 s unless a test sets another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "tests/engine/audio/TestClips.h"

using namespace engine;

namespace {

// A device that remembers what it was told, voice by voice.
struct RecordingDevice : IAudioDevice {
    // What one voice was last told. Entries stay after a stop, so a test can still look at them;
    // the clip pointer does not own the clip.
    struct VoiceLog {
        const AudioClip* clip;
        float volume;
        bool loop;
        bool stopped = false;
        bool paused = false;
    };
    std::map<int, VoiceLog> voices;
    // Voice numbers count up from 0 on each new device, so voices[0] in the tests is the first
    // sound started after UseRecorder.
    int next = 0;

    const char* name() const override { return "recording"; }
    int Play(const AudioClip& clip, float volume, float, bool loop) override {
        voices[next] = {&clip, volume, loop};
        return next++;
    }
    void Stop(int voice) override { At(voice).stopped = true; }
    void SetPaused(int voice, bool paused) override { At(voice).paused = paused; }
    void SetVolume(int voice, float volume) override { At(voice).volume = volume; }
    // An unknown number fails the test but also leaves an empty entry behind, so a stray call
    // shows up in the size of `voices` as well.
    VoiceLog& At(int voice) {
        EXPECT_TRUE(voices.count(voice)) << "voice " << voice << " was never started here";
        return voices[voice];
    }
    // Counts the voices not stopped yet; a paused one still counts.
    int Sounding() const {
        int n = 0;
        for (const auto& [id, v] : voices) n += v.stopped ? 0 : 1;
        return n;
    }
};

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("music");
        source = object->AddComponent<AudioSource>();
        source->SetClip(testclips::Silence(0.5));
        Frame();  // the source starts
    }
    // The device is taken out last, so calls the engine may make while shutting down still find
    // one, and the next test does not inherit the recorder.
    void TearDown() override {
        EngineFixture::TearDown();
        Audio::UseDevice(nullptr);
    }
    // Audio owns the device from here on. The returned pointer is good only until the next
    // UseDevice call, which is why it is taken before the move.
    RecordingDevice* UseRecorder() {
        auto device = std::make_unique<RecordingDevice>();
        RecordingDevice* raw = device.get();
        Audio::UseDevice(std::move(device));
        return raw;
    }

    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

// 0.3 s and 0.25 s together pass the end of the 0.5 s clip, so playback stops and the clock
// returns to 0. The last half second shows that it doesn't start again.
TEST_F(AudioSourceTest, TimeRunsWithFramesAndStopsAtTheClipsEnd) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    Advance(0.3);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    EXPECT_TRUE(source->isPlaying());
    Advance(0.25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    Advance(0.5);
    EXPECT_FALSE(source->isPlaying());
}

// Plays its source from its Update, which runs before the source's own Update in that frame.
struct Player : MonoBehaviour {
    AudioSource* source = nullptr;
    bool played = false;
    void Update() override {
        // Plays just once: a second Play in the next frame would disturb the clock that the test
        // is reading.
        if (played) return;
        played = true;
        source->Play();
    }
};

TEST_F(AudioSourceTest, PlaybackStartedDuringAFrameCountsFromTheNextFrame) {
    GameObject* other = GameObject::Create("other");
    // The player is added before the source so that its Update comes first. The source's own
    // Update then still follows in the frame in which it was started, the case where it could
    // wrongly count that frame.
    Player* player = other->AddComponent<Player>();
    player->source = other->AddComponent<AudioSource>();
    player->source->SetClip(testclips::Silence(1));
    Frame(0.1);  // both start; the player plays
    ASSERT_TRUE(player->source->isPlaying());
    EXPECT_EQ(player->source->time(), 0.f);
    Frame(0.1);
    EXPECT_NEAR(player->source->time(), 0.1f, 1e-6f);
}

// With the time scale at 0 scaled time stands still, yet the clock must move: 0.2 s at pitch 2 is
// 0.4 s of the clip. Another 0.1 s would make 0.6, past the end at 0.5.
TEST_F(AudioSourceTest, TimeFollowsUnscaledTimeAndPitch) {
    Time::SetTimeScale(0);
    source->SetPitch(2);
    source->Play();
    Advance(0.2);
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
    Advance(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndKeepsPlaying) {
    source->loop = true;
    source->Play();
    // 1.2 s is two full rounds of 0.5 s and 0.2 s into the third.
    Advance(1.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
}

// Pausing keeps the position through a whole second, longer than the clip itself, and playback
// goes on from 0.2 to 0.3. Stop differs in that it loses the position.
TEST_F(AudioSourceTest, PauseHoldsTheClockStopRewindsIt) {
    source->Play();
    Advance(0.2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Advance(1);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->UnPause();
    Advance(0.1);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsTheSound) {
    source->Play();
    Advance(0.1);
    // The checks follow without a frame in between, so the stop has to happen within SetActive
    // itself.
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
}

// Volume is held between 0 and 1, with NaN taken as silence. Pitch is held between 0.01 and 3, so
// the clock can neither stand still nor run backwards, and NaN falls back to the normal 1.
TEST_F(AudioSourceTest, VolumeAndPitchAreKeptInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float given, volume;
    } volumes[] = {{-1, 0}, {0.25f, 0.25f}, {1, 1}, {7, 1}, {nan, 0}};
    for (const auto& c : volumes) {
        source->SetVolume(c.given);
        EXPECT_EQ(source->volume(), c.volume) << c.given;
    }
    const struct {
        float given, pitch;
    } pitches[] = {{0, 0.01f}, {-2, 0.01f}, {1.5f, 1.5f}, {9, 3}, {nan, 1}};
    for (const auto& c : pitches) {
        source->SetPitch(c.given);
        EXPECT_EQ(source->pitch(), c.pitch) << c.given;
    }
}

TEST_F(AudioSourceTest, TheDeviceHearsVolumeTimesTheGroupLevelAndMute) {
    RecordingDevice* device = UseRecorder();
    auto* mixer = GameObject::Create("mixer")->AddComponent<AudioMixer>();
    mixer->AddGroup("Music", "MusicVolume", -6.0206f);  // half the amplitude
    source->outputAudioMixerGroup = "Music";
    source->SetVolume(0.8f);
    source->Play();
    ASSERT_EQ(device->voices.size(), 1u);
    EXPECT_NEAR(device->voices[0].volume, 0.4f, 1e-4f);

    mixer->SetFloat("MusicVolume", -80);
    Frame();
    EXPECT_EQ(device->voices[0].volume, 0.f);
    // The group goes back to full level together with the mute, so the silence below can only come
    // from the mute.
    mixer->SetFloat("MusicVolume", 0);
    source->mute = true;
    Frame();
    EXPECT_EQ(device->voices[0].volume, 0.f);
    source->mute = false;
    Frame();
    EXPECT_NEAR(device->voices[0].volume, 0.8f, 1e-4f);

    // Past the end of the clip the source must stop the voice itself, and not merely its own
    // clock.
    Advance(0.6);
    EXPECT_TRUE(device->voices[0].stopped);
}

// The device learns about looping only when a voice starts, and voice 0 was started without it.
// When the clock passes 0.5 s the source therefore has to stop that voice and start a second one
// that loops, leaving one sounding.
TEST_F(AudioSourceTest, TurningLoopOnMidwayStartsALoopingVoiceAtTheWrap) {
    RecordingDevice* device = UseRecorder();
    source->Play();
    Advance(0.2);
    source->loop = true;
    Advance(0.4);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(device->voices.size(), 2u);
    EXPECT_TRUE(device->voices[0].stopped);
    EXPECT_TRUE(device->voices[1].loop);
    EXPECT_EQ(device->Sounding(), 1);
}

// Voice 0 is the clip and voices 1 and 2 are the one-shots. After 0.25 s both 0.2 s one-shots are
// over, while the clip goes on with its clock undisturbed by them.
TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    RecordingDevice* device = UseRecorder();
    source->Play();
    source->PlayOneShot(testclips::Silence(0.2), 0.5f);
    source->PlayOneShot(testclips::Silence(0.2), 0.5f);
    EXPECT_EQ(device->Sounding(), 3);
    EXPECT_NEAR(device->voices[1].volume, 0.5f, 1e-6f);
    Advance(0.25);
    EXPECT_EQ(device->Sounding(), 1);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);

    // Stop ends the one-shots too, not only the clip.
    source->PlayOneShot(testclips::Silence(0.2));
    source->Stop();
    EXPECT_EQ(device->Sounding(), 0);
}

// Numbers start at 0 again on the new device, so a stop meant for the old voice 0 could hit a
// stranger there. The source has to forget its voice when the device changes; any stray call would
// leave an entry in `second`. `first` must not be touched after the swap.
TEST_F(AudioSourceTest, VoicesOfAnEarlierDeviceAreNeverSentToTheNextOne) {
    RecordingDevice* first = UseRecorder();
    source->Play();
    ASSERT_EQ(first->voices.size(), 1u);
    RecordingDevice* second = UseRecorder();  // `first` is gone now
    source->Stop();
    Advance(0.1);
    EXPECT_TRUE(second->voices.empty());
    source->Play();
    EXPECT_EQ(second->voices.size(), 1u);
}

TEST_F(AudioSourceTest, PlayWithoutAClipOrWhileDisabledDoesNothing) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // The clip is put back so that being disabled is the only reason left for Play to do nothing.
    source->SetClip(testclips::Silence(1));
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
