// The host's money texts: any "getMoney" answer is a finite balance (0 when it is not a number)
// or, read as a balance, one from 0 to MAX_YUAN; any MoneyCallback text is either refused or
// "change,balance,flag" with a balance from 0 to MAX_YUAN and a change of at most that either way.
#include <cmath>

#include "FuzzInput.h"
#include "game/play/MoneyText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = FuzzText(data, size);
    FUZZ_CHECK(std::isfinite(MoneyText::Parse(text)));
    if (const auto balance = MoneyText::TryParseBalance(text)) FUZZ_CHECK(*balance >= 0 && *balance <= MoneyText::MAX_YUAN);
    if (const auto change = MoneyText::ParseChange(text)) {
        FUZZ_CHECK(std::isfinite(change->changeMoney) && std::fabs(change->changeMoney) <= MoneyText::MAX_YUAN);
        FUZZ_CHECK(change->bonusAmount >= 0 && change->bonusAmount <= MoneyText::MAX_YUAN);
    }
    return 0;
}
