/*
 * Reads a balance with from_chars, which ignores the locale, and turns any failure into 0.
 */
#include "game/gameflow/MoneyText.h"

#include <charconv>
#include <cmath>

float MoneyText::Parse(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    return value;
}
