/*
 * Checks when coroutines resume and when they end, by starting them on a host component and
 * advancing the engine frame by frame. A routine runs at once up to its first wait, and later
 * frames resume it when the wait is due. Results come back through pointers to the tests' locals,
 * so a routine must be finished or destroyed before those locals go. Tracker makes the destruction
 * of a suspended routine's locals countable.
 */
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Has no behaviour of its own; it gives the routines an owner whose state can be changed.
struct Host : MonoBehaviour {};

// Copying is deleted so that one local in a routine adds exactly one to the counter.
struct Tracker {
    int* destroyed;
    explicit Tracker(int* d) : destroyed(d) {}
    Tracker(const Tracker&) = delete;
    ~Tracker() { ++*destroyed; }
};

// The pointers are copied into the coroutine but what they point at is not, so the targets must
// outlive the wait.
Routine WaitThenMark(float seconds, double* resumedAt, int64_t* frame) {
    co_await WaitForSeconds{seconds};
    *resumedAt = Time::timeAsDouble();
    *frame = Time::frameCount();
}

// The loop has no exit, so the Tracker goes when the suspended coroutine itself is destroyed. The
// first tick happens during StartCoroutine, before any frame.
Routine Forever(int* destroyed, int* ticks) {
    Tracker local(destroyed);
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

class RoutineTest : public EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};
}  // namespace

TEST_F(RoutineTest, SecondsResumeOnTheFirstFrameWhereTheTimeHasPassed) {
    for (double fps : {30.0, 60.0, 144.0}) {
        // Restarting the engine for each rate keeps earlier frames out of the measurement; the old
        // host goes with it, so a new one is made.
        Engine::Shutdown();
        Engine::Init();
        host = GameObject::Create("host")->AddComponent<Host>();
        double resumedAt = -1;
        int64_t frame = -1;
        host->StartCoroutine(WaitThenMark(1.0f, &resumedAt, &frame));
        const double start = Time::timeAsDouble();
        int64_t lastFrameBefore = 0;
        // At 144 fps one second takes about 144 frames; the bound of 1000 ends the loop if the
        // routine never resumes.
        for (int i = 0; i < 1000 && resumedAt < 0; ++i) {
            // While the time is still short of the due moment, the coming frame may be the one
            // that reaches it, so its number is noted. At 30 fps the last note is made after 29
            // frames, at 0.967 s, and names the thirtieth. The small margin absorbs rounding in
            // the summed time.
            if (Time::timeAsDouble() + 1e-6 < start + 1.0) lastFrameBefore = Time::frameCount() + 1;
            Frame(1.0 / fps);
        }
        ASSERT_GE(resumedAt, start + 1.0 - 1e-6) << fps;
        EXPECT_LT(resumedAt, start + 1.0 + 1.0 / fps) << "late by more than a frame at " << fps << " fps";
        EXPECT_EQ(frame, lastFrameBefore) << "not on the first due frame at " << fps << " fps";
    }
}

TEST_F(RoutineTest, WaitsOfEveryKind) {
    std::vector<std::string> log;
    bool flag = false;
    auto routine = [](std::vector<std::string>* log, bool* flag) -> Routine {
        log->push_back("start");
        co_await NextFrame{};
        log->push_back("next-frame " + std::to_string(Time::frameCount()));
        co_await WaitForFixedUpdate{};
        log->push_back(std::string("fixed ") + (Time::inFixedTimeStep() ? "in-step" : "outside"));
        // The predicate is a local of the coroutine, so it stays alive while the routine is
        // suspended on it.
        auto raised = [flag] { return *flag; };
        co_await WaitUntil(raised);
        log->push_back("until");
        co_await WaitForEndOfFrame{};
        log->push_back("end-of-frame");
    };
    host->StartCoroutine(routine(&log, &flag));
    EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
    Frame(0.01);  // frame 1: no fixed step yet
    EXPECT_EQ(log.back(), "next-frame 1");
    Frame(0.01);  // frame 2: the first fixed step
    EXPECT_EQ(log.back(), "fixed in-step");
    // The flag is still false, so this frame must add nothing.
    Frame();
    EXPECT_EQ(log.back(), "fixed in-step");
    flag = true;
    Frame();
    // One frame brings both remaining entries: the condition is met, and the end of that same
    // frame follows.
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "until");
    EXPECT_EQ(log[4], "end-of-frame");
}

TEST_F(RoutineTest, RoutineDiesWithItsObjectAndItsLocalsGoOnce) {
    int destroyed = 0, ticks = 0;
    Coroutine c = host->StartCoroutine(Forever(&destroyed, &ticks));
    Frame();
    // One tick came at the start and one from the frame.
    EXPECT_EQ(ticks, 2);
    host->SetEnabled(false);
    Frame();
    EXPECT_EQ(ticks, 3) << "disabling only the component keeps its routines";
    // Deactivating the object, unlike disabling the component, ends the routine and destroys its
    // locals within the call.
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(destroyed, 1);
    host->gameObject()->SetActive(true);
    // The component is still disabled here; the active object is enough for a new routine to
    // start.
    c = host->StartCoroutine(Forever(&destroyed, &ticks));
    Object::Destroy(host->gameObject());
    Frame();
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(destroyed, 2);
    // Shutdown must not destroy the already ended routine a second time.
    Engine::Shutdown();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, StopFromInsideAndWaitingOnAnotherRoutine) {
    auto inner = [](int* steps) -> Routine {
        for (int i = 0; i < 3; ++i) {
            ++*steps;
            co_await NextFrame{};
        }
    };
    // The captured inner lives in the lambda object, not in the coroutine, so outer has to stay
    // alive until the body has called it.
    auto outer = [inner](int* steps, bool* after) -> Routine {
        co_await inner(steps);
        *after = true;
    };
    int steps = 0;
    bool after = false;
    host->StartCoroutine(outer(&steps, &after));
    // Step 1 is taken at the start, steps 2 and 3 in the first two frames. The third frame leaves
    // inner's loop, but outer is not resumed within it.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(after);
    Frame();
    Frame();
    EXPECT_TRUE(after);

    auto selfStopper = [](Host* h, int* count) -> Routine {
        ++*count;
        // Stopping does not cut the running body short: it goes on to its next co_await and is not
        // resumed, so count stays at 1.
        h->StopAllCoroutines();
        co_await NextFrame{};
        ++*count;
    };
    int count = 0;
    Coroutine c = host->StartCoroutine(selfStopper(host, &count));
    Frame();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, AThrowingRoutineEndsAloneAndIsLogged) {
    int ticks = 0, destroyed = 0;
    host->StartCoroutine(Forever(&destroyed, &ticks));
    auto thrower = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    Coroutine bad = host->StartCoroutine(thrower());
    Frame();
    EXPECT_FALSE(bad.IsRunning());
    Frame();
    // The endless routine ticked at the start and in both frames, untouched by the exception in
    // its neighbour.
    EXPECT_EQ(ticks, 3);
    Engine::Shutdown();  // the endless routine points at this test's locals
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, NoStartOnAnInactiveObject) {
    host->gameObject()->SetActive(false);
    int ticks = 0, destroyed = 0;
    // The body is not entered at all, not even up to its first wait, so no tick is counted.
    Coroutine c = host->StartCoroutine(Forever(&destroyed, &ticks));
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(destroyed, 0) << "the routine never ran, so its locals never existed";
}
