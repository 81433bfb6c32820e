#include "engine/platform/Prefs.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The column layout the store was created with; any other layout is not ours.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK(kind IN (0, 1, 2)), "
    "ival INTEGER, fval REAL, sval TEXT) STRICT";
// Checked by position in CheckSchema, so names and order must match kCreateTable.
constexpr const char* kColumns[] = {"key", "kind", "ival", "fval", "sval"};

// A key's value; a deleted key stays as a tombstone (present = false) until its delete is committed.
struct Entry {
    PrefValue value;
    bool present = true;
    bool dirty = false;
};
using Table = std::map<std::string, Entry, std::less<>>;

struct State {
    Table table;
    std::vector<Table::iterator> pending;  // entries with dirty = true, in first-change order
    bool wipePending = false;              // DeleteAll not yet committed
    bool failing = false;                  // the last commit failed (warn once per streak)
    bool unavailable = false;              // Open found no file it could write: read-only or none
    bool readOnly = false;                 // the file was read, but cannot be written
    bool lost = false;                     // a change was dropped because nothing could write it
    std::string movedAside;                // where the last Open moved a damaged store

    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* wipe = nullptr;
};

State& S() {
    static State state;
    return state;
}

// NotOurs makes Open move the file aside and try again; Failed, such as a locked or unreachable
// file, leaves it where it is and falls back to memory.
enum class OpenOutcome { Ok, NotOurs, Failed };

struct OpenResult {
    OpenOutcome outcome;
    std::string reason;
};

bool IsDamage(int rc) {
    // The low byte of an extended SQLite code is its primary code: 267 & 0xff is 11,
    // SQLITE_CORRUPT, so the detailed variants of damage count too.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenResult Problem(sqlite3* db, int rc, const std::string& what) {
    return {IsDamage(rc) ? OpenOutcome::NotOurs : OpenOutcome::Failed, Str(what, ": ", sqlite3_errmsg(db))};
}

void CloseDatabase() {
    State& s = S();
    // Statements go first, because sqlite3_close refuses a connection that still has unfinalized
    // ones. Finalizing a null pointer does nothing, so this also works after an open that stopped
    // halfway.
    for (sqlite3_stmt** stmt : {&s.begin, &s.commit, &s.rollback, &s.upsert, &s.erase, &s.wipe}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(s.db);
    s.db = nullptr;
}

// Runs a statement that returns nothing we need; the first column of its first row lands in `first`.
int Exec(sqlite3* db, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && first) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        *first = text ? text : "";
    }
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

OpenResult CheckSchema(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Problem(db, rc, "reading the table layout");
    size_t column = 0;
    bool matches = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        // The bound is tested before the index, so a table with extra columns cannot read past
        // kColumns; the count after the loop then rejects it. Only names and order are compared,
        // not column types.
        matches = matches && column < std::size(kColumns) && name && std::string(name) == kColumns[column];
        ++column;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Problem(db, rc, "reading the table layout");
    if (!matches || column != std::size(kColumns)) return {OpenOutcome::NotOurs, "the prefs table has another layout"};
    return {OpenOutcome::Ok, ""};
}

OpenResult LoadRows(sqlite3* db, Table& table) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Problem(db, rc, "loading");
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Built from the byte count, so a key containing a zero byte comes back whole. The text is
        // fetched before its length, the order SQLite asks for, since fetching may convert the
        // value.
        std::string name(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        // The kind is the index of the type in PrefValue, as WriteEntry stores it: 0 int, 1 float,
        // 2 text. Reordering the variant would misread existing files.
        switch (sqlite3_column_int(stmt, 1)) {
            case 0: table[name].value = sqlite3_column_int(stmt, 2); break;
            case 1: table[name].value = static_cast<float>(sqlite3_column_double(stmt, 3)); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
                table[name].value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 4)));
            }
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Problem(db, rc, "loading");
    return {OpenOutcome::Ok, ""};
}

