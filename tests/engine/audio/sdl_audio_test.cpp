/*
 * Checks the SDL audio device through the voice numbers that Play hands out, first on SDL's dummy
 * driver, then with a driver name that cannot be opened. A voice number belongs to one playback,
 * so a stale one must not reach a later voice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "support/LogCapture.h"
#include "tests/engine/audio/TestClips.h"

using namespace engine;

namespace {

TEST(SdlAudioTest, PlaysStopsAndPausesVoicesOnTheDummyDriver) {
    auto device = SdlAudio::Open("dummy");
    auto* sdl = dynamic_cast<SdlAudio*>(device.get());
    // Open hands back a silent device when the driver fails, so the cast, not a null check, tells
    // whether SDL is behind it.
    if (!sdl) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
    const auto clip = testclips::Silence(5);
    const int first = sdl->Play(*clip, 0.5f, 1, false);
    ASSERT_NE(first, IAudioDevice::kNoVoice);
    EXPECT_TRUE(sdl->IsSounding(first));
    sdl->SetPaused(first, true);
    EXPECT_TRUE(sdl->IsSounding(first));
    sdl->Stop(first);
    EXPECT_FALSE(sdl->IsSounding(first));

    // The freed channel goes to the next voice; the old voice number no longer reaches it.
    const int second = sdl->Play(*clip, 1, 1.5f, true);
    ASSERT_NE(second, IAudioDevice::kNoVoice);
    sdl->Stop(first);
    sdl->SetVolume(first, 0);
    EXPECT_TRUE(sdl->IsSounding(second));
    sdl->Stop(second);
    EXPECT_FALSE(sdl->IsSounding(second));
}

TEST(SdlAudioTest, NoDeviceFallsBackToTheSilentOneWithOneWarning) {
    // In place before Open, so that the fallback's warning is caught.
    const LogCapture log;
    auto device = SdlAudio::Open("no-such-driver");
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(device->name(), "null");
    EXPECT_EQ(log.warnings.size(), 1u) << LogCapture::Joined(log.warnings);
    EXPECT_EQ(device->Play(*testclips::Silence(1), 1, 1, false), IAudioDevice::kNoVoice);
}

}  // namespace
