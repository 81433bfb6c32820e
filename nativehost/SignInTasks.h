#pragma once
// SignInTasks: the simulated host's sign-in and newcomer cash-out task. The player signs in on
// two different days (at most one sign-in per local day); then the newcomer amount of 0.3 yuan
// may be paid out of the wallet, once ever. The sign-ins are kept in host_tasks.db beside the
// wallet (synchronous FULL); the cash-out is the wallet's own "wxtx" ledger row, so it is booked
// and known in one transaction. An empty directory keeps the sign-ins in memory; a file that
// cannot be opened refuses every sign-in and says so in the log. Main thread only.
//
// The task record it hands the cash-out panel (onTaskCallBack) is JSON:
//   {"todayAlready":false,"TxTask":[{"CurMoney":30,"NeedCount":1,"Status":0,"TaskType":1,"TotalCount":2}]}
// Status 0 while signing in (NeedCount: sign-ins still needed), 1 when the cash-out is ready,
// 3 once it was paid; todayAlready: today's sign-in is done.
#include <cstdint>
#include <optional>
#include <string>

#include "nativehost/HostDatabase.h"
#include "nativehost/Wallet.h"

namespace nativehost {

class SignInTasks {
public:
    static constexpr const char* kFileName = "host_tasks.db";
    static constexpr const char* kCashOutSource = "wxtx";
    static constexpr int kSignInsNeeded = 2;
    static constexpr int64_t kNewcomerFen = 30;

    enum class Status { SigningIn = 0, Ready = 1, CashedOut = 3 };

    explicit SignInTasks(const std::string& directory);

    int SignIns();
    bool SignedInOn(const std::string& day);
    Status StatusIn(Wallet& wallet);

    // Records the sign-in of `day`; false (with `why`) when that day has one, no more are needed
    // or it cannot be stored.
    bool SignIn(Wallet& wallet, const std::string& day, int64_t at, std::string& why);
    // Pays the newcomer amount out of the wallet while the task is ready; the ledger row, or
    // nothing (with `why`).
    std::optional<LedgerRow> CashOut(Wallet& wallet, const std::string& day, int64_t at, std::string& why);

    std::string TaskRecord(Wallet& wallet, const std::string& today);

private:
    HostDatabase _db;
};

}  // namespace nativehost
