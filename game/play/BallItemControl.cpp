#include "game/play/BallItemControl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "game/play/Ball.h"
#include "game/play/BallMatchableData.h"
#include "game/play/CollisionHandlerNumeric.h"
#include "game/play/GameManager.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"

namespace {
constexpr float kSavedGravityScale = 2.f;
constexpr float kSettledGravityScale = 1.7f;
}  // namespace

void BallItemControl::Awake() { instance = this; }

void BallItemControl::OnEnable() { _quitToken = engine::Application::quitting().Subscribe([this] { SaveOnQuit(); }); }

void BallItemControl::OnDisable() { engine::Application::quitting().Unsubscribe(_quitToken); }

void BallItemControl::SaveOnQuit() {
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
        if (!IsSettled(ball)) continue;
        ball->SwitchPhysics(true);
        engine::Rigidbody2D* body = ball->collisionHandler->myBody;
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(kSavedGravityScale);
        body->SetVelocity({0, 0});
        ball->canMatch = true;
    }
}

namespace {
// A laid-back red-envelope ball takes its own number's size, not the envelope's, and settles
// anew: a ball of its number that lay within this much of touching it may end up against it.
constexpr float kTouchSlack = 0.25f;
}  // namespace

void BallItemControl::LayBack(const ItemRoot& field) {
    ItemSpawner* spawner = ItemSpawner::Instance();
    struct Laid {
        Ball* ball;
        int32_t criteria;
        bool hb;
        float x, y, radius;  // as the ball lay when it was saved
    };
    std::vector<Laid> laid;
    for (const Items& item : field.itemPos) {
        Ball* ball = spawner->SpawnOldItem(static_cast<uint32_t>(item.criteria), {item.posx, item.posy, item.posz}, item.isHbBall);
        if (!ball) continue;
        // A red envelope ball was drawn, and touched its neighbours, at the envelope's size.
        const engine::Transform* picture = ball->Picture();
        const float scale = picture ? picture->localScale().x : 0.f;
        const float radius = item.isHbBall && scale > 0 ? ball->Radius() * ItemSpawner::RED_ENVELOPE_SCALE / scale : ball->Radius();
        laid.push_back({ball, item.criteria, item.isHbBall, item.posx, item.posy, radius});
    }
    for (size_t a = 0; a < laid.size(); ++a)
        for (size_t b = a + 1; b < laid.size(); ++b) {
            const Laid &p = laid[a], &q = laid[b];
            const float reach = p.radius + q.radius + kTouchSlack;
            const float dx = p.x - q.x, dy = p.y - q.y;
            if (p.criteria != q.criteria || !(p.hb || q.hb) || dx * dx + dy * dy > reach * reach) continue;
            p.ball->KeepApartFrom(q.ball);
            q.ball->KeepApartFrom(p.ball);
            _keptApart.emplace_back(p.ball);
            _keptApart.emplace_back(q.ball);  // a ball may be listed twice; ending it twice is harmless
        }
}

void BallItemControl::PlayMovesOn() {
    for (const engine::Ref<Ball>& ref : _keptApart)
        if (Ball* ball = ref.Get()) ball->KeepApartFrom(nullptr);
    _keptApart.clear();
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
