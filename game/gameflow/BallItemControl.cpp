#include "game/gameflow/BallItemControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "game/balls/Ball.h"
#include "game/gameflow/ItemRoot.h"

namespace {
constexpr float kSavedGravityScale = 2.f;
constexpr float kSettledGravityScale = 1.7f;
}  // namespace

void BallItemControl::Awake() { instance = this; }

void BallItemControl::WriteField() {
    ballItems.clear();
    ItemRoot root;
    // The last child is the held ball; it is stored apart as "NewBall".
    const int saved = transform()->childCount() - 1;
    for (int n = 0; n < saved; ++n) {
        Ball* ball = transform()->GetChild(n)->gameObject()->GetComponent<Ball>();
        if (!ball || !ball->Data() || ball->ReachesTarget()) continue;
        ballItems.emplace_back(ball);
        const engine::Vec3 p = ball->transform()->position();
        root.itemPos.push_back({static_cast<int32_t>(ball->Data()->Criteria()), ball->IsHbBall(), p.x, p.y, p.z});
    }
    engine::Prefs::SetString("ItemRoot", root.ToJson());
}

void BallItemControl::SetValueJson() {
    WriteField();
    for (const engine::Ref<Ball>& ref : ballItems) {
        Ball* ball = ref.Get();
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
        if (!ball) continue;
        ball->collisionHandler->isCollistion = false;
        engine::Rigidbody2D* body = ball->collisionHandler->myBody;
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(kSettledGravityScale);
    }
}
