#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "game/play/ItemRoot.h"

namespace {

TEST(FieldSaveFormat, RoundTripKeepsOrderFlagsAndExactFloats) {
    ItemRoot saved;
    saved.itemPos = {{16, false, -0.5f, -2.25f, 0.f}, {2, true, 0.1f, 1.0f / 3.0f, -7.3e-5f}, {131072, false, 2.4f, -4.1f, 0.f}};
    const ItemRoot read = ItemRoot::FromJson(saved.ToJson());
    ASSERT_EQ(read.itemPos.size(), saved.itemPos.size());
    for (size_t n = 0; n < saved.itemPos.size(); ++n) {
        EXPECT_EQ(read.itemPos[n].criteria, saved.itemPos[n].criteria) << n;
        EXPECT_EQ(read.itemPos[n].isHbBall, saved.itemPos[n].isHbBall) << n;
        EXPECT_EQ(read.itemPos[n].posx, saved.itemPos[n].posx) << n;  // bit-exact, not near
        EXPECT_EQ(read.itemPos[n].posy, saved.itemPos[n].posy) << n;
        EXPECT_EQ(read.itemPos[n].posz, saved.itemPos[n].posz) << n;
    }
}

// The field is written as the JSON value of its fields would be, key order and number forms
// included, so a stored field reads the same whichever way it was written.
TEST(FieldSaveFormat, TheFieldIsWrittenAsItsJsonValue) {
    ItemRoot saved;
    saved.itemPos = {{16, false, -0.5f, -2.25f, 0.f}, {2, true, 0.1f, 1.0f / 3.0f, -7.3e-5f}, {131072, false, 1e-5f, -4.1f, -0.f}};
    engine::Json list = engine::Json::Array();
    for (const Items& item : saved.itemPos) {
        engine::Json entry = engine::Json::Object();
        entry.Set("criteria", item.criteria);
        entry.Set("isHbBall", item.isHbBall);
        entry.Set("posx", item.posx);
        entry.Set("posy", item.posy);
        entry.Set("posz", item.posz);
        list.Push(std::move(entry));
    }
    engine::Json root = engine::Json::Object();
    root.Set("itemPos", std::move(list));
    EXPECT_EQ(saved.ToJson(), root.Dump());
    EXPECT_EQ(saved.ToJson().rfind(R"({"itemPos":[{"criteria":16,"isHbBall":false,"posx":-0.5,"posy":-2.25,"posz":0.0},)", 0), 0u);
}

TEST(FieldSaveFormat, AnEmptyFieldIsAnEmptyList) {
    EXPECT_EQ(ItemRoot{}.ToJson(), R"({"itemPos":[]})");
    EXPECT_TRUE(ItemRoot::FromJson("").itemPos.empty());
}

// A stored field is outside input: what a ball can be made from comes back, the rest is skipped.
TEST(FieldSaveFormat, RestoreKeepsOnlyUsableItems) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> criteria;  // of the items restored, in order
    };
    const std::string good = R"({"criteria":8,"isHbBall":false,"posx":1,"posy":2,"posz":0})";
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
        for (const Items& item : ItemRoot::FromJson(c.text).itemPos) restored.push_back(item.criteria);
        EXPECT_EQ(restored, c.criteria) << c.name;
    }
}

// A restore keeps what lies inside the box, in saved order, not sunk into a ball kept before, up
// to as many balls as the box can hold, whatever the store says.
TEST(FieldSaveFormat, ARestoreKeepsBallsInsideTheBoxUpToWhatItCanHold) {
    const FieldBox box{-2, 2, -4, 2, 0.5f};
    ASSERT_EQ(box.Capacity(), 27u);  // 4 × 6 over 2·√3·0.25
    ItemRoot saved;
    // The 8 at the middle has one partner sunk into it (a merge in flight), not two.
    saved.itemPos = {{8, false, 0, 0, 0},   {4, false, 999, 0, 0},  {4, false, 0, -999, 0}, {2, false, -2, -4, 0},
                     {2, false, 2.01f, 0, 0}, {16, false, 2, 2, 0}, {8, false, 0.2f, 0, 0},  {4, false, -0.2f, 0, 0},
                     {4, false, 1.1f, 0, 0}};
    std::vector<int> kept;
    for (const Items& item : saved.FitIn(box).itemPos) kept.push_back(item.criteria);
    EXPECT_EQ(kept, (std::vector<int>{8, 2, 16, 8, 4}))
        << "the box's edges are inside, one step past them is not; 0.9 of a smallest diameter apart is touching";

    saved.itemPos.assign(10000, Items{2, false, 0, -3, 0});
    EXPECT_EQ(saved.FitIn(box).itemPos.size(), 2u) << "ten thousand on one spot are one pair";
    saved.itemPos.clear();
    for (float y = -4; y <= 2; y += 0.9f)
        for (float x = -2; x <= 2; x += 0.9f) saved.itemPos.push_back({2, false, x, y, 0});
    ASSERT_GT(saved.itemPos.size(), 27u);
    EXPECT_EQ(saved.FitIn(box).itemPos.size(), 27u);
    EXPECT_TRUE(saved.FitIn(FieldBox{}).itemPos.empty()) << "a box without room holds nothing";
}

}  // namespace