OpenResult PrepareStatements(State& s) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&s.begin, "BEGIN IMMEDIATE"},
        {&s.commit, "COMMIT"},
        {&s.rollback, "ROLLBACK"},
        {&s.upsert, "INSERT OR REPLACE INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&s.erase, "DELETE FROM prefs WHERE key = ?1"},
        {&s.wipe, "DELETE FROM prefs"},
    };
    for (const auto& [stmt, sql] : statements) {
        const int rc = sqlite3_prepare_v3(s.db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return Problem(s.db, rc, "preparing the writes");
    }
    return {OpenOutcome::Ok, ""};
}

// A path as the path part of a file: URI; '%', '?' and '#' would otherwise end or escape it.
std::string UriPath(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c != '%' && c != '?' && c != '#') {
            out += c;
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
        out += escaped;
    }
    return out;
}

// Opens the file and loads it. The file is checked before anything is written to it, so a file
// that is not ours reaches the caller untouched.
OpenResult OpenFile(const fs::path& path) {
    State& s = S();
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Problem(s.db, rc, "opening");
    // Waits up to 1000 ms for another connection's lock before a statement gives up as busy.
    sqlite3_busy_timeout(s.db, 1000);

    std::string verdict;
    rc = Exec(s.db, "PRAGMA integrity_check", &verdict);
    if (rc != SQLITE_OK) return Problem(s.db, rc, "checking");
    // Damage can show in two ways: as an error code, which Problem sorts through IsDamage, or as a
    // successful run whose first row is something other than "ok".
    if (verdict != "ok") return {OpenOutcome::NotOurs, "integrity check: " + verdict};

    std::string mode;
    rc = Exec(s.db, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return Problem(s.db, rc, "setting the journal");
    // SQLite reports the mode it ended up with rather than failing when it cannot switch, so the
    // answer has to be compared. The store still works in another mode.
    if (mode != "wal") LogWarning("Prefs: ", path.string(), " runs without a write-ahead log (", mode, ")");
    rc = Exec(s.db, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return Problem(s.db, rc, "setting the sync mode");
    rc = Exec(s.db, kCreateTable);
    if (rc != SQLITE_OK) return Problem(s.db, rc, "creating the table");

    // Needed even after the create statement, since IF NOT EXISTS leaves a table of that name as
    // it is, whatever its columns.
    if (OpenResult r = CheckSchema(s.db); r.outcome != OpenOutcome::Ok) return r;
    if (OpenResult r = LoadRows(s.db, s.table); r.outcome != OpenOutcome::Ok) return r;
    return PrepareStatements(s);
}

// Reads a store that cannot be written (a read-only folder or file): what it holds is shown,
// nothing is written back. A store left by a killed run still has its write-ahead log beside it,
// which the plain read-only mode reads; a store closed cleanly has none, and an immutable open
// is the only way to read it where no log can be made.
OpenResult OpenReadOnly(const fs::path& path) {
    State& s = S();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {OpenOutcome::Failed, "no store to read"};
    OpenResult result{OpenOutcome::Failed, ""};
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        CloseDatabase();
        s.table.clear();
        const std::string uri = "file:" + Str(UriPath(path.string()), "?", mode);
        int rc = sqlite3_open_v2(uri.c_str(), &s.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::string verdict;
        if (rc == SQLITE_OK) rc = Exec(s.db, "PRAGMA integrity_check", &verdict);
        if (rc != SQLITE_OK) {
            result = Problem(s.db, rc, Str("reading (", mode, ")"));
            continue;
        }
        if (verdict != "ok") return {OpenOutcome::NotOurs, "integrity check: " + verdict};
        if (OpenResult r = CheckSchema(s.db); r.outcome != OpenOutcome::Ok) return r;
        if (OpenResult r = LoadRows(s.db, s.table); r.outcome != OpenOutcome::Ok) return r;
        CloseDatabase();  // everything is in memory now; there is nothing to write it to
        return {OpenOutcome::Ok, ""};
    }
    return result;
}

// Renames the store and its log files to <path>.corrupt-<unix time>[-n], never over an existing file.
bool MoveAside(const fs::path& path, fs::path& aside) {
    const std::string stem = Str(path.string(), ".corrupt-", static_cast<long long>(std::time(nullptr)));
    std::error_code ec;
    for (int n = 0;; ++n) {
        // The first candidate is the bare stem, then "-1", "-2" and so on, so two moves within the
        // same second get different names.
        aside = n == 0 ? stem : Str(stem, "-", n);
        if (!fs::exists(aside, ec) && !fs::exists(aside.string() + "-wal", ec)) break;
    }
    fs::rename(path, aside, ec);
    if (ec) {
        LogWarning("Prefs: could not move ", path.string(), " aside: ", ec.message());
        return false;
    }
    // SQLite finds these companions by the database's name, so they have to take the new name to
    // stay with the moved file.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = path.string() + suffix;
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, aside.string() + suffix, ec);
        if (ec) LogWarning("Prefs: could not move ", companion.string(), " aside: ", ec.message());
    }
    return true;
}

