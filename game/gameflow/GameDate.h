#pragma once
// GameDate: the in-memory copy of the player's core progress in the game scene. When it is
// created it loads the progress keys, writing the first-run defaults once ("FistGame" marks
// that). After that whoever changes a field writes its key in the same step; GameDate itself
// writes nothing more.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class GameDate : public engine::MonoBehaviour {
public:
    static inline engine::Ref<GameDate> instance;

    int32_t score = 0;
    int32_t highestScore = 0;
    int32_t colorBallCount = 0;
    int32_t t10BallCount = 0;
    int32_t level = 0;
    float levelProcess = 0;

    void Awake() override;

    // A new game after a defeat or a rewarded restart: the field, the held ball, the target step
    // and the score start over and the game scene is reloaded; level, level bar, best score and
    // boosters stay.
    static void StartNewGame();
};
