#pragma once
// Ball: the game's one matchable item. It lives through the entity pool: taken out bound to a
// criteria, held at the drop point, aimed, released, falling; merged, removed or parked; back in
// the pool with no record, no partner and physics on.
//
// Merges (decided by MatchableItemGeneric::OnCollisionDetected):
// - ordinary (OnMatch): equal numbers; the ball whose test ran first flies onto the other in
//   moveTowardsDuration, steps up there, scores and squashes; the partner goes back to the pool;
// - colour (OnMatch2): a colour ball flies onto the touched ball, which steps up in place;
// - red-envelope pair (OnMatch3): both fly together and are destroyed, without score.
// A merge that makes the target kind runs the target-reached sequence instead of the squash: the
// ball flies to the middle, pulses, flies to the target's place, and 3 s after it began the
// victory panel opens and the ball is destroyed.
//
// A contact is refused while the touching ball is already in a merge, while this ball holds
// another partner or is itself in a merge, and when this ball sits more than HEIGHT_DIFFERENCE
// below the other (the upper ball comes down instead).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "game/play/BallMatchableData.h"
#include "game/play/CollisionHandlerNumeric.h"
#include "game/play/MatchableItemGeneric.h"

namespace engine {
class LineRenderer;
class TrailRenderer;
}  // namespace engine

class PictureCollider;

class Ball : public MatchableItemGeneric<uint32_t> {
public:
    static constexpr float HEIGHT_DIFFERENCE = 2.0f;
    static constexpr float T10_BALL_MASS = 200;  // a released 10t ball shoves the others aside
    static constexpr int PICTURE_CHILD = 0;
    static constexpr int LABEL_CHILD = 3;  // of the picture child; booster balls hide it
    static constexpr float PULSE_SCALE = 0.7f;  // the picture scale a target-reaching ball pulses to
    static constexpr float RESTING_SPEED = 0.3f;  // world units a second; slower than this lies still
    // The aim line's and trail's colour of a ball showing a marker: the 10t ball's iron, the
    // colour ball's gold, the red envelope's red.
    static constexpr engine::Color T10_TRAIL_COLOR{0.3f, 0.3f, 0.34f, 1};
    static constexpr engine::Color COLOR_BALL_TRAIL_COLOR{1, 0.72f, 0.2f, 1};
    static constexpr engine::Color RED_ENVELOPE_TRAIL_COLOR{0.86f, 0.1f, 0.1f, 1};

    CollisionHandlerNumeric* collisionHandler = nullptr;
    engine::LineRenderer* lineRenderer = nullptr;  // the aim line under the held ball
    PictureCollider* pictureCollider = nullptr;    // sizes the picture's collider
    float moveTowardsDuration = 0.5f;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::GameObject> ball;  // the held ball as seen at the last press or release
    int32_t thisIndex = 0;                 // the record's criteria, for inspection
    bool thisIsMatched = false;            // the record's merge flag at the last UpdateData

    CollisionHandlerGeneric<uint32_t>* CollisionHandler() const override { return collisionHandler; }
    void OnMatch(IMatchableItem<uint32_t>* matchedObject) override;
    void OnMatch2(IMatchableItem<uint32_t>* matchedObject) override;
    void OnMatch3(IMatchableItem<uint32_t>* matchedObject) override;
    // Binds a criteria (a new record; the object is renamed template name + number) or, with 0,
    // steps the bound record up; then refreshes label, colour, name and picture scale.
    void UpdateData(uint32_t criteria) override;

    void OnEnable() override;
    void OnDisable() override;

    // The ball's kind record; nullptr while it is bound to none.
    BallMatchableData* Record() const { return static_cast<BallMatchableData*>(Data()); }
    engine::Transform* Picture() const;
    // The partner of the merge this ball started; nullptr when it started none.
    const Ball* matchedBall() const { return _matchedBall.Get(); }
    engine::TrailRenderer* Trail() const;
    // The collider's radius in world units (0 without one).
    float Radius() const;
    // Falling freely but slower than RESTING_SPEED: not held up, not in a merge.
    bool IsResting() const;

    void SwitchPhysics(bool state);
    // In the physics world or out of it (a flying ball pushes nothing).
    void SetSimulated(bool state);
    void SetLineRendererActive(bool state);

    // Every enabled ball hears press and release and acts on the spawner's held ball; the gates
    // make the work happen once.
    void OnPressed(engine::Vec3 pos);
    void OnRelease();

    void MatchBalls(Ball* other);
    void MatchBalls2(Ball* other);
    void MatchBalls3(Ball* other);
    void MoveTowardsOther(Ball* other, bool isColor);
    void HBMoveTowardsOther(Ball* other, bool isColor);
    void OnMoveAnimationComplete(bool isColor);
    void PushMatchedBallBackToPool();
    void ResetBallState();
    void ChangeScale();
    bool IsCompleteCondition() const;
    // This ball is one of the two of a merge that makes the target: the field is saved without
    // it from the merge's start, so a restart never plays that merge again.
    bool ReachesTarget() const { return _reachesTarget; }
    // How the field save writes this ball while a merge runs, so that the field stored with a
    // merge's score never holds the two balls that made it: a ball the merge takes away (the
    // partner, both of a red-envelope pair, both of a merge that makes the target) is not
    // written; the survivor is written as its next kind where it lands.
    bool IsMergeSurvivor() const { return _mergedCriteria != 0 && !_reachesTarget; }
    bool SavedInField() const;
    uint32_t SavedCriteria() const;
    engine::Vec3 SavedPosition() const;
    // Laid back from a saved field beside `twin`, unmerged as the game left them (a red envelope
    // kept them apart): the two merge with each other only once play has moved on (nullptr ends
    // every such pairing of this ball). Either merges with any other ball.
    void KeepApartFrom(Ball* twin);

private:
    bool IsInvalidMatch(const Ball* other) const;
    bool IsKeptApartFrom(const Ball* other) const;
    // Whether the kind this merge makes is the target, told before the merge's move starts.
    bool NextKindReachesTarget() const;
    void ReachTarget(Ball* other);
    // The merge has started and scores in this frame: its outcome is saved in the same frame.
    void SaveMergeStart(Ball* other, engine::Vec3 landing);
    void Match(Ball* other);
    void ColourAimLine(Ball* held) const;
    void SetDefaultState();
    Ball* FlyTogether(Ball* other, bool isColor);

    engine::Routine ContinueGame();
    engine::Routine TrailOffLater();

    engine::Ref<Ball> _matchedBall;
    std::vector<engine::Ref<Ball>> _apartFrom;
    bool _reachesTarget = false;
    uint32_t _mergedCriteria = 0;   // the kind a running merge makes of this ball; 0 when none
    engine::Vec3 _mergedPosition;  // where this ball lies when that merge ends
    std::string _initialName;
    engine::EventToken _pressToken = 0, _releaseToken = 0;
};
