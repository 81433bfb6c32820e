/*
 * Fills the odds texts through the wheel's own ChooseTable, so the list follows the same choice as
 * the draw. A missing bar counts as 0, and the figures are set only on enabling.
 */
#include "game/rewards/PrizeOddsPanel.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/balls/ToolsMath.h"
#include "game/rewards/Prize_HbProgress.h"
#include "game/rewards/Prize_PhoneProgress.h"

void PrizeOddsPanel::OnEnable() {
    if (!prizePanel) return;
    const float money = prizePanel->prize_HbProgress ? prizePanel->prize_HbProgress->money : 0.f;
    const float phone = prizePanel->prize_PhoneProgress ? prizePanel->prize_PhoneProgress->phone : 0.f;
    const PrizePanel::Table& table = prizePanel->ChooseTable(money, phone);
    for (size_t grade = 0; grade < rateTexts.size(); ++grade)
        if (rateTexts[grade]) rateTexts[grade]->text = Percent(table[grade]);
}

// Rounding the product removes float error: 0.07 becomes 70 thousandths, then 7, shown as "7%".
std::string PrizeOddsPanel::Percent(float probability) {
    // To a tenth of a percent: every table's weights are whole percents.
    const float tenths = std::round(probability * 1000) / 10;
    return ToolsMath::FloatText(tenths) + "%";
}
