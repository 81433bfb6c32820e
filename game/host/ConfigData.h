#pragma once
// ConfigData: the remote configuration document, four integer tuning values by key name.
// Parse accepts only a JSON object whose known keys, where present, hold whole numbers within
// 32 bits; a missing key reads as 0 and unknown keys are ignored. Anything else is no document.
#include <cstdint>
#include <optional>
#include <string_view>

struct ConfigData {
    int32_t config = 0;         // merges between red-envelope cues (0: never)
    int32_t adicon = 0;         // seconds before each bubble red envelope
    int32_t redpackball = 0;    // percent of new balls that carry a red envelope
    int32_t levelInterval = 0;  // merges that fill the level bar

    static std::optional<ConfigData> Parse(std::string_view text);
};
