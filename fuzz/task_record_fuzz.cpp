// The cash-out task record the host pushes (onTaskCallBack): any text is a record or nothing,
// and a record keeps whatever numbers it was given without failing.
#include "FuzzInput.h"
#include "game/rewards/TaskJsonDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    if (const std::optional<TaskJsonDate> record = TaskJsonDate::FromJson(FuzzText(data, size)))
        for (const TxTask& task : record->TxTask) (void)task.Status;
    return 0;
}
