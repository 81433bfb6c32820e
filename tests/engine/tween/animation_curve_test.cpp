/*
 * Checks how a keyframe curve is evaluated and how its keys are kept. A table of curves and times
 * covers interpolation, clamping and the ready-made shapes, while separate tests cover key order,
 * duplicate times and infinite tangents.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/AnimationCurve.h"

using namespace engine;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutsideTheKeys) {
    // Leaving (0, 0) with slope 2 toward a flat (1, 1): 0.125 * 2 + 0.5 = 0.75 at the middle.
    const AnimationCurve steepStart{{0, 0, 0, 2}, {1, 1, 0, 0}};
    // Three keys over 0..2: the second segment rises from 1 to 3 with flat ends.
    const AnimationCurve threeKeys{{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}};
    // A quarter into a segment with flat ends, the blend is 3 × 0.25² - 2 × 0.25³ = 0.15625. From
    // 1 to 3 that gives 1 + 2 × 0.15625 = 1.3125.
    const CurveCase cases[] = {
        {"tangent bends the middle", steepStart, 0.5f, 0.75f},
        {"key value exact", steepStart, 1.f, 1.f},
        {"before the first key", steepStart, -3.f, 0.f},
        {"after the last key", steepStart, 7.f, 1.f},
        {"second segment", threeKeys, 1.5f, 2.f},
        {"second segment quarter", threeKeys, 1.25f, 1.3125f},
        {"ease-in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease-in-out scaled span", AnimationCurve::EaseInOut(2, 10, 4, 20), 3.f, 15.f},
        {"linear", AnimationCurve::Linear(0, 1, 2, 5), 0.5f, 2.f},
        {"constant", AnimationCurve::Constant(0, 1, 0.4f), 0.7f, 0.4f},
        {"no keys", AnimationCurve(), 0.3f, 0.f},
        {"one key", AnimationCurve{{0.5f, 9, 0, 0}}, 0.f, 9.f},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndATakenTimeIsRefused) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey({1, 10}), 0);
    // The result is the index where the key landed: time 0 goes in front of time 1, so it is 0
    // again.
    EXPECT_EQ(curve.AddKey({0, 0}), 0);
    EXPECT_EQ(curve.AddKey({0.5f, 4}), 1);
    // A refused key returns -1 and leaves the existing value 4 in place, as checked below.
    EXPECT_EQ(curve.AddKey({0.5f, 99}), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.f);
    EXPECT_EQ(curve.keys()[1].value, 4.f);
    EXPECT_EQ(curve.keys()[2].time, 1.f);
    EXPECT_EQ(curve.Evaluate(0.5f), 4.f);

    const AnimationCurve unsorted(std::vector<Keyframe>{{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(unsorted.keys().front().time, 0.f);
    EXPECT_NEAR(unsorted.Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheValueInsteadOfMakingNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped{{0, 2, 0, inf}, {1, 5, 0, 0}};
    // The segment holds its first value until the next key's time, where it jumps to 5.
    EXPECT_EQ(stepped.Evaluate(0.5f), 2.f);
    EXPECT_EQ(stepped.Evaluate(1.f), 5.f);
}

}  // namespace
