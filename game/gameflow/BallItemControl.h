#pragma once
// BallItemControl: the field save. It sits on the node that holds the playing balls (the
// spawner's parent, newest ball last) and writes every ball but the held one to "ItemRoot".
// The two balls of a merge that makes the target are never written: that merge is saved as done.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/gameflow/FieldBox.h"

class Ball;

class BallItemControl : public engine::MonoBehaviour {
public:
    static inline engine::Ref<BallItemControl> instance;

    std::vector<engine::Ref<Ball>> ballItems;  // the balls of the last save
    FieldBox box;                               // scene setting: where saved balls may come back

    void Awake() override;

    // Saves the field and lets the saved balls fall and merge again.
    void SetValueJson();
    // Only writes the field, touching no ball.
    void WriteField();
    // Settles the balls of the last save: no bounce vibration, a softer fall.
    void SetBallCollder();
};
