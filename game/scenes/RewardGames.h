#pragma once
// The reward mini-games of the game scene: the lucky wheel with its odds disclosure, the
// red-envelope rain with its entry button, the winner ticker and the tap-race shortcut (the Q
// key). The two entry buttons and the ticker join the HUD canvas "GamePanel", which the HUD
// builder makes first, under the top band; the wheel joins the HUD's pop-up container
// "GamePanel/Panels" (so the back key closes it); the rain has a canvas of its own above the HUD.
void BuildRewardGames();
