#pragma once
// The objects of the app shell that live for the whole run: the routine ticker, the level loader,
// the loading cover with its SceneTransitionManager, the UiManager's canvas (window containers,
// pause button, start-up logo) and the AudioManager. The first scene makes them; every later
// scene calls this too and makes only what is missing, so a run opened straight into the menu or
// the game (--scene, tests) has the same shell.
void BuildShellObjects();
