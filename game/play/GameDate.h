#pragma once
// GameDate: the in-memory copy of the player's core progress in the game scene. When it is
// created it loads the progress keys, writing the first-run defaults once ("FistGame" marks
// that). After that whoever changes a field writes its key in the same step; GameDate itself
// writes nothing more.
//
// The store is outside input: a value read that lies outside its range (a negative score, a
// level below 1, a bar fill that is not a number) is brought into it with a warning naming the
// key, and the progress sums saturate at the top of their type instead of wrapping.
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

    // `value` + `step` for the progress counters, held at the top of int32 instead of wrapping.
    static int32_t SaturatingAdd(int32_t value, int32_t step);
    // The int stored under `key`, brought into low..high (logged when it was not).
    static int32_t ReadInRange(const char* key, int32_t low, int32_t high);

    // A new game after a defeat or a rewarded restart: the field, the held ball, the target step
    // and the score start over and the game scene is reloaded; level, level bar, best score and
    // boosters stay.
    static void StartNewGame();
};
