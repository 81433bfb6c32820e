/*
 * Opens a SQLite file, refuses it unless a quick check passes, and wraps prepared statements so
 * that a failed prepare or step leaves the statement inert instead of throwing. A caller opens the
 * database, constructs a Statement on it, binds values, steps with Next and reads columns while a
 * row is there. Errors then look like no rows, zero or empty text, so only Done tells a finished
 * run from a failed one.
 */
#include "nativehost/HostDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace nativehost {

HostDatabase::Statement::Statement(HostDatabase& db, const char* sql) {
    if (db._db && sqlite3_prepare_v2(db._db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(_stmt);
        _stmt = nullptr;
    }
}

HostDatabase::Statement::~Statement() { sqlite3_finalize(_stmt); }

HostDatabase::Statement& HostDatabase::Statement::Bind(int index, int64_t value) {
    if (_stmt) sqlite3_bind_int64(_stmt, index, value);
    return *this;
}

HostDatabase::Statement& HostDatabase::Statement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be a temporary. Bind indexes
    // count from 1, while column numbers count from 0.
    if (_stmt) sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

bool HostDatabase::Statement::Next() {
    // Stepping a finished statement would start it again, and an INSERT would then run twice.
    if (!_stmt || _done) return false;
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    _done = rc == SQLITE_DONE;
    if (!_done) {
        sqlite3_finalize(_stmt);
        _stmt = nullptr;
    }
    return false;
}

int64_t HostDatabase::Statement::Int(int column) const { return _stmt ? sqlite3_column_int64(_stmt, column) : 0; }

std::string HostDatabase::Statement::Text(int column) const {
    if (!_stmt) return {};
    // The text is fetched before its length, so that the byte count is that of the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_stmt, column))) : std::string();
}

HostDatabase::~HostDatabase() { Close(); }

bool HostDatabase::Open(const std::string& path, Sync sync, std::string& error) {
    Close();
    if (!path.empty()) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    }
    const std::string name = path.empty() ? ":memory:" : path;
    if (sqlite3_open_v2(name.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; its message must be read
        // before Close drops it.
        error = _db ? sqlite3_errmsg(_db) : "out of memory";
        Close();
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    std::string verdict;
    {
        // The block finalizes this statement before WAL is switched on below, which SQLite refuses
        // while another statement is still reading.
        Statement check(*this, "PRAGMA quick_check");
        if (check.Next()) verdict = check.Text(0);
    }
    if (verdict != "ok") {
        error = verdict.empty() ? LastError() : "damaged: " + verdict;
        Close();
        return false;
    }
    const char* syncSql = sync == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec(syncSql)) {
        error = LastError();
        Close();
        return false;
    }
    return true;
}

void HostDatabase::Close() {
    sqlite3_close_v2(_db);  // a statement still open finishes the close when it is finalized
    _db = nullptr;
}

bool HostDatabase::Exec(const char* sql) {
    return _db && sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string HostDatabase::LastError() const { return _db ? sqlite3_errmsg(_db) : "not open"; }

}  // namespace nativehost
