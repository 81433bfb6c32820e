#pragma once
// ConfigData: the remote configuration document, four integer tuning values by key name.
// Parse accepts only a JSON object whose known keys, where present, hold whole numbers within
// 32 bits; unknown keys are ignored. Anything else is no document.
// The built-in defaults are the bundled document's values: the game plays on them until a
// document arrives, and a key that is missing or out of its range reads as its default (logged).
#include <cstdint>
#include <optional>
#include <string_view>

struct ConfigData {
    static constexpr int32_t DEFAULT_CONFIG = 15;
    static constexpr int32_t DEFAULT_ADICON = 30;
    static constexpr int32_t DEFAULT_REDPACKBALL = 10;
    static constexpr int32_t DEFAULT_LEVEL_INTERVAL = 20;

    int32_t config = DEFAULT_CONFIG;                 // merges between red-envelope cues, 0 or more (0: never)
    int32_t adicon = DEFAULT_ADICON;                 // seconds before each bubble red envelope, 5 or more
    int32_t redpackball = DEFAULT_REDPACKBALL;       // percent of new balls that carry a red envelope, 0 to 100
    int32_t levelInterval = DEFAULT_LEVEL_INTERVAL;  // merges that fill the level bar, 2 or more

    static std::optional<ConfigData> Parse(std::string_view text);
};
