// The stored super task chain ("TotalTask"): any text is a chain of exactly three tasks with
// targets of at least 1 and progress of at least 0, or nothing; a chain writes back to the same.
#include "FuzzInput.h"
#include "game/rewards/TotalTask.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    const std::optional<TotalTask> chain = TotalTask::FromJson(FuzzText(data, size));
    if (!chain) return 0;
    FUZZ_CHECK(chain->totalTask.size() == TotalTask::TASKS);
    for (const TaskItem& task : chain->totalTask) FUZZ_CHECK(task.targetCount >= 1 && task.needCount >= 0);
    const std::optional<TotalTask> again = TotalTask::FromJson(chain->ToJson());
    FUZZ_CHECK(again && again->ToJson() == chain->ToJson());
    return 0;
}
