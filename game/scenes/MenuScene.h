#pragma once
// The menu scene (build index 1, "MainMenu"): a night-blue backdrop with a few number balls, and
// the window manager that makes the main menu window and its settings window.
void BuildMenuScene();
