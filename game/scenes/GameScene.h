#pragma once
// The game scene (build index 2, "Game"): the box with its over-line and death zone, the
// managers of the merge game, the held and target balls' places, the HUD and the result panels.
void BuildGameScene();
