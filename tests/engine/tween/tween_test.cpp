/*
 * Runs tweens through simulated frames and checks their end values, callbacks and lifetime. Most
 * tests start a tween on a float or a transform, advance time, and compare the result with what
 * the duration, loops and ease imply. Handles may outlive their tweens, so several tests keep
 * using one after its tween has ended. Others end tweens from inside callbacks, destroy the target
 * or shut the engine down, and then let more time pass to show that nothing is written or called
 * any more.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An empty component, there just to be a target whose destruction must end the tweens tied to it.
struct Holder : MonoBehaviour {};

class TweenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mover = GameObject::Create("mover");
        holder = mover->AddComponent<Holder>();
    }
    // A float tween into `value`, alive as long as the holder is.
    Tween TweenValue(float end, float duration) {
        // The tween starts from whatever `value` holds when it begins. Counting the writes shows
        // whether a tween is still running even where the value itself would not change.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; ++writes; }, end, duration)
            .SetTarget(holder);
    }

    GameObject* mover = nullptr;
    Holder* holder = nullptr;
    float value = 0.1f;
    int writes = 0;
};

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float expected;  // from 1.1 toward 3.3, numbers whose straight blend misses the end by a hair
};

TEST_F(TweenTest, EndsExactlyWhereTheLoopCountSays) {
    // An even yoyo count ends back at the start, an odd one at the far end. Incremental adds the
    // span of 2.2 per loop: 1.1 + 3 × 2.2 = 7.7.
    const LoopCase cases[] = {
        {"once", 1, LoopType::Restart, 3.3f},
        {"restart three times", 3, LoopType::Restart, 3.3f},
        {"yoyo there and back", 2, LoopType::Yoyo, 1.1f},
        {"yoyo odd count ends away", 3, LoopType::Yoyo, 3.3f},
        {"yoyo four", 4, LoopType::Yoyo, 1.1f},
        {"incremental builds on each loop", 3, LoopType::Incremental, 7.7f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 1.1f;
        int completed = 0;
        Tween t = TweenValue(3.3f, 0.33f).SetEase(Ease::InOutSine).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completed;
        });
        Advance(0.33 * c.loops + 0.1, 50);  // frames that do not land on the end
        // The incremental end is a sum, so it is compared within float rounding; the other ends
        // must be hit exactly.
        if (c.type == LoopType::Incremental) EXPECT_FLOAT_EQ(value, c.expected);
        else EXPECT_EQ(value, c.expected);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(t.IsActive());
        const float final = value;
        // Time goes on after the end to show that a finished tween neither writes again nor
        // repeats its completion.
        Advance(0.5);
        EXPECT_EQ(value, final);
        EXPECT_EQ(completed, 1);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, YoyoPlaysItsSecondLoopBackwards) {
    value = 0;
    TweenValue(10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Advance(0.5, 10);
    EXPECT_NEAR(value, 5, 1e-4f);
    Advance(0.3, 10);
    EXPECT_NEAR(value, 8, 1e-4f);
    // 0.3 s into the second loop, the value has come back from 10 by 3, which leaves 7.
    Advance(0.5, 10);  // 1.3 s: on the way back
    EXPECT_NEAR(value, 7, 1e-4f);
}

TEST_F(TweenTest, CompletionFiresOnceHoweverTheEndIsReached) {
    int completed = 0, killed = 0;
    Tween t = TweenValue(1, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Advance(0.2);
    // Completing early jumps to the end value and ends the tween, so the later Complete, Kill and
    // passing time must have no effect.
    t.Complete();
    EXPECT_EQ(value, 1.f);
    t.Complete();
    t.Kill(true);
    Advance(1.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);

    // Completing from inside its own completion does not complete it again.
    completed = 0;
    // Declared before it is assigned because the callback captures the handle by reference and
    // uses it later.
    Tween self;
    self = TweenValue(2, 0.1f).OnComplete([&] {
        ++completed;
        self.Complete();
        // This reaches the tween by its target instead of its handle, and again asks for
        // completion while that is already under way.
        Tweens::Kill(holder, true);
    });
    Advance(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(value, 2.f);
}

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValueAndSkipsCompletion) {
    int completed = 0, killed = 0;
    Tween t = TweenValue(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Advance(0.5, 10);
    t.Kill();
    const float at = value;
    Advance(1);
    // Halfway from 0.1 to 1: 0.1 + 0.9 × 0.5 = 0.55. The kill callback still runs, but the
    // completion does not.
    EXPECT_NEAR(at, 0.55f, 1e-4f);
    EXPECT_EQ(value, at);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutWritingOrCallingBack) {
    bool called = false;
    Tween t = TweenValue(1, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    // This tween is given no target by hand: it must end with the transform it moves.
    Tween move = Tweens::DOMove(mover->transform(), Vec3(5, 5, 0), 1).OnUpdate([&] { ++writes; });
    Advance(0.3);
    ASSERT_GT(writes, 0);
    Object::Destroy(mover);
    Frame();  // the destroy happens at the end of this frame
    // The count is taken after the destroying frame, because tweens may still write during that
    // frame.
    const int before = writes;
    Advance(1.5);
    EXPECT_EQ(writes, before);
    // Death of the target is silent: unlike an explicit Kill, it doesn't run the kill callback
    // either.
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, APausedTweenStillDiesWithItsTarget) {
    Tween t = TweenValue(1, 1);
    // A paused tween doesn't advance, so its target has to be checked apart from its progress.
    t.Pause();
    Object::Destroy(mover);
    Advance(0.1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillingFromInsideCallbacksIsSafe) {
    GameObject* other = GameObject::Create("other");
    float a = 0, b = 0, c = 0;
    int killedA = 0;
    // The handles are declared first so that callbacks can refer to tweens that are assigned
    // later.
    Tween ta, tb, tc;
    // a kills itself on its third step.
    int stepsA = 0;
    ta = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 1)
             .OnUpdate([&] {
                 if (++stepsA == 3) ta.Kill();
             })
             .OnKill([&] { ++killedA; });
    // b's completion kills c and every tween of another target.
    tc = Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1, 1);
    Tweens::DOMove(other->transform(), Vec3(1, 0, 0), 1);
    // b lasts 0.1 s and the others 1 s, so c and the move are still running when b's completion
    // kills them during the tween step.
    tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.1f).OnComplete([&] {
        tc.Kill();
        Tweens::Kill(other->transform());
    });
    Advance(0.2);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(stepsA, 3);
    EXPECT_EQ(killedA, 1);
    EXPECT_EQ(b, 1.f);
    EXPECT_FALSE(tc.IsActive());
    // a ended itself, b finished, and c and the move were killed from b's callback, so none
    // remain.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    const float cAt = c;
    Advance(0.5);
    EXPECT_EQ(c, cAt);
    EXPECT_LT(other->transform()->position().x, 1.f);

    // Killing everything from inside an update, with completion, finishes each one once.
    int completions = 0;
    // These last 1 s, so a single frame can't finish them: the three completions must come from
    // KillAll(true), called in the fourth tween's update. That fourth one has no completion
    // callback and isn't counted.
    for (int i = 0; i < 3; ++i) TweenValue(3, 1).OnComplete([&] { ++completions; });
    TweenValue(3, 1).OnUpdate([] { Tweens::KillAll(true); });
    Frame();
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(value, 3.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsOnTheNextStep) {
    float chained = 0;
    int chainedWrites = 0;
    TweenValue(1, 0.05f).OnComplete([&] {
        Tweens::To([&] { return chained; }, [&](float v) { chained = v; ++chainedWrites; }, 1, 1);
    });
    while (value != 1.f) Frame();
    // The loop stops in the very frame that ended the first tween. The chained one exists by then
    // but must not have been stepped in that same pass.
    EXPECT_EQ(chainedWrites, 0);
    Frame();
    EXPECT_EQ(chainedWrites, 1);
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusesItsSlot) {
    Tween old = TweenValue(1, 0.05f);
    Advance(0.2);
    ASSERT_FALSE(old.IsActive());
    // Made after the first tween has ended, so it may take over the freed slot while `old` still
    // refers to the earlier use.
    Tween fresh = TweenValue(2, 1);
    old.Kill();
    old.Pause();
    // Calls on a stale handle do nothing, yet can still be chained. Had SetLoops(5) reached the
    // new tween, it would still be running after 1.1 s.
    old.SetLoops(5).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_TRUE(fresh.IsPlaying());
    Advance(1.1);
    EXPECT_EQ(value, 2.f);
    // A handle that was never assigned counts as inactive.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    Transform* t = mover->transform();
    Tweens::DOMoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Advance(0.25);
    t->SetPosition(Vec3(4, 2, 0));  // moved by someone else during the wait
    // 0.45 s in total, still within the 0.5 s delay, so the tween must not have overwritten the
    // new position.
    Advance(0.2);
    EXPECT_EQ(t->position().x, 4.f);
    Advance(0.55);  // 0.5 s into the tween
    // The start is the moved x of 4, not the original one: 4 + (10 - 4) × 0.5 = 7. At 6 units per
    // second, the tolerance allows for 0.025 s of frame timing. Only x is tweened, so y keeps its
    // 2.
    EXPECT_NEAR(t->position().x, 7.f, 0.15f);
    EXPECT_EQ(t->position().y, 2.f);
    Advance(0.6);
    EXPECT_EQ(t->position().x, 10.f);
}

TEST_F(TweenTest, ScaledTimeByDefaultUnscaledOnRequest) {
    float scaled = 0, unscaled = 0;
    Tweens::Float(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Float(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    // At time scale 0 the default tween stands still, while the one with SetUpdate(true) goes on
    // with real frame time.
    Time::SetTimeScale(0);
    Advance(0.5);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 0.02f);
    Time::SetTimeScale(1);
    Advance(0.6);
    EXPECT_EQ(unscaled, 1.f);
    // The scaled tween has counted just the 0.6 s since the time scale went back to 1.
    EXPECT_NEAR(scaled, 0.6f, 0.02f);
}

TEST_F(TweenTest, TransformTweensWriteTheirOwnPart) {
    Transform* t = mover->transform();
    t->SetLocalPosition(Vec3(1, 2, 3));
    t->SetLocalScale(Vec3(2, 2, 2));
    // Relative means the end is an offset from the start: (1, 2, 3) + (1, -1, 0) = (2, 1, 3). The
    // three tweens run together on one transform, so none may overwrite another's part.
    Tweens::DOLocalMove(t, Vec3(1, -1, 0), 0.5f).SetRelative();
    Tweens::DOScale(t, 0.5f, 0.5f);
    Tweens::DOLocalRotate(t, 90, 0.5f);
    Advance(0.6);
    EXPECT_EQ(t->localPosition(), Vec3(2, 1, 3));
    EXPECT_EQ(t->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(t->localEulerZ(), 90.f);
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStart) {
    Transform* t = mover->transform();
    t->SetPosition(Vec3(3, 4, 0));
    t->SetLocalScale(Vec3(1, 1, 1));
    Tweens::DOShakePosition(t, 0.5f, 0.4f);
    Tweens::DOPunchScale(t, Vec3(0.5f, 0.5f, 0), 0.5f);
    // These flags guard against a tween that does nothing, which would also end at its start.
    bool moved = false, grew = false;
    // 20 × 0.02 = 0.4 s, inside the 0.5 s duration, so every sample is taken while both effects
    // are running.
    for (int i = 0; i < 20; ++i) {
        Frame(0.02);
        const Vec3 p = t->position();
        moved |= p != Vec3(3, 4, 0);
        // The shake's strength of 0.4 limits the distance from the start.
        EXPECT_LE(Vec3::Distance(p, Vec3(3, 4, 0)), 0.4f + 1e-5f);
        grew |= t->localScale().x > 1.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(grew);
    Advance(0.2);
    EXPECT_EQ(t->position(), Vec3(3, 4, 0));
    EXPECT_EQ(t->localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, ACurveEaseEndsOnTheCurveValue) {
    // A curve that rises and falls back: the press animation returns to its size.
    const AnimationCurve bump{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    Transform* t = mover->transform();
    t->SetLocalScale(Vec3(1, 1, 1));
    Tweens::DOScale(t, Vec3(1.5f, 1.5f, 1.5f), 0.4f).SetEase(bump);
    // Ten frames of 0.02 s land on the curve's peak: time 0.5 gives 1, the full 1.5 scale.
    Advance(0.2, 50);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-4f);
    Advance(0.3, 50);
    // The curve ends at 0, so the tween must finish at its start scale and not snap to the target
    // of 1.5.
    EXPECT_EQ(t->localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, AThrowingCallbackIsContainedAndItsTweenStillEnds) {
    int completed = 0;
    // The callback throws at every update, so the tween must keep stepping after an exception to
    // reach its end and completion.
    TweenValue(1, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completed; });
    EXPECT_NO_THROW(Advance(0.3));
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ShutdownDropsEveryTween) {
    bool called = false;
    Tweens::Float(0, 1, 5, [&](float) { called = true; }).OnKill([&] { called = true; });
    // No frame has run yet, so a call seen below could come only from the shutdown itself or from
    // a tween that survived it.
    Engine::Shutdown();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Advance(0.5);
    EXPECT_FALSE(called);
}

}  // namespace
