#include "game/gameflow/BallItemControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "game/balls/Ball.h"
#include "game/balls/BallMatchableData.h"
#include "game/balls/CollisionHandlerNumeric.h"
#include "game/gameflow/ItemRoot.h"

namespace {
constexpr float kSavedGravityScale = 2.f;
constexpr float kSettledGravityScale = 1.7f;
}  // namespace

void BallItemControl::Awake() { instance = this; }

void BallItemControl::WriteField() {
    ballItems.clear();
    ItemRoot root;
    const int last = transform()->childCount() - 1;
    for (int n = 0; n <= last; ++n) {
        Ball* ball = transform()->GetChild(n)->gameObject()->GetComponent<Ball>();
        if (!ball || !ball->SavedInField()) continue;
        // The last child is the held ball, stored apart as "NewBall", while it hangs at the drop
        // point; once let go it belongs to the field (a save right after a drop, a merge it
        // started), but a 10t ball only passes through.
        if (n == last && (IsHanging(ball) || ball->Is10tBall()) && !ball->IsMergeSurvivor()) continue;
        ballItems.emplace_back(ball);
        const engine::Vec3 p = ball->SavedPosition();
        root.itemPos.push_back({static_cast<int32_t>(ball->SavedCriteria()), ball->IsHbBall(), p.x, p.y, p.z});
    }
    engine::Prefs::SetString("ItemRoot", root.ToJson());
}

bool BallItemControl::IsHanging(const Ball* ball) {
    const engine::Rigidbody2D* body = ball->collisionHandler ? ball->collisionHandler->myBody : nullptr;
    return !body || body->isKinematic() || body->gravityScale() == 0;
}

// A ball in a running merge stays as the merge holds it (frozen, or flying out of the physics).
bool BallItemControl::IsSettled(const Ball* ball) {
    return ball && ball->Record() && !ball->Record()->IsMatched();
}

void BallItemControl::SetValueJson() {
    WriteField();
    for (const engine::Ref<Ball>& ref : ballItems) {
        Ball* ball = ref.Get();
        if (!IsSettled(ball)) continue;
        ball->SwitchPhysics(true);
        engine::Rigidbody2D* body = ball->collisionHandler->myBody;
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(kSavedGravityScale);
        body->SetVelocity({0, 0});
        ball->canMatch = true;
    }
}

void BallItemControl::SetBallCollder() {
    for (const engine::Ref<Ball>& ref : ballItems) {
        Ball* ball = ref.Get();
        if (!IsSettled(ball)) continue;
        ball->collisionHandler->isCollistion = false;
        engine::Rigidbody2D* body = ball->collisionHandler->myBody;
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(kSettledGravityScale);
    }
}
