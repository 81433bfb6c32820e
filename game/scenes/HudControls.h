#pragma once
// The HUD's own controls on the game screen, in drawing order:
//   BuildHudControls (under the dialogs): the cash-out button under the balance, the banner at
//     the foot of the top band, the reward row ("RewardButtons", left of the target ball under
//     the top band: the reward games put their entry buttons there, 140 × 140 each, from the
//     left), the booster row at the bottom (colour ball, 10t ball, restart, settings) and the
//     two floating red envelopes;
//   BuildMoneyFlight (over the dialogs): the amount that flies to the balance with its red
//     envelope picture, and the balance roll.
namespace engine {
class Transform;
}
class GamePanel;

// `topBand` is the top band that holds the balance.
void BuildHudControls(engine::Transform* canvas, engine::Transform* topBand, GamePanel* hud);
void BuildMoneyFlight(engine::Transform* canvas, GamePanel* hud);
