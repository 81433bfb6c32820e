// The tap race's mechanism: what a heat drawn by the Q key holds and what playing its taps adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/rewards/ContinuousClickPanel.h"
#include "support/EngineFixture.h"

namespace {

// Runs the panel alone, without the game scene. Resetting the input after each test keeps an
// injected key from reaching the next one.
class ContinuousClickPanelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        race = engine::GameObject::Create("ContinuousClickPanel")->AddComponent<ContinuousClickPanel>();
        Frame();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Input::Reset();
    }
    // The panel sees the key only when a frame runs, so each call draws one heat.
    void PressQ() {
        engine::Input::InjectKey(engine::KeyCode::Q);
        Frame();
    }
    ContinuousClickPanel* race = nullptr;
};

TEST_F(ContinuousClickPanelTest, EveryHeatCatchesSixTenthsOfItsTapsAtDistinctPositionsAndAddsItsTarget) {
    for (int heat = 1; heat <= ContinuousClickPanel::HEATS; ++heat) {
        SCOPED_TRACE(heat);
        PressQ();
        ASSERT_EQ(race->index, heat);
        const int32_t taps = race->clictNumber;
        ASSERT_GE(taps, 35);
        ASSERT_LE(taps, 40);
        // The product comes first and the division drops the remainder: 35 taps give 210 / 10 = 21
        // catches, and 37 give 222 / 10 = 22.
        EXPECT_EQ(race->sussCount, taps * 6 / 10);
        // Heats count from 1 and the chance table from 0. The drawn target may lie about 3 to
        // either side of the table's value.
        const float base = race->chance[static_cast<size_t>(heat - 1)];
        EXPECT_GE(race->targetCount, base - 3.005f);
        EXPECT_LE(race->targetCount, base + 3.005f);
        EXPECT_FLOAT_EQ(race->progress, ContinuousClickPanel::ConversionFloat(race->targetCount / race->sussCount));

        ASSERT_EQ(race->list.size(), static_cast<size_t>(taps));
        std::set<int32_t> caught;
        // A zero entry is a miss, and a caught one repeats its index. That is why position 0 can't
        // stand for a catch, as checked after the loop.
        for (size_t p = 0; p < race->list.size(); ++p) {
            if (race->list[p] == 0) continue;
            EXPECT_EQ(race->list[p], static_cast<int32_t>(p)) << "a caught entry holds its own position";
            caught.insert(race->list[p]);
        }
        EXPECT_EQ(caught.size(), static_cast<size_t>(race->sussCount));
        EXPECT_EQ(race->list[0], 0) << "the last tap played is never caught";

        // The total runs on from heat to heat, so the gain is measured against its value before
        // this heat's taps.
        const float before = race->currentCount;
        for (int32_t tap = 0; tap < taps; ++tap) race->RandomForm();
        EXPECT_EQ(race->clictNumber, 0);
        const float gained = race->currentCount - before;
        // The tolerance allows 0.2 for each caught tap, so 21 catches may end up to 4.2 away from
        // 21 times progress.
        EXPECT_NEAR(gained, race->sussCount * race->progress, race->sussCount * 0.2f + 1e-3f);
        race->RandomForm();
        EXPECT_EQ(race->currentCount - before, gained) << "a tap after the heat's last does nothing";
    }
    // All heats are used up by now, so another press must leave the index where it is.
    PressQ();
    EXPECT_EQ(race->index, ContinuousClickPanel::HEATS) << "there is no 21st heat";
}

TEST(ContinuousClickPanelHelpers, TwoDecimalsAndFreePositions) {
    EXPECT_FLOAT_EQ(ContinuousClickPanel::ConversionFloat(1.23456f), 1.23f);
    EXPECT_FLOAT_EQ(ContinuousClickPanel::ConversionFloat(2.5f), 2.5f);
    EXPECT_FLOAT_EQ(ContinuousClickPanel::ConversionFloat(0.004f), 0.f);
    // The list holds positions already taken. With 0, 1 and 2 gone, 3 is the only one left below
    // 4, which makes the random pick predictable.
    EXPECT_EQ(ContinuousClickPanel::GetRandom(4, {0, 1, 2, 0}), 3);
    EXPECT_EQ(ContinuousClickPanel::GetRandom(3, {0, 1, 2}), 0) << "nothing left: position 0, never caught";
}

}  // namespace
