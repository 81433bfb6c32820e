#pragma once
// BallData: the authored kinds table. Entry k is the kind whose criteria is 2^(k+1): entry 0 is
// 2, entry 7 is 256. Loaded once from assets/ball_kinds.json and never changed at run time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/play/BallMatchableData.h"

class BallData {
public:
    std::vector<BallMatchableData> matchableDataList;

    // A copy of the entry at `index` clamped into the table: below 0 the first, past the end the
    // last. An empty table is reported and gives an empty record.
    BallMatchableData GetData(int32_t index) const;

    // The criteria of `amount` + i entries from position i on, where i is the spawner's window
    // offset (0 without a spawner). A window reaching past the table is cut at its end, reported.
    std::vector<uint32_t> GetCriteriaRangeToSpawn(int32_t amount) const;
    std::vector<uint32_t> GetCriteriaRangeToSpawn(int32_t amount, int32_t offset) const;

    // The largest criteria in the table: the game's win criteria unless the scene sets one.
    uint32_t GetMaxCriteriaAvailable() const;

    // Reads the kinds table document. Entries that break the ladder are reported by position and
    // kept; a file that cannot be read or parsed gives an empty table, reported.
    static std::shared_ptr<BallData> LoadFromFile(const std::string& path);
};
