// The host's "getMoney" answer: any text is a finite balance, 0 when it is not a number.
#include <cmath>

#include "FuzzInput.h"
#include "game/gameflow/MoneyText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_CHECK(std::isfinite(MoneyText::Parse(FuzzText(data, size))));
    return 0;
}
