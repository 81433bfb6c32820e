// A script's click is a player's tap: the real pellix binary, headless, stops with exit code 3
// when a click names a widget that a finger could not press, and says what kept the finger off.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_Pellix.h"

namespace {

// Writes the script and runs the game on it, with one folder serving for both the script and the
// saved data. `name` must differ between cases so that they don't share a folder. The run lasts
// 2.5 s, which has to stay beyond the last scripted click (2.0 s), or that click would not be
// tried.
PellixRun Play(const std::string& name, const std::string& script) {
    const std::string dir = E2E::TempDir("click_" + name);
    E2E::WriteFile(dir + "/script.json", script);
    return E2E::Run({"--headless", "--scene", "Game", "--host", "none", "--seed", "3", "--data-dir", dir, "--script",
                     dir + "/script.json", "--run", "2.5"});
}

}  // namespace

// The first two rows belong together: both open the restart panel and then click SettingBtn, but
// only the first closes the panel in between, so the cover is the one thing that makes the second
// fail. Steps count from zero, so "script step 1" is the second click, the one at 1.6 s.
TEST(ScriptClickE2E, AClickAPlayerCouldNotMakeStopsTheRunAndSaysWhy) {
    const struct {
        const char* situation;
        std::string script;
        const char* says;  // empty: the run plays to its end
    } cases[] = {
        {"the restart panel opened and closed from the HUD",
         "[" + ClickAt(1.2, "RefreshBtn") + "," + ClickAt(1.6, "RestartCloseBtn") + "," + ClickAt(2.0, "SettingBtn") +
             "]",
         ""},
        {"a HUD button under the open restart panel",
         "[" + ClickAt(1.2, "RefreshBtn") + "," + ClickAt(1.6, "SettingBtn") + "]",
         "script step 1 (at 1.6 s) cannot click SettingBtn: GamePanel/BoosterRow/SettingBtn is covered by "
         "GamePanel/Panels/RestartPanel"},
        {"a button of a panel that is not open", "[" + ClickAt(1.2, "DefeatRestartBtn") + "]",
         "cannot click DefeatRestartBtn: GamePanel/Panels/DefeatPanel/Card/DefeatRestartBtn is inactive "
         "(GamePanel/Panels/DefeatPanel is switched off)"},
        {"a button of the folded-away super red-envelope panel", "[" + ClickAt(1.2, "SuperReceiveBtn") + "]",
         "cannot click SuperReceiveBtn: GamePanel/CashoutPanels/SuperPanel/Card/SuperReceiveBtn is scaled to zero"},
        {"a button of the cash-out panel parked out of sight", "[" + ClickAt(1.2, "WithdrawalAddressBtn") + "]",
         "WithdrawalAddressBtn is off screen"},
        {"a button of the faded-out settings panel", "[" + ClickAt(1.2, "SettingCloseBtn") + "]",
         "SettingCloseBtn is faded out (the fade group on SettingCanvas/SettingPanel is at alpha 0)"},
        {"a widget no screen has", "[" + ClickAt(1.2, "NoSuchBtn") + "]", "cannot click NoSuchBtn: no widget is named"},
    };
    // Numbers the folders, since the situations are sentences and make poor folder names.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const PellixRun run = Play(std::to_string(n++), c.script);
        // The row with no text expects success, so it must leave before the checks for exit code
        // 3.
        if (*c.says == 0) {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            continue;
        }
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}
