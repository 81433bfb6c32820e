// A headless run plays silently without opening a sound device, so no mixing thread runs beside
// the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "app/SoundOutput.h"

namespace {

long ThreadsOfThisProcess() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

}  // namespace

TEST(SoundOutput, AHeadlessRunOpensNoDeviceAndStartsNoThread) {
    const long before = ThreadsOfThisProcess();
    const std::unique_ptr<engine::IAudioDevice> device = OpenSoundOutput(true);
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(device->name(), "null");
    EXPECT_EQ(ThreadsOfThisProcess(), before);
}
