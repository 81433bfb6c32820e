#pragma once
// TaskJsonDate: the cash-out task record the native host pushes to the cash-out panel with
// onTaskCallBack, for example
//   {"todayAlready":false,"TxTask":[{"CurMoney":30,"NeedCount":2,"Status":0,"TaskType":1,"TotalCount":2}]}
// Missing keys keep their defaults (false, 0, no tasks); only the first task entry is used.
#include <optional>
#include <string>
#include <vector>

struct TxTask {
    int CurMoney = 0;
    int NeedCount = 0;   // sign-ins still needed: 2 none done yet, 1 one done
    int Status = 0;      // 0 signing in, 1 cash-out available, 3 cashed out
    int TaskType = 0;
    int TotalCount = 0;  // sign-ins the task asks for
};

struct TaskJsonDate {
    bool todayAlready = false;
    std::vector<::TxTask> TxTask;

    // Nothing for a text that is not a JSON object.
    static std::optional<TaskJsonDate> FromJson(const std::string& text);
};
