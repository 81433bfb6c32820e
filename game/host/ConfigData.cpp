#include "game/host/ConfigData.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace {
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// False for a value that is no whole 32-bit number; a missing key, or one outside low..high,
// leaves `out` at its default (the latter with a warning).
bool ReadInt(const engine::Json& doc, const char* key, int32_t low, int32_t high, int32_t& out) {
    if (!doc.Has(key)) return true;
    if (!doc.Get(key).IsNumber()) return false;
    const double number = doc.GetNumber(key);
    if (!(number >= -2147483648.0 && number <= 2147483647.0) || std::trunc(number) != number) return false;
    const auto value = static_cast<int32_t>(number);
    if (value < low || value > high)
        engine::LogWarning("ConfigData: \"", key, "\" ", value, " is outside ", low, "..", high, "; using ", out);
    else
        out = value;
    return true;
}
}  // namespace

std::optional<ConfigData> ConfigData::Parse(std::string_view text) {
    const auto doc = engine::Json::Parse(text);
    if (!doc || !doc->IsObject()) return std::nullopt;
    ConfigData data;
    if (!ReadInt(*doc, "config", 0, kTop, data.config) || !ReadInt(*doc, "adicon", 5, kTop, data.adicon) ||
        !ReadInt(*doc, "redpackball", 0, 100, data.redpackball) ||
        !ReadInt(*doc, "levelInterval", 2, kTop, data.levelInterval))
        return std::nullopt;
    return data;
}
