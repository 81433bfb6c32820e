#pragma once
// ConfigData: the remote configuration document, four integer tuning values by key name.
// Parse accepts only a JSON object whose known keys, where present, hold whole numbers within
// 32 bits; unknown keys are ignored; a missing key reads as 0. Anything else is no document.
// Every whole number is kept as the document says it: what a value means (a negative interval,
// a percentage past 100) is for the code that uses it.
// The DEFAULT_ values are what the HUD and the game manager start from until a document arrives
// (the bundled document's values); the spawner starts with no red-envelope balls at all.
#include <cstdint>
#include <optional>
#include <string_view>

struct ConfigData {
    static constexpr int32_t DEFAULT_CONFIG = 15;
    static constexpr int32_t DEFAULT_ADICON = 30;
    static constexpr int32_t DEFAULT_LEVEL_INTERVAL = 20;

    int32_t config = 0;         // merges between red-envelope cues (0: never; −n: as n)
    int32_t adicon = 0;         // seconds before each bubble red envelope (below 0: as 0)
    int32_t redpackball = 0;    // percent of new balls with a red envelope (≤ 0: none, ≥ 100: all)
    int32_t levelInterval = 0;  // merges that fill the level bar (below 1: fills none, not applied)

    static std::optional<ConfigData> Parse(std::string_view text);
};
