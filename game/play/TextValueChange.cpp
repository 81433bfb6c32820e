#include "game/play/TextValueChange.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/balls/ToolsMath.h"

void TextValueChange::Awake() {
    instance = this;
    if (text) text->text = std::to_string(newScore);
}

void TextValueChange::ChangeGold(float startValue, float endValue) {
    engine::Text* target = text;
    if (!target) return;
    // The tween lives as long as the text it writes.
    engine::Tweens::Float(startValue, endValue, 1, [target](float value) { target->text = RoundedText(value); })
        .SetTarget(target);
}

std::string TextValueChange::RoundedText(float value) {
    // The default rounding mode sends halves to the even neighbour; + 0.0 turns -0 into 0.
    const double cents = std::nearbyint(static_cast<double>(value) * 100);
    return ToolsMath::FloatText(static_cast<float>(cents / 100 + 0.0));
}
