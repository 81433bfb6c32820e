#pragma once
// The logo scene (build index 0, "AppStart"): it makes the shell's lasting objects, then the
// game's name fades in on a dark panel, the panel turns white and the menu loads behind the cover.
void BuildLogoScene();
