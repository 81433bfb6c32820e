#pragma once
// TextValueChange: the HUD's cash balance text and its roll. ChangeGold rolls the text from one
// amount to another over one second with the tweens' default ease, writing the value rounded to
// two decimals (halves to even) in its shortest form on every step: 12.15, 12.3, 12. Rolls that
// overlap run side by side; the last one to finish leaves its end value.
//
// The text shows `newScore` as soon as the component wakes, so the balance the game manager
// writes when the scene starts is never overwritten by the scene's initial number.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class TextValueChange : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TextValueChange> instance;

    engine::Text* text = nullptr;
    int32_t newScore = 0;

    void Awake() override;

    void ChangeGold(float startValue, float endValue);
    // The text a roll writes for `value`.
    static std::string RoundedText(float value);
};
