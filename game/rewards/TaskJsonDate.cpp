/*
 * Turns the host's JSON text into a task record, field by field.
 */
#include "game/rewards/TaskJsonDate.h"

#include "engine/platform/Json.h"

std::optional<TaskJsonDate> TaskJsonDate::FromJson(const std::string& text) {
    const std::optional<engine::Json> doc = engine::Json::Parse(text);
    if (!doc || !doc->IsObject()) return std::nullopt;
    TaskJsonDate record;
    record.todayAlready = doc->GetBool("todayAlready");
    const engine::Json tasks = doc->Get("TxTask");
    // A TxTask that is not an array gives no tasks, and entries that are not objects are dropped,
    // so the list can be shorter than the one sent.
    for (size_t i = 0; i < tasks.Size() && tasks.IsArray(); ++i) {
        const engine::Json entry = tasks.At(i);
        if (!entry.IsObject()) continue;
        // The values must follow the field order of struct TxTask: all five are int, so a swapped
        // pair would still compile.
        record.TxTask.push_back({entry.GetInt("CurMoney"), entry.GetInt("NeedCount"), entry.GetInt("Status"),
                                 entry.GetInt("TaskType"), entry.GetInt("TotalCount")});
    }
    return record;
}
