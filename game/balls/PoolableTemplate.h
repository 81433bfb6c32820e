#pragma once
// PoolableTemplate: the entity pool's entry for one template. Its name is the template's
// resource path and also the name of every entity made from it. Idle entities wait in
// sleepingItems; handed-out entities with an expiry wait in activeItems, oldest first.
#include <cstdint>
#include <deque>
#include <string>

#include "game/balls/QueueItem.h"

struct PoolableTemplate {
    std::string templateName;
    double timeToLive = 0;  // seconds; 0: entities return only when pushed back
    int32_t prewarmCount = 0;
    std::deque<QueueItem> sleepingItems;
    std::deque<QueueItem> activeItems;
};
