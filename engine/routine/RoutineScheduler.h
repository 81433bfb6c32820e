#pragma once
// RoutineScheduler: owns every running routine and resumes each at its wait's point in the frame.
#include <cstddef>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    static Coroutine Start(MonoBehaviour* owner, Routine routine);
    static void Stop(const Coroutine& routine);
    static void StopAllOwnedBy(MonoBehaviour* owner);
    static void StopAll();
    static size_t RunningCount();

    // Frame phases.
    static void ResumeAfterFixedStep();
    static void ResumeUpdate();
    static void ResumeEndOfFrame();

private:
    friend class Coroutine;
    friend class Routine;
    static bool IsRunning(uint32_t slot, uint32_t generation);
};

}  // namespace engine
