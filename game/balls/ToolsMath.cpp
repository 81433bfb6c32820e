/*
 * Shortens a number by the largest unit it reaches and prints the cut quotient through FloatText;
 * OnEnable applies this to the label's own text and writes it back.
 */
#include "game/balls/ToolsMath.h"

#include <charconv>
#include <cmath>

#include "engine/core/FloatChars.h"
#include "game/balls/NumberLabel.h"

std::string ToolsMath::FloatText(float value) {
    char buffer[32];
    const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ToolsMath::TransUnit(int64_t value, int32_t decimalsNum) {
    struct Unit {
        int64_t threshold;
        float divisor;
        const char* letter;
    };
    static constexpr Unit kUnits[] = {
        {1'000'000'000'000, 1e12f, "T"}, {1'000'000'000, 1e9f, "B"}, {1'000'000, 1e6f, "M"}, {10'000, 1e3f, "K"}};
    // Largest unit first, so the first threshold reached decides. Negative values reach none and
    // stay plain.
    for (const Unit& unit : kUnits) {
        if (value < unit.threshold) continue;
        // Every step in single precision (see the header).
        const float quotient = static_cast<float>(value) / unit.divisor;
        const float scale = std::pow(10.f, static_cast<float>(decimalsNum));
        // With one decimal, 12345 becomes 12.345, then 123.45, is cut to 123 and prints as 12.3K.
        const float cut = std::trunc(quotient * scale) / scale;
        return FloatText(cut) + unit.letter;
    }
    return std::to_string(value);
}

void ToolsMath::Awake() { Instance = this; }

void ToolsMath::OnEnable() {
    if (!text) return;
    int32_t number = 0;
    const std::string current = text->text();
    // Digits beyond the int32_t range set an error, so such a number also stays unshortened; "16K"
    // stops at the K, before the end.
    const auto [end, error] = std::from_chars(current.data(), current.data() + current.size(), number);
    // A text that is not a plain integer (one already shortened, say) is left as it is.
    if (error != std::errc() || end != current.data() + current.size()) return;
    content = TransUnit(number, 0);
    text->SetText(content);
}
