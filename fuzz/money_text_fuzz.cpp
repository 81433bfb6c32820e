// The host's money texts: any "getMoney" answer is a finite balance (0 when it is not a number),
// and any MoneyCallback text is either refused or "change,balance,flag" with finite amounts.
#include <cmath>

#include "FuzzInput.h"
#include "game/gameflow/MoneyText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = FuzzText(data, size);
    FUZZ_CHECK(std::isfinite(MoneyText::Parse(text)));
    if (const auto change = MoneyText::ParseChange(text))
        FUZZ_CHECK(std::isfinite(change->changeMoney) && std::isfinite(change->bonusAmount));
    return 0;
}
