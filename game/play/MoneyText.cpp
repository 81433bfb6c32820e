/*
 * Reads the host's text in layers: TryParse wants one finite number and nothing else,
 * TryParseBalance adds the range, and ParseChange applies both to the fields of a message. A
 * refusal travels up as nullopt; Parse alone turns it into 0.
 */
#include "game/play/MoneyText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/FloatChars.h"

float MoneyText::Parse(std::string_view text) { return TryParse(text).value_or(0); }

std::optional<float> MoneyText::TryParse(std::string_view text) {
    float value = 0;
    const auto [end, error] = engine::FloatFromChars(text.data(), text.data() + text.size(), value);
    // "12.30" is read to its last character and passes; "12.30x" stops one character short and is
    // refused, although a value was read.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> MoneyText::TryParseBalance(std::string_view text) {
    const std::optional<float> value = TryParse(text);
    if (!value || *value < 0 || *value > MAX_YUAN) return std::nullopt;
    return value;
}

std::optional<MoneyText::Change> MoneyText::ParseChange(std::string_view curtotal) {
    std::string_view fields[3];
    // An empty rest differs from no rest: "1,2," has an empty third field and is accepted with the
    // flag false, while "1,2,true," leaves an empty fourth field and is refused.
    std::optional<std::string_view> rest = curtotal;  // what follows the last comma read
    for (std::string_view& field : fields) {
        if (!rest) return std::nullopt;  // fewer than three fields
        const size_t comma = rest->find(',');
        field = rest->substr(0, comma);
        rest = comma == std::string_view::npos ? std::nullopt : std::optional(rest->substr(comma + 1));
    }
    if (rest) return std::nullopt;  // more than three
    const std::optional<float> change = TryParse(fields[0]), balance = TryParseBalance(fields[1]);
    if (!change || !balance || std::fabs(*change) > MAX_YUAN) return std::nullopt;
    return Change{*change, *balance, fields[2] == "true"};
}

std::string MoneyText::TwoDecimals(float yuan) {
    // The largest float has 39 digits before the point; sign, point, two decimals and terminator
    // make that 44 bytes.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(yuan));
    return text;
}
