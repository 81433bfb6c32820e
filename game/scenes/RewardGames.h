#pragma once
// The reward mini-games of the game scene: the lucky wheel with its odds disclosure, the
// red-envelope rain with its entry button, the winner ticker and the tap-race shortcut (the Q
// key). The two entry buttons and the ticker join the HUD canvas "GamePanel", which the HUD
// builder makes first, under the top band; the wheel joins the HUD's pop-up container
// "GamePanel/Panels" (so the back key closes it); the rain ("GamePanel/RedRainPanel") is a layer
// of the HUD of its own, out of the back key's reach.
void BuildRewardGames();
// The rain's place, once every button of the HUD is built: over the HUD and all its buttons,
// under the pop-up panels, so that a panel opened while it rains (the credited panel that ends
// a paying rain) is seen and tapped above it.
void PutRainUnderPanels();
