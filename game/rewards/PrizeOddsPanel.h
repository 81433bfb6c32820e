#pragma once
// PrizeOddsPanel: the lucky wheel's odds disclosure ("概率公示"). Each time it opens it lists the
// probability of each of the eight prizes under the table in force for the bars as they stand
// now, beside the scene's sentence that neither bar can reach 100.
#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/rewards/PrizePanel.h"

namespace engine {
class Text;
}

class PrizeOddsPanel : public engine::MonoBehaviour {
public:
    PrizePanel* prizePanel = nullptr;
    std::array<engine::Text*, PrizePanel::GRADE_COUNT> rateTexts{};  // one per grade

    void OnEnable() override;

    // A probability as the panel shows it: "22%", "0%", "0.5%".
    static std::string Percent(float probability);
};
