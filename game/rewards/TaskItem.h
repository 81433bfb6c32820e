#pragma once
// TaskItem: one task of the super red-envelope chain: its name, how many steps it needs and how
// many it has.
#include <string>

struct TaskItem {
    bool isComplete = false;
    std::string taskName;
    int targetCount = 0;
    int needCount = 0;  // steps done so far
};
