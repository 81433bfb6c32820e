#pragma once
// HostDatabase: one SQLite file of the simulated host (its wallet, its analytics log), opened with
// a write-ahead log and the sync level its owner asks for, with small statement helpers whose
// values are always bound, never spliced into the SQL text. An empty path keeps the database in
// memory. Main thread only.
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace nativehost {

class HostDatabase {
public:
    enum class Sync { Normal, Full };

    // A prepared statement; finalized when it goes away.
    class Statement {
    public:
        Statement(HostDatabase& db, const char* sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int index, int64_t value);
        Statement& Bind(int index, const std::string& value);
        // True while a row is there to read.
        bool Next();
        // True when the statement ran to its end without an error.
        bool Done() const { return _done; }
        int64_t Int(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* _stmt = nullptr;
        bool _done = false;
    };

    HostDatabase() = default;
    ~HostDatabase();
    HostDatabase(const HostDatabase&) = delete;
    HostDatabase& operator=(const HostDatabase&) = delete;

    // Opens or creates the file (and its folder) and checks that SQLite reads it whole;
    // false with `error` otherwise, and the database stays closed.
    bool Open(const std::string& path, Sync sync, std::string& error);
    void Close();
    bool IsOpen() const { return _db != nullptr; }

    // Runs SQL that takes no values and returns no rows we need.
    bool Exec(const char* sql);
    std::string LastError() const;

private:
    sqlite3* _db = nullptr;
};

}  // namespace nativehost
