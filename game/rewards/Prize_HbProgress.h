#pragma once
// Prize_HbProgress: the lucky wheel's cash progress bar, out of 100. Cash grades (0, 2, 4) add
// 10, 1 or 0.3; each win pops the amount up and flies a red envelope onto the bar, and the
// progress and the bar's fill are stored under the bar's object name + "Money" and
// + "Img_Progress". The wheel's odds keep it below 100, so its cash-out button only ever tells
// the player the goal is not reached. The total is kept in whole tenths (a float sum of 0.3s
// drifts: 89.99998 would show "90.0" while the odds still offered cash), so the number shown
// is the number the odds are chosen by.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "game/rewards/WheelBarPopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Prize_HbProgress : public engine::MonoBehaviour {
public:
    static constexpr engine::Vec3 FLY_TO{-326, -557, 0};  // the bar, seen from the popup

    float target = 100;  // the bar's total
    engine::Text* text_Progress = nullptr;
    engine::Image* img_Progress = nullptr;
    float money = 0;
    float increaseValue = 0;  // fill per unit of progress
    engine::GameObject* moneyUI = nullptr;
    engine::GameObject* addHongbao = nullptr;  // the flying picture
    engine::Text* moneyText = nullptr;         // the popup amount

    void OnEnable() override;
    // A popup cut short by closing the wheel is put away, so it does not greet the next opening.
    void OnDisable() override;

    // Pays a wheel grade: 0 → +10, 2 → +1, 4 → +0.3; any other grade adds nothing but still
    // pops up and stores.
    void AddValues(int32_t value);
    void OnTiXianClick();

    // The nearest whole tenth, as the float closest to it (899 tenths: 89.9f, below 90).
    static float WholeTenths(float value);
    // The bar's text after a win: "10/100", "10.3/100".
    static std::string ProgressText(float money);

private:
    WheelBarPopup Popup() const;
    bool _loaded = false;
};
