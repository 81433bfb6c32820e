#pragma once
// The shell's window templates and the scenes' window managers. The menu has its main window and
// a settings window that can quit the game; the game has the pause window (resume, back to the
// menu) and the victory window.
#include <string>
#include <vector>

namespace WindowTemplates {

inline constexpr const char* MAIN_MENU = "Windows/MainMenuWindow";
inline constexpr const char* MENU_SETTINGS = "Windows/MenuSettingsWindow";
inline constexpr const char* PAUSE = "Windows/PauseWindow";
inline constexpr const char* VICTORY = "Windows/VictoryWindow";

void Register();
// The scene's WindowManager, which makes these windows when it wakes.
void BuildWindowManager(std::vector<std::string> templates);

}  // namespace WindowTemplates
