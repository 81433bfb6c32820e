#pragma once
// Prize_PhoneProgress: the lucky wheel's phone-fragment bar, out of 100. Phone grades (1, 3, 5)
// add 5, 3 or 1 fragments; each win pops the count up and flies a fragment onto the bar, and the
// progress and the fill are stored under the bar's object name + "phone" and + "Img_Progress".
// The wheel's odds keep it at 99 at most, so its claim button only ever asks for more fragments.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "game/rewards/WheelBarPopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Prize_PhoneProgress : public engine::MonoBehaviour {
public:
    static constexpr engine::Vec3 FLY_TO{-300, -738, 0};  // the bar, seen from the popup

    float target = 100;
    engine::Text* text_Progress = nullptr;
    engine::Image* img_Progress = nullptr;
    float phone = 0;
    float increaseValue = 0;
    engine::GameObject* phoneUI = nullptr;
    engine::GameObject* addPhone = nullptr;
    engine::Text* phoneText = nullptr;

    void OnEnable() override;
    // A popup cut short by closing the wheel is put away, so it does not greet the next opening.
    void OnDisable() override;

    // Pays a wheel grade: 1 → +5, 3 → +3, 5 → +1; any other grade adds nothing but still pops
    // up and stores.
    void AddValues(int32_t value);
    void OnAddressClick();

private:
    WheelBarPopup Popup() const;
    bool _loaded = false;
};
