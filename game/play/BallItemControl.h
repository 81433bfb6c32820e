#pragma once
// BallItemControl: the field save. It sits on the node that holds the playing balls (the
// spawner's parent, newest ball last) and writes every ball but the held one to "ItemRoot".
// A running merge is written as done, since its score is stored at its start (when the field is
// written too): the survivor as its next kind where it lands, the ball it takes away not at all,
// and neither ball of a merge that makes the target.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/play/FieldBox.h"

class Ball;
struct ItemRoot;

class BallItemControl : public engine::MonoBehaviour {
public:
    static inline engine::Ref<BallItemControl> instance;

    std::vector<engine::Ref<Ball>> ballItems;  // the balls of the last save
    FieldBox box;                               // scene setting: where saved balls may come back

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Saves the field and lets the saved balls fall and merge again; balls in a running merge are
    // left as they are.
    void SetValueJson();
    // Only writes the field, touching no ball.
    void WriteField();
    // Settles the balls of the last save: no bounce vibration, a softer fall.
    void SetBallCollder();
    // Re-creates the saved balls in saved order. The field laid back is the field left: a ball
    // that showed a red envelope (a laid-back ball shows none) and the balls of its number that
    // lay against it, unmerged because an envelope merges only with an envelope, do not merge by
    // themselves as the game starts; once the player lets go of a ball (PlayMovesOn) they follow
    // the rules of play.
    void LayBack(const ItemRoot& field);
    void PlayMovesOn();

private:
    static bool IsSettled(const Ball* ball);
    // The game stops: the hand and the field as they are now.
    void SaveOnQuit();

    engine::EventToken _quitToken = 0;
    std::vector<engine::Ref<Ball>> _keptApart;
};
