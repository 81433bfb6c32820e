/*
 * Reads the kinds document into a table and then answers lookups on it by position, by spawn
 * window and by largest value. Loading reports trouble to the log and still hands back a table,
 * perhaps an empty one, so the lookups have to cope with having no entries. Position carries
 * meaning here: it is the kind's rank, not just a storage slot.
 */
#include "game/play/BallData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/play/ItemSpawner.h"

namespace {

float Component(const engine::Json& list, size_t index, float def) { return list.At(index).AsFloat(def); }

}  // namespace

BallMatchableData BallData::GetData(int32_t index) const {
    if (matchableDataList.empty()) {
        engine::LogError("BallData: the ball kinds table is empty");
        return {};
    }
    // Needs the empty check above: with no entries this would be -1, and std::clamp is undefined
    // when its upper bound lies below its lower one.
    const int32_t last = static_cast<int32_t>(matchableDataList.size()) - 1;
    return matchableDataList[static_cast<size_t>(std::clamp(index, 0, last))];
}

std::vector<uint32_t> BallData::GetCriteriaRangeToSpawn(int32_t amount) const {
    const ItemSpawner* spawner = ItemSpawner::Instance();
    return GetCriteriaRangeToSpawn(amount, spawner ? spawner->i : 0);
}

std::vector<uint32_t> BallData::GetCriteriaRangeToSpawn(int32_t amount, int32_t offset) const {
    const size_t size = matchableDataList.size();
    const size_t first = static_cast<size_t>(std::max(offset, 0));
    // The offset moves the start and also lengthens the window. Amount 3 with offset 2 starts at
    // position 2 and takes five entries, 2 to 6; a negative offset starts at 0 and takes fewer.
    const size_t wanted = static_cast<size_t>(std::max(amount + offset, 0));
    if (first + wanted > size)
        engine::LogWarning("BallData: a spawn window of ", wanted, " kinds from position ", first,
                           " reaches past the table of ", size);
    std::vector<uint32_t> range;
    for (size_t k = first; k < std::min(first + wanted, size); ++k) range.push_back(matchableDataList[k].criteria);
    return range;
}

uint32_t BallData::GetMaxCriteriaAvailable() const {
    uint32_t top = 0;
    // Scans the whole table because entries out of order are kept, so the largest need not be
    // last.
    for (const BallMatchableData& kind : matchableDataList) top = std::max(top, kind.criteria);
    if (matchableDataList.empty()) engine::LogError("BallData: the ball kinds table is empty");
    return top;
}

std::shared_ptr<BallData> BallData::LoadFromFile(const std::string& path) {
    auto table = std::make_shared<BallData>();
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::optional<engine::Json> document = file ? engine::Json::Parse(text.str()) : std::nullopt;
    if (!document || !document->Get("matchableDataList").IsArray()) {
        engine::LogError("BallData: no ball kinds table in ", path);
        return table;
    }
    const engine::Json list = document->Get("matchableDataList");
    for (size_t k = 0; k < list.Size(); ++k) {
        const engine::Json entry = list.At(k);
        BallMatchableData kind;
        const int64_t criteria = entry.GetInt64("criteria");
        // Read as 64 bits and range-checked before narrowing: 4294967298 would otherwise wrap to a
        // plausible 2. A rejected number becomes 0, which fails the ladder check below.
        kind.criteria = criteria > 0 && criteria <= UINT32_MAX ? static_cast<uint32_t>(criteria) : 0;
        const engine::Json color = entry.Get("color");
        kind.color = {Component(color, 0, 1), Component(color, 1, 1), Component(color, 2, 1), Component(color, 3, 1)};
        const engine::Json scale = entry.Get("localScale");
        kind.localScale = {Component(scale, 0, 1), Component(scale, 1, 1)};
        kind.sprite = entry.GetString("sprite");
        // The shift stops at 63 because shifting a 64-bit value by 64 or more is undefined.
        const uint64_t expected = uint64_t{1} << std::min<size_t>(k + 1, 63);
        if (kind.criteria != expected)
            engine::LogWarning("BallData: entry ", k, " of ", path, " has criteria ", criteria, " instead of ", expected);
        // Kept even when reported, since dropping an entry would shift the rank of those after it.
        table->matchableDataList.push_back(kind);
    }
    return table;
}
