/*
 * Starts a routine on the live ticker, or on the owner when there is none; the ticker stops its
 * routines when it is destroyed.
 */
#include "game/foundation/RoutineTicker.h"

engine::Coroutine RoutineTicker::TryStartRoutineOnTicker(engine::MonoBehaviour* owner, engine::Routine routine) {
    if (RoutineTicker* ticker = Instance()) return ticker->StartCoroutine(std::move(routine));
    return owner->StartCoroutine(std::move(routine));
}

void RoutineTicker::OnDestroy() { StopAllCoroutines(); }
