/*
 * Checks the table of ball kinds and the records built from it. Most tests use a small generated
 * ladder in which the numbers double from entry to entry, so the expected entry can be worked out
 * by hand; the last ones load the authored file and a broken one. A BallMatchableData copies its
 * kind out of the table when it is built and again at each step up, and the table is passed in
 * both times.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/Assets.h"
#include "game/play/BallData.h"
#include "game/play/BallMatchableData.h"

namespace {

// A ladder of `count` kinds whose colour, scale and picture tell the entries apart.
BallData Ladder(int count) {
    BallData table;
    for (int k = 0; k < count; ++k) {
        BallMatchableData kind;
        // Entry k holds 2 shifted left by k: entry 0 is 2, entry 7 is 128 and entry 16 is 131072.
        kind.criteria = uint32_t{2} << k;
        kind.color = {k / 20.f, 1 - k / 20.f, 0.5f, 1};
        kind.localScale = {0.1f * (k + 1), 0.1f * (k + 1)};
        kind.sprite = "kind" + std::to_string(k);
        table.matchableDataList.push_back(kind);
    }
    return table;
}

// Compares a record with the entry at the given position, exactly, since the values are copied
// rather than computed. A position outside the table throws from at().
void ExpectKind(const BallMatchableData& record, const BallData& table, int position) {
    const BallMatchableData& kind = table.matchableDataList.at(static_cast<size_t>(position));
    EXPECT_EQ(record.criteria, kind.criteria);
    EXPECT_EQ(record.color, kind.color);
    EXPECT_EQ(record.localScale, kind.localScale);
    EXPECT_EQ(record.sprite, kind.sprite);
}

}  // namespace

TEST(BallData, GetDataClampsTheIndexIntoTheTable) {
    const BallData table = Ladder(8);
    // With eight entries the valid positions are 0 to 7, so 13 ends at 7 and both negative indices
    // at 0.
    struct Case { int32_t index; int position; } cases[] = {{-3, 0}, {0, 0}, {5, 5}, {7, 7}, {13, 7}, {INT32_MIN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ExpectKind(table.GetData(c.index), table, c.position);
    }
}

// A record always takes its kind from the table by the number's lowest set bit, and a step up
// moves one entry on, stopping at the last.
TEST(BallMatchableData, BuildsAndStepsKindsByTheLowestSetBit) {
    const BallData table = Ladder(8);
    // The entry is the position of the lowest set bit minus one, kept within the table. 12 is
    // binary 1100, whose lowest set bit is 4, so it gets entry 1. Odd numbers would fall below the
    // table and get entry 0; 256 would be entry 8 and gets the last one, 7.
    struct Case { uint32_t number; int built; int stepped; } cases[] = {
        {2, 0, 1}, {8, 2, 3}, {6, 0, 1}, {12, 1, 2}, {1, 0, 1}, {3, 0, 1}, {128, 6, 7}, {256, 7, 7}, {1u << 31, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        BallMatchableData record(c.number, table);
        ExpectKind(record, table, c.built);
        EXPECT_FALSE(record.IsMatched());
        // The step starts from the kind the record took, not from the number it was built with: 6
        // was built as 2 and steps to 4.
        record.UpdateData(table);
        ExpectKind(record, table, c.stepped);
    }
}

TEST(BallMatchableData, StepKeepsTheMergeFlagAndReadsAnEmptyRecordAsTwo) {
    const BallData table = Ladder(8);
    BallMatchableData record(16, table);
    record.SetIsMatched(true);
    record.UpdateData(table);
    EXPECT_EQ(record.Criteria(), 32u);
    EXPECT_TRUE(record.IsMatched());

    BallMatchableData empty;
    // A default record holds no kind from the table; the step counts it as 2 and so arrives at 4.
    empty.UpdateData(table);
    EXPECT_EQ(empty.Criteria(), 4u);
}

TEST(BallMatchableData, NumberZeroHasNoKind) {
    const BallData table = Ladder(8);
    try {
        BallMatchableData record(0, table);
        // Reached only if the constructor does not throw.
        FAIL() << "a record was built from 0";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Number must be positive!");
    }
}

TEST(BallMatchableData, ValidCriteriaArePowersOfTwoFromTwoUp) {
    // 1 is a power of two but lies below the smallest kind, so it is refused.
    struct Case { uint32_t criteria; bool valid; } cases[] = {
        {0, false}, {1, false}, {2, true}, {3, false}, {6, false}, {12, false}, {1024, true},
        {1u << 31, true}, {UINT32_MAX, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidCriteria(c.criteria), c.valid) << c.criteria;
}

// The window moves up by the offset and also grows by it.
TEST(BallData, SpawnRangeStartsAtTheOffsetAndGrowsWithIt) {
    const BallData table = Ladder(17);
    // The window starts at entry offset and holds 4 + offset entries: offset 2 starts at 8 and
    // takes six, up to 256. In the ladder of five, offset 1 asks for five entries from 4 on, but
    // only four are left.
    EXPECT_EQ(table.GetCriteriaRangeToSpawn(4, 0), (std::vector<uint32_t>{2, 4, 8, 16}));
    EXPECT_EQ(table.GetCriteriaRangeToSpawn(4, 1), (std::vector<uint32_t>{4, 8, 16, 32, 64}));
    EXPECT_EQ(table.GetCriteriaRangeToSpawn(4, 2), (std::vector<uint32_t>{8, 16, 32, 64, 128, 256}));
    EXPECT_EQ(table.GetCriteriaRangeToSpawn(4), (std::vector<uint32_t>{2, 4, 8, 16})) << "no spawner: offset 0";
    EXPECT_EQ(Ladder(5).GetCriteriaRangeToSpawn(4, 1), (std::vector<uint32_t>{4, 8, 16, 32})) << "cut at the end";
    EXPECT_EQ(table.GetMaxCriteriaAvailable(), 131072u);
}

TEST(BallData, LoadsTheAuthoredLadder) {
    const auto table = BallData::LoadFromFile(engine::Assets::Path("ball_kinds.json"));
    // Seventeen doublings from 2 end at 131072, the maximum checked below, and entry 4 is 32.
    ASSERT_EQ(table->matchableDataList.size(), 17u);
    const BallMatchableData kind = table->GetData(4);
    EXPECT_EQ(kind.criteria, 32u);
    EXPECT_EQ(kind.color, engine::Color(1.0f, 0.1529f, 0.6667f, 1.0f));
    EXPECT_EQ(kind.localScale, engine::Vec2(0.38f, 0.38f));
    EXPECT_EQ(kind.sprite, "ball");
    EXPECT_FALSE(kind.IsMatched());
    EXPECT_EQ(table->GetMaxCriteriaAvailable(), 131072u);
}

TEST(BallData, UnreadableTableIsEmpty) {
    const std::string path = ::testing::TempDir() + "ball_kinds_broken.json";
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before it is loaded. The text breaks off inside the first record, and nothing of
    // that record may remain in the table.
    std::ofstream(path) << "{\"matchableDataList\": [ {\"criteria\": 2,";
    EXPECT_TRUE(BallData::LoadFromFile(path)->matchableDataList.empty());
    EXPECT_TRUE(BallData::LoadFromFile(path + ".missing")->matchableDataList.empty());
    EXPECT_EQ(BallData().GetData(3).criteria, 0u) << "an empty table gives an empty record";
}
