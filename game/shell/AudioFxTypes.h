#pragma once
// The kinds of sound the game knows. Collapse plays on every merge, Win when the target ball is
// reached, victory when the victory panel opens.
#include <cstdint>
#include <optional>
#include <string_view>

enum class AudioFxTypes : int32_t { Click = 0, Collapse = 1, Win = 2, hongbao = 3, victory = 4, Music = 5 };

// The kind named exactly as the enumeration spells it.
std::optional<AudioFxTypes> AudioFxTypeFromName(std::string_view name);
