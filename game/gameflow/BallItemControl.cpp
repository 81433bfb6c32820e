/*
 * Saves the balls on the field and readies the saved ones for physics again. WriteField rebuilds
 * `ballItems` from the child nodes and stores the same balls as JSON. SetValueJson and
 * SetBallCollder then walk that list, so a ball added after the latest write is not touched by
 * SetBallCollder. While the component is enabled, quitting the application saves too.
 */
#include "game/gameflow/BallItemControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/balls/Ball.h"
#include "game/balls/BallMatchableData.h"
#include "game/balls/CollisionHandlerNumeric.h"
#include "game/gameflow/GameManager.h"
#include "game/gameflow/ItemRoot.h"
#include "game/gameflow/ItemSpawner.h"

namespace {
constexpr float kSavedGravityScale = 2.f;
constexpr float kSettledGravityScale = 1.7f;
}  // namespace

void BallItemControl::Awake() { instance = this; }

void BallItemControl::OnEnable() { _quitToken = engine::Application::quitting().Subscribe([this] { SaveOnQuit(); }); }

// The subscribed lambda holds `this`, so it has to go before the component does; the token kept in
// OnEnable identifies it.
void BallItemControl::OnDisable() { engine::Application::quitting().Unsubscribe(_quitToken); }

void BallItemControl::SaveOnQuit() {
    // The manager stores the target step and the held ball, which WriteField leaves out, so a full
    // save takes both calls.
    if (GameManager* manager = GameManager::Instance()) manager->SaveBallToLocal();
    WriteField();
}

void BallItemControl::WriteField() {
    ballItems.clear();
    ItemRoot root;
    const ItemSpawner* spawner = ItemSpawner::Instance();
    const Ball* held = spawner ? spawner->HeldBall() : nullptr;
    for (engine::Transform* child : transform()->children()) {
        Ball* ball = child->gameObject()->GetComponent<Ball>();
        if (!ball || !ball->SavedInField()) continue;
        // The held ball is stored apart as "NewBall", unless a merge has taken it into the field.
        if (ball == held && !ball->IsMergeSurvivor()) continue;
        ballItems.emplace_back(ball);
        const engine::Vec3 p = ball->SavedPosition();
        root.itemPos.push_back({static_cast<int32_t>(ball->SavedCriteria()), ball->IsHbBall(), p.x, p.y, p.z});
    }
    engine::Prefs::SetString("ItemRoot", root.ToJson());
}

// A ball in a running merge stays as the merge holds it (frozen, or flying out of the physics).
bool BallItemControl::IsSettled(const Ball* ball) {
    return ball && ball->Record() && !ball->Record()->IsMatched();
}

void BallItemControl::SetValueJson() {
    WriteField();
    for (const engine::Ref<Ball>& ref : ballItems) {
        Ball* ball = ref.Get();
        // Balls in a merge are in the list because they were saved, but their physics belong to
        // the merge.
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
        // A ball destroyed since the last save reads as null here, and IsSettled turns null away.
        Ball* ball = ref.Get();
        if (!IsSettled(ball)) continue;
        ball->collisionHandler->isCollistion = false;
        engine::Rigidbody2D* body = ball->collisionHandler->myBody;
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(kSettledGravityScale);
    }
}
