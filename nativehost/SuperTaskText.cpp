/*
 * Cuts the text at its commas, checks the number of pieces against the leading count, then reads
 * them in threes; one bad piece rejects the whole text.
 */
#include "nativehost/SuperTaskText.h"

#include <charconv>

namespace nativehost {
namespace {

// Gives at least one piece, even for empty text, so Parse can read pieces[0] unchecked.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return pieces;
        start = comma + 1;
    }
}

std::optional<int> Count(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole piece: "12x" and "-1" are refused, as is a value too large
    // for int.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<SuperTaskText::Task>> SuperTaskText::Parse(const std::string& text) {
    const std::vector<std::string> pieces = Split(text);
    const std::optional<int> count = Count(pieces[0]);
    // The count is bounded before it is multiplied. A count of 2 needs 1 + 3 * 2 = 7 pieces, so a
    // caption with a comma of its own fails here.
    if (!count || *count > kMostTasks || pieces.size() != 1 + 3 * static_cast<size_t>(*count)) return std::nullopt;
    std::vector<Task> tasks;
    for (int i = 0; i < *count; ++i) {
        const size_t at = 1 + 3 * static_cast<size_t>(i);
        const std::optional<int> current = Count(pieces[at + 1]), target = Count(pieces[at + 2]);
        if (pieces[at].empty() || !current || !target) return std::nullopt;
        tasks.push_back({pieces[at], *current, *target});
    }
    return tasks;
}

}  // namespace nativehost
