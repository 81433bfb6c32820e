#pragma once
// The cash-out side of the game scene's screen: the cash-out panel with its address form and
// record window, the super red-envelope panel with the withdrawal records list and its rules,
// and their entry buttons on the HUD ("签到提现", "红包任务" and the spinning super red-envelope
// button). They go onto the HUD canvas "GamePanel", under its toast; the game scene builds them
// after the HUD.
void BuildCashoutPanels();
