/*
 * Checks the text form in which the balls of a field are stored, without starting a game. Items go
 * through ItemRoot::ToJson and back through ItemRoot::FromJson, and must return in the same order
 * with the same values. Reading is also tried with damaged text, where an unusable entry is
 * dropped by itself and a document of the wrong shape gives an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameflow/ItemRoot.h"

namespace {

TEST(FieldSaveFormat, RoundTripKeepsOrderFlagsAndExactFloats) {
    ItemRoot saved;
    // Values such as 0.1f and 1.0f / 3.0f have no short exact decimal form. The writer must put
    // out enough digits, up to nine significant ones for a float, for the reader to arrive at the
    // same bits.
    saved.itemPos = {{16, false, -0.5f, -2.25f, 0.f}, {2, true, 0.1f, 1.0f / 3.0f, -7.3e-5f}, {131072, false, 2.4f, -4.1f, 0.f}};
    const ItemRoot read = ItemRoot::FromJson(saved.ToJson());
    // Stops the test on a size mismatch, since the loop would otherwise index past the end of the
    // shorter list.
    ASSERT_EQ(read.itemPos.size(), saved.itemPos.size());
    for (size_t n = 0; n < saved.itemPos.size(); ++n) {
        EXPECT_EQ(read.itemPos[n].criteria, saved.itemPos[n].criteria) << n;
        EXPECT_EQ(read.itemPos[n].isHbBall, saved.itemPos[n].isHbBall) << n;
        EXPECT_EQ(read.itemPos[n].posx, saved.itemPos[n].posx) << n;  // bit-exact, not near
        EXPECT_EQ(read.itemPos[n].posy, saved.itemPos[n].posy) << n;
        EXPECT_EQ(read.itemPos[n].posz, saved.itemPos[n].posz) << n;
    }
}

TEST(FieldSaveFormat, AnEmptyFieldIsAnEmptyList) {
    EXPECT_EQ(ItemRoot{}.ToJson(), R"({"itemPos":[]})");
    // Empty text is not valid JSON, yet it must read as a field without balls.
    EXPECT_TRUE(ItemRoot::FromJson("").itemPos.empty());
}

// A stored field is outside input: what a ball can be made from comes back, the rest is skipped.
TEST(FieldSaveFormat, RestoreKeepsOnlyUsableItems) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> criteria;  // of the items restored, in order
    };
    // Placed after a bad entry in most cases, so an expected {8} shows both that the bad entry was
    // dropped and that reading went on behind it.
    const std::string good = R"({"criteria":8,"isHbBall":false,"posx":1,"posy":2,"posz":0})";
    // The position 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38. Most
    // of the bad entries, and the 4 restored in the last case, have no "isHbBall", so a missing
    // flag alone does not make an entry unusable.
    const Case cases[] = {
        {"not JSON", "{\"itemPos\":[", {}},
        {"JSON of another shape", R"({"itemPos":{"criteria":8}})", {}},
        {"a bare list", "[1,2,3]", {}},
        {"the example of the format", R"({"itemPos":[{"criteria":16,"isHbBall":false,"posx":-0.5,"posy":-2.25,"posz":0.0}]})", {16}},
        {"zero", R"({"itemPos":[{"criteria":0,"posx":0,"posy":0,"posz":0},)" + good + "]}", {8}},
        {"one", R"({"itemPos":[{"criteria":1,"posx":0,"posy":0,"posz":0},)" + good + "]}", {8}},
        {"not a power of two", R"({"itemPos":[{"criteria":12,"posx":0,"posy":0,"posz":0},)" + good + "]}", {8}},
        {"negative", R"({"itemPos":[{"criteria":-8,"posx":0,"posy":0,"posz":0},)" + good + "]}", {8}},
        {"a fraction", R"({"itemPos":[{"criteria":8.5,"posx":0,"posy":0,"posz":0},)" + good + "]}", {8}},
        {"a text number", R"({"itemPos":[{"criteria":"8","posx":0,"posy":0,"posz":0},)" + good + "]}", {8}},
        {"beyond float range", R"({"itemPos":[{"criteria":4,"posx":1e39,"posy":0,"posz":0},)" + good + "]}", {8}},
        {"far outside the box", R"({"itemPos":[{"criteria":4,"posx":0,"posy":-5e6,"posz":0},)" + good + "]}", {8}},
        {"a missing position", R"({"itemPos":[{"criteria":4,"posx":0,"posz":0},)" + good + "]}", {8}},
        {"an entry that is no record", R"({"itemPos":[7,)" + good + "]}", {8}},
        {"good ones around a bad one", R"({"itemPos":[)" + good + R"(,{"criteria":3},{"criteria":4,"posx":0,"posy":0,"posz":0}]})", {8, 4}},
    };
    for (const Case& c : cases) {
        std::vector<int> restored;
        // The loop keeps the temporary ItemRoot alive, because its range is bound to a data member
        // of it.
        for (const Items& item : ItemRoot::FromJson(c.text).itemPos) restored.push_back(item.criteria);
        EXPECT_EQ(restored, c.criteria) << c.name;
    }
}

}  // namespace
