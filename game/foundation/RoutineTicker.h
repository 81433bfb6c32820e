#pragma once
// RoutineTicker: a persistent object that only hosts routines, so that they outlive the scene
// object that started them (the logo animation and the scene loader rely on it).
#include "game/foundation/SingletonBehaviourPersistentGeneric.h"

class RoutineTicker : public SingletonBehaviourPersistentGeneric<RoutineTicker> {
public:
    // Runs the routine on the ticker when one is live, otherwise on `owner`.
    static engine::Coroutine TryStartRoutineOnTicker(engine::MonoBehaviour* owner, engine::Routine routine);

    void OnDestroy() override;
};
