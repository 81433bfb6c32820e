#pragma once
// Wallet: the simulated host's cash account (the player's id and balance), kept in its own
// SQLite file, host_wallet.db, apart from the game's progress store.
//
// What it promises:
// - Money is whole fen. Every credit, and every payout to the player (a cash-out), is one ledger
//   row that also carries the balance after it; the balance is the sum of the rows and never
//   goes below 0.
// - A row is one transaction with synchronous FULL: once Credit or Debit returns its row, it is on
//   the disk; a process killed at any moment leaves either the whole row or none of it, so a
//   credit is never lost or applied twice. Row ids run 1, 2, 3 … without gaps.
// - A file that cannot be opened, or whose rows do not add up, is never repaired or replaced:
//   the wallet is then down, refuses every credit and reports the last balance it knew (0 when
//   it never knew one). Nothing is made up.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nativehost/HostDatabase.h"

namespace nativehost {

struct LedgerRow {
    int64_t id = 0;
    int64_t at = 0;      // seconds since the Unix epoch, by the device clock
    std::string day;     // the device's local day, "2024-03-05"
    std::string source;  // the request that booked it: "getHB", "startHBVideo", "startBigHB", "wxtx"
    int64_t amountFen = 0;   // negative for a payout
    int64_t balanceFen = 0;  // after this row
    bool video = false;      // paid after a watched video
};

class Wallet {
public:
    static constexpr const char* kFileName = "host_wallet.db";

    // Opens or creates <directory>/host_wallet.db; an empty directory keeps the wallet in memory.
    // A wallet that cannot be opened is down (see above) and says so in the log.
    explicit Wallet(const std::string& directory);

    bool IsOpen() const { return _db.IsOpen(); }
    // The balance in the file; the last one known when the file cannot be read.
    int64_t BalanceFen();

    // The account's id: made from `firstRunUid` on the first run, the stored one ever after.
    // A wallet that is down lends `firstRunUid` for this run only.
    std::string Uid(const std::string& firstRunUid);

    // Credits of the given local day (the host's daily cap counts them).
    int CreditsOnDay(const std::string& day);
    // Whether a row of `source` was booked, on the given local day or, with no day, ever.
    bool HasRow(const std::string& source, const std::string& day = {});

    // Books `amountFen` (> 0) unless the balance would pass `limitFen`; the new row, or nothing
    // when the credit was refused or could not be written (the balance is then unchanged).
    std::optional<LedgerRow> Credit(int64_t amountFen, int64_t limitFen, const std::string& source, bool video,
                                    int64_t at, const std::string& day);
    // Pays `amountFen` (> 0) out of the balance, as a row of −amountFen; nothing when the balance
    // is smaller or the row could not be written.
    std::optional<LedgerRow> Debit(int64_t amountFen, const std::string& source, int64_t at, const std::string& day);

    // Every row in id order (state dumps, tests).
    std::vector<LedgerRow> Rows();

    // "12.30" for 1230 fen.
    static std::string YuanText(int64_t fen);

private:
    void CheckRows();
    void Down(const std::string& why);
    // Books a row of `deltaFen` unless the balance would leave 0..limitFen.
    std::optional<LedgerRow> Book(int64_t deltaFen, int64_t limitFen, const std::string& source, bool video, int64_t at,
                                  const std::string& day);
    std::optional<LedgerRow> Abandon(int64_t deltaFen, bool rollBack);

    HostDatabase _db;
    int64_t _balanceFen = 0;
    std::string _path;
};

}  // namespace nativehost
