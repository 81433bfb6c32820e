#pragma once
// MoneyText: the host's money answers read as numbers. "getMoney" answers the balance as a
// decimal number of yuan ("12.30"); the host promises that form, and since the text comes from
// outside the game, anything else (empty, words, trailing characters, inf, nan) counts as no money.
// A balance message ("MoneyCallback") is "change,balance,flag": two such numbers and the exact
// text "true" when the credit came with a watched video. The game writes a balance on its
// cash-out screens with two decimals ("12.30").
#include <optional>
#include <string>
#include <string_view>

class MoneyText {
public:
    struct Change {
        float changeMoney = 0;
        float bonusAmount = 0;  // the new balance
        bool watched = false;   // the credit came with a watched video
    };

    // The most money a balance or a change can be, in yuan; more is no amount the host could mean.
    static constexpr float MAX_YUAN = 1e7f;

    MoneyText() = delete;
    // The balance in yuan; 0 for any text that is not a whole finite decimal number.
    static float Parse(std::string_view text);
    // The same number, or nothing for a text that is not one.
    static std::optional<float> TryParse(std::string_view text);
    // A balance: a number from 0 to MAX_YUAN, or nothing.
    static std::optional<float> TryParseBalance(std::string_view text);
    // A balance message; nothing when it has not exactly three fields, the balance is no balance
    // or the change is not a number of at most MAX_YUAN either way.
    static std::optional<Change> ParseChange(std::string_view curtotal);
    // An amount of yuan with two decimals.
    static std::string TwoDecimals(float yuan);
};
