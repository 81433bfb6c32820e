#pragma once
// MergeRewards: what a scoring merge earns, handed out by the game flow in this order at the
// merge's start: the score, the merge vibration, the HUD's score, the red-envelope cue's count,
// the level bar (a full bar raises the level at once, stored), the stored score and best score,
// a step of the super red envelope's merge task, and on every "config"-th merge the red-envelope
// cue 0.3 s later. At the merge's end a full bar empties and the level-up panel opens 0.5 s later.
// The delayed steps run on the merging ball: a ball gone before their moment takes them along.
#include "engine/core/MonoBehaviour.h"

class MergeRewards {
public:
    static constexpr int32_t SCORE = 10;
    static constexpr const char* SHAKE = "70";  // the vibration of every merge, red envelopes too

    static void Grant(engine::MonoBehaviour& ball);
    static void EndMove(engine::MonoBehaviour& ball);
};
