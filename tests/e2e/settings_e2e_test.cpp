// The settings panel's music volume end to end: the slider sets the music's level at once, the
// level is stored when the panel goes with the scene, and the next start plays at it.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

std::string DumpStep(double at, const std::string& file) {
    return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + file + R"("})";
}

PellixRun Play(const std::string& dir, const std::string& steps, double seconds) {
    E2E::WriteFile(dir + "/script.json", "[" + steps + "]");
    return E2E::Run({"--headless", "--scene", "Game", "--host", "none", "--seed", "7", "--data-dir", dir + "/data",
                     "--script", dir + "/script.json", "--run", std::to_string(seconds)});
}

Json Settings(const std::string& file) { return E2E::ReadDump(file).Get("hud").Get("settings"); }

TEST(SettingsE2E, TheMusicVolumeSliderSetsTheLevelAtOnceAndTheNextStartKeepsIt) {
    const std::string dir = E2E::TempDir("volume");
    // The track runs from x 480 to 900 (reference pixels) at y 1060 once the panel is in: a press
    // a fifth of the way along sets 0.2.
    PellixRun run = Play(dir,
                         ClickAt(1.2, "SettingBtn") + "," + DumpStep(2.4, dir + "/open.json") + R"(,
                         {"at":2.5,"press":[564,1060]},{"at":2.55,"release":true},)" +
                             DumpStep(2.6, dir + "/moved.json") + "," + ClickAt(2.7, "SettingCloseBtn") + "," +
                             DumpStep(3.5, dir + "/closed.json"),
                         3.6);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json open = Settings(dir + "/open.json");
    EXPECT_TRUE(open.GetBool("shown"));
    EXPECT_FLOAT_EQ(open.GetFloat("musicVolumeSlider"), 0.5f) << "a fresh install's level";
    EXPECT_NEAR(open.GetFloat("musicLevel"), 0.5f, 1e-4);
    const Json moved = Settings(dir + "/moved.json");
    EXPECT_NEAR(moved.GetFloat("musicVolumeSlider"), 0.2f, 0.01f);
    EXPECT_NEAR(moved.GetFloat("musicLevel"), moved.GetFloat("musicVolumeSlider"), 1e-4) << "live";
    EXPECT_FALSE(E2E::ReadDump(dir + "/moved.json").Get("prefs").Has("MusicVolume"))
        << "stored when the slider goes away, not while it moves";

    // The run ended with the scene, and the slider with it: the next start plays at its level.
    run = Play(dir, DumpStep(0.5, dir + "/next.json") + "," + ClickAt(1.2, "SettingBtn") + "," +
                        DumpStep(2.4, dir + "/reopened.json"),
               2.5);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json next = E2E::ReadDump(dir + "/next.json");
    EXPECT_NEAR(next.Get("prefs").GetFloat("MusicVolume"), moved.GetFloat("musicVolumeSlider"), 1e-6);
    EXPECT_NEAR(next.Get("hud").Get("settings").GetFloat("musicLevel"), moved.GetFloat("musicVolumeSlider"), 1e-4);
    EXPECT_NEAR(Settings(dir + "/reopened.json").GetFloat("musicVolumeSlider"), moved.GetFloat("musicVolumeSlider"), 1e-6);
}

}  // namespace
