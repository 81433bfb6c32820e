/*
 * Keeps a cash ledger in SQLite in which each row carries the balance after it, so the newest row
 * alone gives the current balance. The constructor opens the file, verifies the rows already there
 * and then creates what the schema lacks; a failure in any of these closes the database. Credit
 * and Debit both go through Book, which reads the last row, checks the new balance and inserts
 * within one transaction. The cached balance serves as the answer when the file can no longer be
 * read.
 */
#include "nativehost/Wallet.h"

#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace nativehost {
namespace {

// IF NOT EXISTS leaves a ledger table that is already in the file as it is, without adding these
// checks to it; that is why CheckRows tests the column types itself.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS ledger("
    "id INTEGER PRIMARY KEY, at INTEGER NOT NULL, day TEXT NOT NULL, source TEXT NOT NULL, "
    "amount_fen INTEGER NOT NULL CHECK(amount_fen <> 0), balance_fen INTEGER NOT NULL, "
    "video INTEGER NOT NULL CHECK(video IN (0, 1))) STRICT;"
    "CREATE INDEX IF NOT EXISTS ledger_day ON ledger(day);"
    "CREATE INDEX IF NOT EXISTS ledger_source ON ledger(source, day);"
    "CREATE TABLE IF NOT EXISTS account(uid TEXT NOT NULL) STRICT;";

}  // namespace

Wallet::Wallet(const std::string& directory)
    : _path(directory.empty() ? std::string() : (std::filesystem::path(directory) / kFileName).string()) {
    std::string error;
    if (!_db.Open(_path, HostDatabase::Sync::Full, error)) {
        Down(error);
        return;
    }
    // The rows already there are checked before anything is added to the file, so a file that
    // is refused stays exactly as it was found.
    if (HostDatabase::Statement found(_db, "SELECT 1 FROM sqlite_schema WHERE name = 'ledger'"); found.Next())
        CheckRows();
    // CheckRows may have closed the database through Down, and the schema must not be run after
    // that.
    if (IsOpen() && !_db.Exec(kSchema)) Down(_db.LastError());
}

// Closing the database is what marks the wallet as down: IsOpen turns false and Book refuses from
// then on. The cached balance is left alone.
void Wallet::Down(const std::string& why) {
    engine::LogError("DesktopHost wallet ", _path.empty() ? "(memory)" : _path,
                     " is unavailable, no credits will be paid: ", why);
    _db.Close();
}

// The rows must be ours and add up: whole numbers where numbers belong (a table made without type
// checks could hold "NaN" or 1e999), ids 1..n, each balance the running sum of the amounts in
// checked 64-bit arithmetic and never below 0.
void Wallet::CheckRows() {
    HostDatabase::Statement rows(_db,
                                 "SELECT id, amount_fen, balance_fen, typeof(amount_fen) = 'integer' AND "
                                 "typeof(balance_fen) = 'integer' AND typeof(at) = 'integer' AND "
                                 "typeof(video) = 'integer' AND typeof(day) = 'text' AND typeof(source) = 'text' "
                                 "FROM ledger ORDER BY id");
    int64_t expectId = 1, sum = 0;
    while (rows.Next()) {
        const int64_t id = rows.Int(0);
        // The type is tested before the amount enters the sum, so a value that is not a whole
        // number never takes part in the arithmetic.
        if (rows.Int(3) == 0) return Down(engine::Str("ledger row ", id, " holds a value of the wrong type"));
        if (__builtin_add_overflow(sum, rows.Int(1), &sum))
            return Down(engine::Str("ledger row ", id, " overflows the balance"));
        // For example, +30 with balance 30 and then -30 with balance 0 pass as ids 1 and 2; a
        // missing id or an edited balance is caught at the first row that no longer fits.
        if (id != expectId || rows.Int(2) != sum)
            return Down(engine::Str("ledger row ", id, " does not follow from the rows before it"));
        if (sum < 0) return Down(engine::Str("ledger row ", id, " leaves a negative balance"));
        ++expectId;
    }
    // The loop also ends on a read error. Only a finished query proves that all rows were seen,
    // and only then is the sum taken over as the balance.
    if (!rows.Done()) return Down(_db.LastError());
    _balanceFen = sum;
}

std::string Wallet::Uid(const std::string& firstRunUid) {
    {
        HostDatabase::Statement read(_db, "SELECT uid FROM account LIMIT 1");
        if (read.Next()) return read.Text(0);
    }
    if (!IsOpen()) return firstRunUid;
    HostDatabase::Statement write(_db, "INSERT INTO account(uid) VALUES(?1)");
    write.Bind(1, firstRunUid).Next();
    // A failed write is only logged: the caller still gets an id for this run, but the next run
    // will not find it stored.
    if (!write.Done()) engine::LogWarning("DesktopHost wallet: could not store the player's id: ", _db.LastError());
    return firstRunUid;
}

int Wallet::CreditsOnDay(const std::string& day) {
    HostDatabase::Statement count(_db, "SELECT COUNT(*) FROM ledger WHERE day = ?1 AND amount_fen > 0");
    return count.Bind(1, day).Next() ? static_cast<int>(count.Int(0)) : 0;
}

