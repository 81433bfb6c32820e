/*
 * Reads the balls, the over-line and the lock ball out of the running game and turns them into
 * JSON. Each exported function finds its objects afresh through the spawner it is given or a
 * singleton, and returns null when one of them is missing, so the calls may come in any order.
 * Held and field balls go through one shared builder, which keeps their entries alike apart from
 * the marker.
 */
#include "app/BallDump.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/play/Ball.h"
#include "game/play/BallMatchableData.h"
#include "game/play/CollisionHandlerNumeric.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/ItemSpawner.h"

using engine::Json;

namespace {

// The value is unsigned 32-bit at most, so widening it to int64_t keeps large ones from turning
// negative.
Json Criteria(const Ball* ball) {
    return ball && ball->Record() ? Json(static_cast<int64_t>(ball->Record()->Criteria())) : Json();
}

// Dereferences `ball` unchecked, so callers must test it first; only a missing record is
// tolerated, giving a null criteria.
Json BallJson(const Ball* ball, bool withMarker) {
    Json entry = Json::Object();
    entry.Set("criteria", Criteria(ball));
    const engine::Vec3 p = ball->transform()->position();
    entry.Set("x", p.x);
    entry.Set("y", p.y);
    entry.Set("radius", ball->Radius());
    entry.Set("resting", ball->IsResting());
    if (withMarker) {
        const char* marker = ball->IsColorBall() ? "color" : ball->Is10tBall() ? "t10" : ball->IsHbBall() ? "hb" : "none";
        entry.Set("marker", marker);
    }
    return entry;
}

}  // namespace

Json HeldBallJson(ItemSpawner* spawner) {
    GameManager* gm = GameManager::Instance();
    if (!spawner || !gm || !spawner->newBall) return Json();
    Ball* ball = spawner->newBall->GetComponent<Ball>();
    // Between a spawn and its release the aim line may show and the ball hangs with physics off.
    const bool hanging = ball && ball->collisionHandler && ball->collisionHandler->myBody &&
                         (ball->collisionHandler->myBody->isKinematic() || ball->collisionHandler->myBody->gravityScale() == 0);
    if (!hanging || !gm->lineCanShow) return Json();
    return BallJson(ball, false);
}

Json FieldBallsJson(ItemSpawner* spawner) {
    if (!spawner || !spawner->parent) return Json();
    Json balls = Json::Array();
    // The held ball is not filtered out: while it is an active child of this parent it is listed
    // here as well.
    for (engine::Transform* child : spawner->parent->children())
        if (Ball* ball = child->gameObject()->GetComponent<Ball>(); ball && child->gameObject()->activeInHierarchy())
            balls.Push(BallJson(ball, true));
    return balls;
}

Json OverLineJson() {
    const GameFieldManager* field = GameFieldManager::Instance();
    if (!field || !field->overLine) return Json();
    Json line = Json::Object();
    line.Set("y", field->overLine->transform()->position().y);
    line.Set("armed", field->OverLineArmed());
    return line;
}

Json LockBallJson(ItemSpawner*) {
    GameFieldManager* field = GameFieldManager::Instance();
    return field && field->ballLock() ? Criteria(field->ballLock()) : Json();
}
