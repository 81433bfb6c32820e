#pragma once
// The pellix command: reads the command line and the settings, prepares the store, the host and
// the scenes, then runs the game in a window or headless. Returns the process exit code:
// 0 done, 2 bad input (command line, settings, script, font), no display, or a game already
// running in this process, 4 the data folder is in use by another running game, 5 the progress of
// the run could not be saved at its end. The caller installs the stop signals it wants (StopSignals).
int RunPellix(int argc, const char* const* argv);

constexpr int kFolderInUseExitCode = 4;
constexpr int kNotSavedExitCode = 5;
