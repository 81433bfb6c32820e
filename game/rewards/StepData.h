#pragma once
// StepData: one step of the lucky wheel's running highlight: after `waitTime` seconds, slot
// `index` lights up.
#include <cstdint>

struct StepData {
    int32_t index = 0;
    float waitTime = 0;
};
