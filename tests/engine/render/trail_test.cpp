#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingGraphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class TrailTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        trail = GameObject::Create("ball")->AddComponent<TrailRenderer>();
        trail->time = 0.49f;  // off the 0.02 s frame grid, so no point expires on a boundary
        trail->minVertexDistance = 0.1f;
    }
    // Moves the object by `step` along x before each of `frames` frames of 1/50 s.
    void Move(float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            Transform* t = trail->transform();
            t->SetPosition(t->position() + Vec3{step, 0, 0});
            Frame(0.02);
        }
    }
    TrailRenderer* trail = nullptr;
};
}  // namespace

TEST_F(TrailTest, RecordsAPointOnceTheObjectHasMovedFarEnough) {
    Move(0, 1);
    ASSERT_EQ(trail->positionCount(), 1);
    Move(0.06f, 4);  // 0.06, 0.12, 0.18, 0.24: a new point at 0.12 and at 0.24
    ASSERT_EQ(trail->positionCount(), 3);
    EXPECT_NEAR(trail->GetPosition(1).x, 0.12f, 1e-5f);
    EXPECT_NEAR(trail->GetPosition(2).x, 0.24f, 1e-5f);
}

TEST_F(TrailTest, PointsExpireAfterTheirLifetime) {
    Move(0.2f, 10);  // one point per frame, born at 0.02 .. 0.20 s
    ASSERT_EQ(trail->positionCount(), 10);
    Move(0, 20);  // at 0.60 s, at rest: the points born up to 0.10 s are gone, none added
    EXPECT_EQ(trail->positionCount(), 5);
    Move(0, 30);
    // Only the object's own resting place is left (re-recorded once the trail emptied).
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_NEAR(trail->GetPosition(0).x, 2.0f, 1e-5f);
}

TEST_F(TrailTest, StopsRecordingWhenNotEmittingAndDrainsAway) {
    Move(0.2f, 5);
    trail->emitting = false;
    Move(0.2f, 5);
    EXPECT_EQ(trail->positionCount(), 5);
    Move(0.2f, 25);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailTest, ReEnablingStartsAfreshWhereTheObjectIs) {
    Move(0.2f, 5);
    trail->SetEnabled(false);
    trail->transform()->SetPosition({-3, 0, 0});
    trail->SetEnabled(true);
    Move(0, 1);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_NEAR(trail->GetPosition(0).x, -3.f, 1e-5f);
}

TEST_F(TrailTest, TapersAndFadesFromTheObjectToTheOldestPoint) {
    GameObject::Create("camera")->AddComponent<Camera>()->orthographicSize = 5.4f;  // 200 px per unit
    trail->startWidth = 0.5f;
    trail->endWidth = 0;
    trail->startColor = trail->endColor = Color{1, 0, 0, 1};
    Move(0.2f, 20);  // points aged 0 .. 0.38 s, the head at x = 4
    RecordingGraphics output;
    RenderPipeline::Render(output);
    ASSERT_EQ(output.calls.size(), 1u);
    const auto& v = output.calls[0].vertices;
    ASSERT_GE(v.size(), 4u);
    // The head pair: full width (100 px across the vertical offset) and opaque.
    EXPECT_NEAR(std::fabs(v[0].position.y - v[1].position.y), 100, 1e-2f);
    EXPECT_FLOAT_EQ(v[0].color.a, 1);
    // The tail pair: older, narrower and fainter, still red.
    const auto& tail = v[v.size() - 1];
    const float age = 0.38f / 0.49f;
    EXPECT_NEAR(std::fabs(v[v.size() - 2].position.y - tail.position.y), 100 * (1 - age), 0.5f);
    EXPECT_NEAR(tail.color.a, 1 - age, 1e-3f);
    EXPECT_EQ(tail.color.r, 1);
}
