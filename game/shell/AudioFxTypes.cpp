/*
 * Turns a sound kind's name into its enumeration value by searching a small fixed table.
 */
#include "game/shell/AudioFxTypes.h"

#include <array>
#include <utility>

std::optional<AudioFxTypes> AudioFxTypeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, AudioFxTypes>, 6> kNames{{
        {"Click", AudioFxTypes::Click},
        {"Collapse", AudioFxTypes::Collapse},
        {"Win", AudioFxTypes::Win},
        {"hongbao", AudioFxTypes::hongbao},
        {"victory", AudioFxTypes::victory},
        {"Music", AudioFxTypes::Music},
    }};
    // The comparison is case-sensitive: "hongbao" is found, "Hongbao" gives nullopt.
    for (const auto& [text, type] : kNames)
        if (text == name) return type;
    return std::nullopt;
}
