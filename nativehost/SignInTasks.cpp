/*
 * Stores one sign-in per day in a database of its own and lets the wallet pay a single cash-out
 * once enough days are recorded. No progress is kept in memory: StatusIn works it out afresh from
 * the wallet's rows and the number of stored days, and signing in, cashing out and reporting all
 * go by its result. When the database cannot be opened, the count reads as zero and SignIn
 * refuses.
 */
#include "nativehost/SignInTasks.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace nativehost {
namespace {
// The primary key holds the one-per-day rule in the database itself, whatever the checks in SignIn
// found.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS signin(day TEXT PRIMARY KEY, at INTEGER NOT NULL) STRICT;";
constexpr int kTaskType = 1;  // the newcomer sign-in cash-out
}  // namespace

SignInTasks::SignInTasks(const std::string& directory) {
    const std::string path = directory.empty() ? std::string() : (std::filesystem::path(directory) / kFileName).string();
    std::string error;
    if (!_db.Open(path, HostDatabase::Sync::Full, error) || !_db.Exec(kSchema)) {
        // Open fills `error` itself, so an empty one means the schema failed; its message has to
        // be read before Close.
        if (error.empty()) error = _db.LastError();
        engine::LogError("DesktopHost sign-ins ", path.empty() ? "(memory)" : path,
                         " are unavailable, no sign-in will be recorded: ", error);
        // After a failed schema the file is still open; closing it makes IsOpen false, which
        // SignIn relies on to refuse.
        _db.Close();
    }
}

int SignInTasks::SignIns() {
    HostDatabase::Statement count(_db, "SELECT COUNT(*) FROM signin");
    return count.Next() ? static_cast<int>(count.Int(0)) : 0;
}

bool SignInTasks::SignedInOn(const std::string& day) {
    HostDatabase::Statement find(_db, "SELECT 1 FROM signin WHERE day = ?1");
    return find.Bind(1, day).Next();
}

SignInTasks::Status SignInTasks::StatusIn(Wallet& wallet) {
    // The wallet is asked first, so a payment already made still counts when the sign-in rows are
    // lost or unreadable.
    if (wallet.HasRow(kCashOutSource)) return Status::CashedOut;
    return SignIns() >= kSignInsNeeded ? Status::Ready : Status::SigningIn;
}

bool SignInTasks::SignIn(Wallet& wallet, const std::string& day, int64_t at, std::string& why) {
    if (!_db.IsOpen()) {
        why = "the sign-ins cannot be stored";
    } else if (StatusIn(wallet) != Status::SigningIn) {
        why = "no more sign-ins are needed";
    } else if (SignedInOn(day)) {
        why = "today's sign-in is already recorded";
    } else {
        HostDatabase::Statement insert(_db, "INSERT INTO signin(day, at) VALUES(?1, ?2)");
        // An INSERT yields no row, so Next returns false even on success and Done has to decide. A
        // day already stored breaks the primary key and ends as not done.
        insert.Bind(1, day).Bind(2, at).Next();
        if (insert.Done()) return true;
        why = _db.LastError();
    }
    return false;
}

std::optional<LedgerRow> SignInTasks::CashOut(Wallet& wallet, const std::string& day, int64_t at, std::string& why) {
    const Status status = StatusIn(wallet);
    if (status != Status::Ready) {
        why = status == Status::CashedOut ? "the newcomer cash-out was paid already" : "the sign-ins are not done";
        return std::nullopt;
    }
    // The debit carries the same source that StatusIn looks up, so the payment's own row is what
    // marks the task as cashed out.
    std::optional<LedgerRow> row = wallet.Debit(kNewcomerFen, kCashOutSource, at, day);
    if (!row) why = wallet.IsOpen() ? "the balance is below 0.30 yuan" : "the wallet is unavailable";
    return row;
}

std::string SignInTasks::TaskRecord(Wallet& wallet, const std::string& today) {
    const Status status = StatusIn(wallet);
    engine::Json task = engine::Json::Object();
    task.Set("CurMoney", static_cast<int>(kNewcomerFen));
    // Once the task is ready or paid nothing is left to do, so this is 0; before that, two stored
    // days leave kSignInsNeeded - 2.
    task.Set("NeedCount", status == Status::SigningIn ? std::max(0, kSignInsNeeded - SignIns()) : 0);
    task.Set("Status", static_cast<int>(status));
    task.Set("TaskType", kTaskType);
    task.Set("TotalCount", kSignInsNeeded);
    engine::Json tasks = engine::Json::Array();
    tasks.Push(task);
    engine::Json record = engine::Json::Object();
    record.Set("todayAlready", SignedInOn(today));
    record.Set("TxTask", tasks);
    return record.Dump();
}

}  // namespace nativehost