bool Wallet::HasRow(const std::string& source, const std::string& day) {
    HostDatabase::Statement find(_db, "SELECT 1 FROM ledger WHERE source = ?1 AND (?2 = '' OR day = ?2) LIMIT 1");
    return find.Bind(1, source).Bind(2, day).Next();
}

int64_t Wallet::BalanceFen() {
    HostDatabase::Statement last(_db, "SELECT balance_fen FROM ledger ORDER BY id DESC LIMIT 1");
    // Three outcomes are told apart: a row gives its balance, a finished query without rows means
    // an empty ledger and 0, and a failed read keeps the last known balance.
    if (last.Next())
        _balanceFen = last.Int(0);
    else if (last.Done())
        _balanceFen = 0;
    return _balanceFen;
}

std::optional<LedgerRow> Wallet::Credit(int64_t amountFen, int64_t limitFen, const std::string& source, bool video,
                                        int64_t at, const std::string& day) {
    // A negative amount would otherwise reach Book as a payout, with the caller's limit applied to
    // it.
    if (amountFen <= 0) return std::nullopt;
    return Book(amountFen, limitFen, source, video, at, day);
}

std::optional<LedgerRow> Wallet::Debit(int64_t amountFen, const std::string& source, int64_t at,
                                       const std::string& day) {
    if (amountFen <= 0) return std::nullopt;
    // The amount is above 0 here, so negating it cannot overflow. The largest int64 as limit
    // switches the upper bound off, leaving only the check against a negative balance.
    return Book(-amountFen, std::numeric_limits<int64_t>::max(), source, false, at, day);
}

std::optional<LedgerRow> Wallet::Book(int64_t deltaFen, int64_t limitFen, const std::string& source, bool video,
                                      int64_t at, const std::string& day) {
    if (!IsOpen()) return std::nullopt;
    // IMMEDIATE takes SQLite's write lock at once instead of at the insert. If that fails no
    // transaction was begun, so there is nothing to roll back.
    if (!_db.Exec("BEGIN IMMEDIATE")) return Abandon(deltaFen, false);
    // The last row is read inside the transaction, so another writer of the file cannot slip in.
    LedgerRow row{1, at, day, source, deltaFen, deltaFen, video};
    {
        // In an empty ledger the new row keeps its starting values, id 1 and a balance equal to
        // deltaFen. After a last row with id 4 and balance 1200, a delta of 30 gives id 5 and
        // balance 1230.
        HostDatabase::Statement last(_db, "SELECT id, balance_fen FROM ledger ORDER BY id DESC LIMIT 1");
        if (last.Next()) {
            row.id = last.Int(0) + 1;
            if (__builtin_add_overflow(last.Int(1), deltaFen, &row.balanceFen)) {
                _db.Exec("ROLLBACK");
                return std::nullopt;
            }
        } else if (!last.Done()) {
            return Abandon(deltaFen, true);
        }
    }
    // A refusal by the rules is not an error, so it is rolled back without a log line. Paying 30
    // out of a balance of 20 would give -10 and ends here.
    if (row.balanceFen < 0 || row.balanceFen > limitFen) {
        _db.Exec("ROLLBACK");
        return std::nullopt;
    }
    {
        HostDatabase::Statement insert(_db,
                                       "INSERT INTO ledger(id, at, day, source, amount_fen, balance_fen, video) "
                                       "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.Bind(1, row.id).Bind(2, row.at).Bind(3, row.day).Bind(4, row.source);
        insert.Bind(5, row.amountFen).Bind(6, row.balanceFen).Bind(7, int64_t{video ? 1 : 0});
        insert.Next();
        if (!insert.Done()) return Abandon(deltaFen, true);
    }
    // The cached balance changes only after the commit succeeded, so it never shows a row that was
    // not stored. A failed commit is rolled back so that the next BEGIN does not meet an open
    // transaction.
    if (!_db.Exec("COMMIT")) return Abandon(deltaFen, true);
    _balanceFen = row.balanceFen;
    return row;
}

// The error text is logged before the rollback, since that is a database call of its own and could
// replace the message.
std::optional<LedgerRow> Wallet::Abandon(int64_t deltaFen, bool rollBack) {
    engine::LogWarning("DesktopHost wallet: row of ", deltaFen, " fen not booked: ", _db.LastError());
    if (rollBack) _db.Exec("ROLLBACK");
    return std::nullopt;
}

std::vector<LedgerRow> Wallet::Rows() {
    std::vector<LedgerRow> out;
    HostDatabase::Statement rows(_db,
                                 "SELECT id, at, day, source, amount_fen, balance_fen, video FROM ledger ORDER BY id");
    while (rows.Next())
        out.push_back(
            {rows.Int(0), rows.Int(1), rows.Text(2), rows.Text(3), rows.Int(4), rows.Int(5), rows.Int(6) != 0});
    return out;
}

std::string Wallet::YuanText(int64_t fen) {
    const char* sign = fen < 0 ? "-" : "";
    // Unsigned, so that the most negative amount has a magnitude too.
    const uint64_t magnitude = fen < 0 ? 0 - static_cast<uint64_t>(fen) : static_cast<uint64_t>(fen);
    // The zero is added by hand for one-digit cents: 5 fen gives "0.05" and -1230 fen gives
    // "-12.30".
    const uint64_t cents = magnitude % 100;
    return engine::Str(sign, magnitude / 100, ".", cents < 10 ? "0" : "", cents);
}

}  // namespace nativehost
