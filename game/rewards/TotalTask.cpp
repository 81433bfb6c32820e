/*
 * Writes the task chain as JSON and reads it back, so both methods must use the same key names.
 * FromJson returns a whole chain or nothing, which lets its caller keep the chain it already has.
 */
#include "game/rewards/TotalTask.h"

#include "engine/platform/Json.h"

std::string TotalTask::ToJson() const {
    engine::Json list = engine::Json::Array();
    for (const TaskItem& task : totalTask) {
        engine::Json entry = engine::Json::Object();
        entry.Set("isComplete", task.isComplete);
        entry.Set("taskName", task.taskName);
        entry.Set("targetCount", task.targetCount);
        entry.Set("needCount", task.needCount);
        list.Push(entry);
    }
    engine::Json doc = engine::Json::Object();
    doc.Set("totalTask", list);
    return doc.Dump();
}

std::optional<TotalTask> TotalTask::FromJson(const std::string& text) {
    const std::optional<engine::Json> doc = engine::Json::Parse(text);
    if (!doc || !doc->IsObject()) return std::nullopt;
    const engine::Json list = doc->Get("totalTask");
    // SuperPanel picks tasks by their number, so a list of any other length is refused rather than
    // filled up.
    if (!list.IsArray() || list.Size() != TASKS) return std::nullopt;
    TotalTask chain;
    for (size_t i = 0; i < list.Size(); ++i) {
        const engine::Json entry = list.At(i);
        if (!entry.IsObject()) return std::nullopt;
        TaskItem task{entry.GetBool("isComplete"), entry.GetString("taskName"), entry.GetInt("targetCount"),
                      entry.GetInt("needCount")};
        // One task with a target below 1 or a negative count rejects the whole text; a count above
        // its target is accepted.
        if (task.targetCount < 1 || task.needCount < 0) return std::nullopt;
        chain.totalTask.push_back(std::move(task));
    }
    return chain;
}
