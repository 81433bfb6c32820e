/*
 * Parses the configuration text into either all four values or nothing: the first bad value ends
 * the chain of reads, and the partly filled struct is dropped.
 */
#include "game/host/ConfigData.h"

#include <cmath>

#include "engine/platform/Json.h"

namespace {
// False for a value that is no whole 32-bit number; a missing key leaves `out` at 0.
bool ReadInt(const engine::Json& doc, const char* key, int32_t& out) {
    if (!doc.Has(key)) return true;
    if (!doc.Get(key).IsNumber()) return false;
    const double number = doc.GetNumber(key);
    // The range is checked before the cast, which is undefined for a double outside int32_t. The
    // negation also refuses NaN, and 2.5 fails because it truncates to 2.
    if (!(number >= -2147483648.0 && number <= 2147483647.0) || std::trunc(number) != number) return false;
    out = static_cast<int32_t>(number);
    return true;
}
}  // namespace

std::optional<ConfigData> ConfigData::Parse(std::string_view text) {
    const auto doc = engine::Json::Parse(text);
    if (!doc || !doc->IsObject()) return std::nullopt;
    ConfigData data;
    if (!ReadInt(*doc, "config", data.config) || !ReadInt(*doc, "adicon", data.adicon) ||
        !ReadInt(*doc, "redpackball", data.redpackball) || !ReadInt(*doc, "levelInterval", data.levelInterval))
        return std::nullopt;
    return data;
}
