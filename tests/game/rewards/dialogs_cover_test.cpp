// Dialogs own the screen: while a dialog or panel is up, its dim lies over the whole game screen,
// the HUD's buttons and the shell's pause button included, and none of them takes a tap; the
// field takes no drop either. Closing the dialog gives them back.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiAutomation.h"
#include "game/play/Ball.h"
#include "game/play/GamePanel.h"
#include "game/rewards/RewardsFixture.h"
#include "game/shell/WindowManager.h"

namespace {

class DialogsCoverTest : public RewardsFixture {
protected:
    static std::string Problem(const std::string& widget) { return engine::UiAutomation::AimAt(widget).problem; }
    static bool WindowShown() {
        WindowManager* windows = WindowManager::Instance();
        return windows && windows->IsHaveTopWindow();
    }
};

TEST_F(DialogsCoverTest, ADialogBlocksTapsOnTheHudBeneathIt) {
    StartGame();
    advance(1.1);
    const engine::Vec2 pauseButton{996, 256};  // the shell's pause button, top right
    const engine::Vec2 field{300, 900};
    ASSERT_EQ(Problem("PauseButton"), "");
    const struct {
        const char* open;   // the HUD button a player opens it with
        const char* cover;  // what lies over the HUD while it is up
        const char* close;
        bool tapOutsideCloses;  // a tap on its dim closes it as its close button does
    } dialogs[] = {
        {"RefreshBtn", "GamePanel/Panels/RestartPanel", "RestartCloseBtn", true},
        {"SettingBtn", "SettingCanvas/SettingPanel", "SettingCloseBtn", false},
        {"PrizeBtn", "GamePanel/Panels/PrizePanel", "PrizeCloseBtn", false},
        {"WithdrawalBtn", "GamePanel/CashoutPanels/WithdrawalPanel", "WithdrawalCloseBtn", false},
        {"SuperPanelEntry", "GamePanel/CashoutPanels/SuperPanel", "SuperCloseBtn", false},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.open);
        ASSERT_TRUE(Click(d.open));
        advance(0.6);
        for (const char* hudButton : {"PauseButton", "RefreshBtn", "SettingBtn", "WithdrawalBtn", "PrizeBtn"}) {
            const std::string problem = Problem(hudButton);
            EXPECT_NE(problem.find(std::string(" is covered by ") + d.cover), std::string::npos) << problem;
        }
        // A finger on the pause button and on the field reaches neither.
        const Ball* held = HeldBall();
        tap(pauseButton);
        advance(0.5);
        EXPECT_FALSE(WindowShown());
        tap(field);
        advance(0.3);
        EXPECT_EQ(HeldBall(), held) << "the held ball stays in hand";

        if (!d.tapOutsideCloses) ASSERT_TRUE(Click(d.close));
        advance(0.6);
        EXPECT_EQ(Problem("PauseButton"), "");
    }
    // With nothing over it, the same finger opens the pause window, whose card lies over the
    // middle of the screen with the game dimmed beneath.
    tap(pauseButton);
    advance(1.0);  // the card has popped in
    EXPECT_TRUE(WindowShown());
    const engine::UiAutomation::Aim resume = engine::UiAutomation::AimAt("ResumeButton");
    EXPECT_EQ(resume.problem, "");
    EXPECT_NEAR(resume.point.x, 540, 1);
    EXPECT_NEAR(resume.point.y, 950, 1);  // the card 40 above the middle, the button 170 below the card's
    EXPECT_NE(Problem("RefreshBtn").find(" is covered by UiCanvas/ActiveWindowsContainer/PauseWindow(Clone)/Dialog"),
              std::string::npos)
        << Problem("RefreshBtn");
}

// A panel the game opens on its own (the target reached) covers the HUD just the same.
TEST_F(DialogsCoverTest, APanelTheGameOpensCoversThePauseButton) {
    StartGame();
    advance(1.1);
    hud()->OpenVictorPanel();
    advance(0.5);
    EXPECT_NE(Problem("PauseButton").find(" is covered by GamePanel/Panels/VictorPanel"), std::string::npos)
        << Problem("PauseButton");
    tap({996, 256});
    advance(0.5);
    EXPECT_FALSE(WindowShown());
}

}  // namespace
