#pragma once
// QueueItem: one entity of the entity pool with the second at which it returns by itself
// (whole seconds since 1970 on the local clock; 0 when it has no expiry).
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct QueueItem {
    int64_t destroyTime = 0;
    engine::Ref<engine::GameObject> entity;
};
