#pragma once
// MoneyText: the host's money answers read as numbers. "getMoney" answers the balance as a
// decimal number of yuan ("12.30"); the host promises that form, and since the text comes from
// outside the game, anything else (empty, words, trailing characters, inf, nan) counts as no money.
#include <string_view>

class MoneyText {
public:
    MoneyText() = delete;
    // The balance in yuan; 0 for any text that is not a whole finite decimal number.
    static float Parse(std::string_view text);
};