bool Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    // Makes the statement ready to run again and ends its hold on the database. The result is
    // taken from the step beforehand; bindings survive the reset.
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

bool WriteEntry(State& s, const std::string& key, const Entry& entry) {
    sqlite3_stmt* stmt = entry.present ? s.upsert : s.erase;
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the key and text must live
    // until Step returns. Both belong to the table entry, which does not change during a commit.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (entry.present) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(entry.value.index()));
        // Bindings outlast a reset, so without these a text row followed by an int row would store
        // the old text beside the number.
        sqlite3_bind_null(stmt, 3);
        sqlite3_bind_null(stmt, 4);
        sqlite3_bind_null(stmt, 5);
        if (const int* i = std::get_if<int>(&entry.value)) sqlite3_bind_int(stmt, 3, *i);
        if (const float* f = std::get_if<float>(&entry.value)) sqlite3_bind_double(stmt, 4, *f);
        if (const std::string* t = std::get_if<std::string>(&entry.value))
            sqlite3_bind_text(stmt, 5, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    }
    return Step(stmt);
}

// One transaction for everything pending; on failure it is rolled back and the reason returned.
bool WritePending(State& s, std::string& error) {
    // BEGIN IMMEDIATE takes the write lock up front, so a busy database fails here, before any
    // change is made and with nothing to roll back.
    if (!Step(s.begin)) {
        error = sqlite3_errmsg(s.db);
        return false;
    }
    // The wipe precedes the entries, so keys set after DeleteAll survive: DeleteAll followed by
    // SetInt("a", 1) leaves just "a" in the file.
    bool ok = !s.wipePending || Step(s.wipe);
    for (size_t i = 0; ok && i < s.pending.size(); ++i) ok = WriteEntry(s, s.pending[i]->first, s.pending[i]->second);
    if (ok && Step(s.commit)) return true;
    // Read before the rollback, which would replace the message with its own outcome.
    error = sqlite3_errmsg(s.db);
    Step(s.rollback);
    return false;
}

// The pending changes are on disk (or there is no disk): forget the tombstones and the marks.
void SettlePending(State& s) {
    for (Table::iterator it : s.pending) {
        if (it->second.present) {
            it->second.dirty = false;
        } else {
            // Erasing one map node leaves the other pending iterators valid, and no entry is
            // listed twice, so each is erased at most once.
            s.table.erase(it);
        }
    }
    s.pending.clear();
    s.wipePending = false;
}

const Entry* Find(const std::string& key) {
    const Table& table = S().table;
    const auto it = table.find(key);
    // A tombstone counts as missing, which makes a delete visible to reads before it is committed.
    return it != table.end() && it->second.present ? &it->second : nullptr;
}

template <class T>
T Read(const std::string& key, const T& def) {
    const Entry* entry = Find(key);
    if (!entry) return def;
    // Types must match exactly, with no conversion: an int 3 read through GetFloat gives the
    // default.
    const T* value = std::get_if<T>(&entry->value);
    return value ? *value : def;
}

void MarkDirty(State& s, Table::iterator it) {
    // The mark keeps each entry in the list once however often it changes. Commit writes the
    // latest state, so ten writes to one key between commits cost one row.
    if (it->second.dirty) return;
    it->second.dirty = true;
    s.pending.push_back(it);
}

