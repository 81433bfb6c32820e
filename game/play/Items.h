#pragma once
// One saved ball of the field: its number, whether it showed a red envelope, its world position.
#include <cstdint>

struct Items {
    int32_t criteria = 0;
    bool isHbBall = false;
    float posx = 0, posy = 0, posz = 0;
};
