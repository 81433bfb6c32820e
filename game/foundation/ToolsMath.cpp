#include "game/foundation/ToolsMath.h"

#include <charconv>
#include <cmath>

#include "engine/core/FloatChars.h"
#include "engine/ui/Text.h"

std::string ToolsMath::FloatText(float value) {
    char buffer[32];
    const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ToolsMath::TransUnit(int64_t value, int32_t decimalsNum) {
    struct Unit {
        int64_t threshold;
        double divisor;
        const char* letter;
    };
    static constexpr Unit kUnits[] = {
        {1'000'000'000'000, 1e12, "T"}, {1'000'000'000, 1e9, "B"}, {1'000'000, 1e6, "M"}, {10'000, 1e3, "K"}};
    for (const Unit& unit : kUnits) {
        if (value < unit.threshold) continue;
        // Divided in double: in single precision 999999999 would already be 1e9 and read "1000M".
        const double scale = std::pow(10.0, decimalsNum);
        const double cut = std::trunc(static_cast<double>(value) / unit.divisor * scale) / scale;
        return FloatText(static_cast<float>(cut)) + unit.letter;
    }
    return std::to_string(value);
}

void ToolsMath::Awake() { Instance = this; }

void ToolsMath::OnEnable() {
    if (!text) return;
    int32_t number = 0;
    const std::string current = text->text;
    const auto [end, error] = std::from_chars(current.data(), current.data() + current.size(), number);
    // A text that is not a plain integer (one already shortened, say) is left as it is.
    if (error != std::errc() || end != current.data() + current.size()) return;
    content = TransUnit(number, 0);
    text->text = content;
}
