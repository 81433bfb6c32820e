#pragma once
// TotalTask: the super red-envelope task chain, in order. It is stored as JSON:
//   {"totalTask":[{"isComplete":false,"taskName":"投放50个球","targetCount":50,"needCount":4}, …]}
#include <optional>
#include <string>
#include <vector>

#include "game/rewards/TaskItem.h"

struct TotalTask {
    static constexpr size_t TASKS = 3;

    std::vector<TaskItem> totalTask;

    std::string ToJson() const;
    // Nothing for a text that is not such a chain of exactly TASKS tasks with targets of at
    // least 1 and progress of at least 0.
    static std::optional<TotalTask> FromJson(const std::string& text);
};