template <class T>
void Write(const std::string& key, const T& value) {
    State& s = S();
    auto it = s.table.find(key);
    if (it == s.table.end()) {
        it = s.table.emplace(key, Entry{PrefValue(std::in_place_type<T>, value)}).first;
    } else {
        if (T* current = std::get_if<T>(&it->second.value)) {
            *current = value;  // keeps a text's buffer
        } else {
            it->second.value.emplace<T>(value);
        }
        // Revives a tombstone left by DeleteKey. It is still in the pending list, so delete and
        // set within one commit end up as a single upsert.
        it->second.present = true;
    }
    MarkDirty(s, it);
}

}  // namespace

bool Prefs::Open(const std::string& directory) {
    Close();
    State& s = S();
    std::error_code ec;
    fs::create_directories(directory, ec);
    const fs::path path = fs::path(directory) / "prefs.db";
    OpenResult result = OpenFile(path);
    if (result.outcome == OpenOutcome::NotOurs) {
        CloseDatabase();
        s.table.clear();
        fs::path aside;
        if (MoveAside(path, aside)) {
            LogWarning("Prefs: ", path.string(), " is not a readable store (", result.reason, "); moved it to ",
                       aside.string(), " and started a fresh one");
            s.movedAside = aside.string();
            result = OpenFile(path);
        }
    }
    if (result.outcome == OpenOutcome::Failed) {
        const std::string why = result.reason;
        CloseDatabase();
        s.table.clear();
        if (OpenReadOnly(path).outcome == OpenOutcome::Ok) {
            LogWarning("Prefs: ", path.string(), " cannot be written (", why, "); showing what it holds, saving nothing");
            s.readOnly = s.unavailable = true;
            return false;
        }
    }
    if (result.outcome != OpenOutcome::Ok) {
        LogWarning("Prefs: ", path.string(), " unavailable (", result.reason, "); keeping prefs in memory only");
        CloseDatabase();
        s.table.clear();
        s.unavailable = true;
        return false;
    }
    return true;
}

bool Prefs::Close() {
    Commit();
    State& s = S();
    const bool kept = !s.lost && s.pending.empty() && !s.wipePending;
    CloseDatabase();
    s.table.clear();
    s.pending.clear();
    s.wipePending = false;
    s.failing = false;
    s.unavailable = false;
    s.readOnly = false;
    s.lost = false;
    s.movedAside.clear();
    return kept;
}

int Prefs::GetInt(const std::string& key, int def) { return Read(key, def); }
float Prefs::GetFloat(const std::string& key, float def) { return Read(key, def); }
std::string Prefs::GetString(const std::string& key, const std::string& def) { return Read(key, def); }

void Prefs::SetInt(const std::string& key, int value) { Write(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Write(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool Prefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(const std::string& key) {
    State& s = S();
    const auto it = s.table.find(key);
    if (it == s.table.end() || !it->second.present) return;
    // The entry stays so that the next commit knows which row to delete. For a key that never
    // reached the file, that delete matches no row and still succeeds.
    it->second.present = false;
    MarkDirty(s, it);
}

void Prefs::DeleteAll() {
    State& s = S();
    // No tombstones are needed, since one wipe covers every row. Earlier pending changes are
    // dropped with the entries their iterators point to.
    s.table.clear();
    s.pending.clear();
    s.wipePending = true;
}

std::vector<std::pair<std::string, PrefValue>> Prefs::All() {
    std::vector<std::pair<std::string, PrefValue>> all;
    for (const auto& [key, entry] : S().table) {
        if (entry.present) all.emplace_back(key, entry.value);
    }
    return all;
}

void Prefs::Commit() {
    State& s = S();
    if (s.pending.empty() && !s.wipePending) return;
    std::string error;
    if (s.db && !WritePending(s, error)) {
        if (!s.failing) LogWarning("Prefs: commit failed (", error, "); the changes stay pending");
        s.failing = true;
        return;
    }
    // Without a file by choice the store is memory only; without one by failure, this is lost.
    s.lost = s.lost || s.unavailable;
    s.failing = false;
    SettlePending(s);
}

void Prefs::Save() { Commit(); }

bool Prefs::Saving() { return !S().unavailable && !S().failing; }

bool Prefs::ReadOnly() { return S().readOnly; }

const std::string& Prefs::MovedAside() { return S().movedAside; }

}  // namespace engine
