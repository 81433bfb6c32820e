// The input script (--script FILE): a parsed script is one the player can carry out in order.
#include <cmath>

#include "FuzzInput.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ScriptStep> steps;
    std::string error;
    if (!Script::Parse(FuzzText(data, size), steps, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    double last = 0;
    for (const ScriptStep& step : steps) {
        FUZZ_CHECK(std::isfinite(step.at) && step.at >= last);
        FUZZ_CHECK(std::isfinite(step.point.x) && std::isfinite(step.point.y));
        last = step.at;
    }
    return 0;
}
