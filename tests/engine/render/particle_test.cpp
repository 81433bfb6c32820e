/*
 * Steps a particle system through simulated frames and checks its burst, lifetimes, colours,
 * manual emission, gravity and scaling. The tests share a helper that builds an effect of twelve
 * particles without initial speed. Settings changed between that call and the first frame still
 * count, because the burst is made in the first update and reads them then. Stopping and
 * reactivating the effect are checked through its particle count and playing state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class ParticleTest : public EngineFixture {
protected:
    ParticleSystem* MakeEffect(Transform* parent = nullptr) {
        Lifecycle::Batch batch;  // authored values in place before the effect wakes, as from a template
        auto* fx = GameObject::Create("fx", parent)->AddComponent<ParticleSystem>();
        fx->emission.burstCount = 12;
        fx->main.duration = 0.2f;
        fx->main.startLifetime = {0.5f, 1.0f};
        fx->main.startSize = 0.3f;
        // With no initial speed, the velocity that the gravity test reads comes from gravity
        // alone.
        fx->main.startSpeed = 0;
        return fx;
    }
};
}  // namespace

TEST_F(ParticleTest, BurstsAtTheFirstUpdateAndEveryParticleDiesWithinItsLifetime) {
    ParticleSystem* fx = MakeEffect();
    EXPECT_TRUE(fx->isPlaying());  // plays on awake
    EXPECT_EQ(fx->particleCount(), 0);
    Frame(0.02);
    EXPECT_EQ(fx->particleCount(), 12);
    for (const auto& p : fx->particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    Advance(0.46, 50);  // 0.48 s: none has reached its shortest possible lifetime
    EXPECT_EQ(fx->particleCount(), 12);
    EXPECT_TRUE(fx->isPlaying());
    Advance(0.54, 50);  // 1.02 s: all gone, and the 0.2 s duration is long over
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleTest, StartColourSetRightAfterPlayAppliesToTheBurstAndLiesBetweenItsTwoColours) {
    ParticleSystem* fx = MakeEffect();
    const Color dark{0.75f, 0.375f, 0, 1}, light{1, 0.5f, 0, 1};
    fx->main.startColor = {dark, light};
    Frame(0.02);
    ASSERT_EQ(fx->particleCount(), 12);
    for (const auto& p : fx->particles()) {
        // Red gives back the blend factor, and green must agree with it: red 0.875 means t = 0.5,
        // so green must be 0.4375. Channels blended independently would fail here.
        const float t = (p.color.r - dark.r) / (light.r - dark.r);
        EXPECT_GE(t, 0);
        EXPECT_LE(t, 1);
        EXPECT_NEAR(p.color.g, dark.g + (light.g - dark.g) * t, 1e-5f);
        EXPECT_EQ(p.color.b, 0);
        EXPECT_EQ(p.color.a, 1);
    }
}

TEST_F(ParticleTest, ReplaysWhenItsObjectIsActivatedAgain) {
    ParticleSystem* fx = MakeEffect();
    // 1.2 s outlasts both the 0.2 s duration and the longest lifetime of 1 s, so the effect has
    // stopped by itself before the object is switched off and on.
    Advance(1.2, 50);
    ASSERT_FALSE(fx->isPlaying());
    fx->gameObject()->SetActive(false);
    fx->gameObject()->SetActive(true);
    Frame(0.02);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 12);
}

TEST_F(ParticleTest, EmitAddsParticlesWithoutPlaying) {
    ParticleSystem* fx = MakeEffect();
    // Stopping before the first frame cancels the burst still to come, so the five emitted
    // particles are the whole count.
    fx->Stop();
    fx->Emit(5);
    EXPECT_EQ(fx->particleCount(), 5);
    EXPECT_FALSE(fx->isPlaying());
    Frame(0.02);
    EXPECT_EQ(fx->particleCount(), 5);  // a stopped system makes no burst
}

TEST_F(ParticleTest, GravityModifierPullsParticlesDown) {
    ParticleSystem* fx = MakeEffect();
    fx->main.gravityModifier = 1;
    fx->shape.radius = 0;
    Frame(0.02);
    Advance(0.2, 50);
    // The burst frame counts too: 0.02 + 0.2 = 0.22 s of gravity, about -2.158 units per second.
    for (const auto& p : fx->particles()) EXPECT_NEAR(p.velocity.y, -9.81f * 0.22f, 1e-3f);
}

namespace {
struct ScaleCase {
    ParticleSystemScalingMode mode;
    float parentScale, ownScale, expectedSize;
};
// The parameter interface is added beside the fixture because ParticleTest already brings in
// gtest's Test base; TestWithParam would bring in a second one.
class ParticleScaleTest : public ParticleTest, public ::testing::WithParamInterface<ScaleCase> {};
}  // namespace

TEST_P(ParticleScaleTest, StartSizeFollowsTheScaleOfItsMode) {
    const ScaleCase& c = GetParam();
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({c.parentScale, c.parentScale, 1});
    ParticleSystem* fx = MakeEffect(parent->transform());
    // Mode and scale are set after the helper returns but before the first frame, in time for the
    // burst.
    fx->main.scalingMode = c.mode;
    fx->transform()->SetLocalScale({c.ownScale, c.ownScale, 1});
    Frame(0.02);
    ASSERT_EQ(fx->particleCount(), 12);
    // With parent scale 2 and own scale 0.5, Local gives 0.3 × 0.5 = 0.15 and Hierarchy 0.3 × 2 ×
    // 0.5 = 0.3.
    EXPECT_NEAR(fx->particles()[0].size, c.expectedSize, 1e-5f);
}

// Start size 0.3: Local uses only the effect's own scale, Hierarchy its scale in the world.
INSTANTIATE_TEST_SUITE_P(Modes, ParticleScaleTest,
                         ::testing::Values(ScaleCase{ParticleSystemScalingMode::Local, 2, 1, 0.3f},
                                           ScaleCase{ParticleSystemScalingMode::Local, 2, 0.5f, 0.15f},
                                           ScaleCase{ParticleSystemScalingMode::Hierarchy, 2, 1, 0.6f},
                                           ScaleCase{ParticleSystemScalingMode::Hierarchy, 2, 0.5f, 0.3f}));
