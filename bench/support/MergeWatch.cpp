/*
 * Measures, frame by frame, how merges disturb the balls lying around them. Observe reads the box,
 * lists the balls on the field, opens a watch for a new pair, samples the open watches and closes
 * those whose settle time is over. Begin records where the resting balls lay, Track follows them
 * against that record, and Close folds a watch into the running figures. Watches hold plain
 * pointers to balls, so Track looks a pointer up in the current frame's list before following it.
 */
#include "support/MergeWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/Ball.h"
#include "game/play/ItemSpawner.h"

namespace {

// A ball slower than this is resting (the bot's measure); one this close to the pair touches it.
constexpr float kRestingSpeed = 0.3f;
constexpr float kTouching = 0.05f;

engine::Vec2 At(const Ball* ball) { return ball->transform()->position().xy(); }

// World radius of the circle on the ball's picture, scaled by the larger axis: 0.5 at scale 1.2 is
// 0.6. Zero if the picture or its collider is missing.
float Radius(const Ball* ball) {
    const engine::Transform* picture = ball->Picture();
    const auto* circle = picture ? picture->gameObject()->GetComponent<engine::CircleCollider2D>() : nullptr;
    if (!circle) return 0.f;
    const engine::Vec3 s = picture->lossyScale();
    return circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

const engine::Rigidbody2D* Body(const Ball* ball) {
    return ball->collisionHandler ? ball->collisionHandler->myBody : nullptr;
}

// Needs a ball with a Record, as FieldBalls returns. Speeds are compared squared, so the limit is
// 0.09 and no root is taken.
bool Resting(const Ball* ball) {
    const engine::Rigidbody2D* body = Body(ball);
    if (!body || body->isKinematic() || body->gravityScale() == 0 || !body->simulated() || ball->Record()->IsMatched())
        return false;
    const engine::Vec2 v = body->velocity();
    return v.x * v.x + v.y * v.y < kRestingSpeed * kRestingSpeed;
}

// Every bound, active ball under the spawner's parent but the held one.
std::vector<const Ball*> FieldBalls() {
    std::vector<const Ball*> balls;
    const ItemSpawner* spawner = ItemSpawner::Instance();
    if (!spawner || !spawner->parent) return balls;
    const engine::GameObject* held = spawner->newBall.Get();
    for (engine::Transform* child : spawner->parent->children()) {
        const Ball* ball = child->gameObject()->GetComponent<Ball>();
        if (!ball || !child->gameObject()->activeInHierarchy() || !ball->Record()) continue;
        // The held ball until it is let go; the spawner keeps naming it until the next one comes.
        const engine::Rigidbody2D* body = Body(ball);
        if (child->gameObject() == held && body && body->gravityScale() == 0 && !ball->Record()->IsMatched()) continue;
        balls.push_back(ball);
    }
    return balls;
}

bool Contains(const std::vector<const Ball*>& balls, const Ball* ball) {
    return std::find(balls.begin(), balls.end(), ball) != balls.end();
}

}  // namespace

void MergeWatch::Observe(double time) {
    // The box as the physics has it (the screen fit scales it once the scene has started).
    const engine::GameObject* frames = engine::GameObject::Find("Frames");
    if (!frames) return;
    _box = {INFINITY, -INFINITY};
    for (const engine::BoxCollider2D* box : frames->GetComponents<engine::BoxCollider2D>()) {
        const engine::Rect b = box->bounds();
        // A box taller than wide is a wall, and its inner face gives the half width: a wall from 4
        // to 5 gives 4, and so does one from -5 to -4.
        if (b.height > b.width) _box.x = std::min(_box.x, b.x > 0 ? b.x : -(b.x + b.width));
        else _box.y = std::max(_box.y, b.y + b.height);
    }
    const std::vector<const Ball*> balls = FieldBalls();
    // A holder can stay matched over many frames but has one watch at a time, which also covers
    // its settle time.
    for (const Ball* ball : balls)
        if (ball->matchedBall() && std::none_of(_watches.begin(), _watches.end(), [&](const Watch& w) { return w.holder == ball; }))
            Begin(ball, balls);
    for (Watch& watch : _watches) Track(watch, balls, time);
    std::erase_if(_watches, [&](Watch& w) {
        if (!w.ended || time < w.endTime + SETTLE_SECONDS) return false;
        Close(w);
        return true;
    });
}

// A watch whose pair is still moving is dropped uncounted.
void MergeWatch::Flush() {
    for (Watch& watch : _watches)
        if (watch.ended) Close(watch);
    _watches.clear();
}

void MergeWatch::Begin(const Ball* holder, const std::vector<const Ball*>& balls) {
    Watch watch{holder, holder->matchedBall(), {}, {}, {}};
    for (const Ball* ball : balls) {
        if (ball == watch.holder || ball == watch.partner || !Resting(ball)) continue;
        Seen seen{At(ball), Radius(ball)};
        bool touching = false;
        for (const Ball* member : {watch.holder, watch.partner}) {
            // Gap between the rims: centres 1 apart with radii 0.5 and 0.4 leave 0.1, too far to
            // touch but near, being under the ball's diameter.
            const float gap = engine::Vec2::Distance(seen.start, At(member)) - seen.radius - Radius(member);
            touching = touching || gap < kTouching;
            seen.near = seen.near || gap < 2 * seen.radius;
        }
        seen.near = seen.near && WallDistance(seen.start) >= WALL_CLEARANCE * seen.radius;
        watch.resting[ball] = seen;
        if (touching) watch.neighbours[ball] = seen;
    }
    _watches.push_back(std::move(watch));
}

void MergeWatch::Track(Watch& watch, const std::vector<const Ball*>& balls, double time) {
    // Contains comes first, as a holder that left the list may no longer exist.
    if (!watch.ended && (!Contains(balls, watch.holder) || !watch.holder->matchedBall())) {
        watch.ended = true;
        watch.endTime = time;
        const engine::Rigidbody2D* body = Contains(balls, watch.holder) ? Body(watch.holder) : nullptr;
        watch.measured = body && body->simulated();
        if (watch.measured) watch.centre = At(watch.holder);
    }
    // A ball that left the field or joined a merge of its own is no longer this merge's.
    for (auto* seen : {&watch.resting, &watch.neighbours})
        std::erase_if(*seen, [&](const auto& entry) {
            return !Contains(balls, entry.first) || entry.first->Record()->IsMatched();
        });
    for (const auto& [ball, seen] : watch.resting) {
        // Uses the radius from the start: a centre 0.4 from the wall with radius 0.5 gives 0.8.
        const float clearance = WallDistance(At(ball)) / seen.radius;
        watch.clearance = std::min(watch.clearance, clearance);
        if (seen.near) watch.pressed = std::min(watch.pressed, clearance);
    }
    // Offsets are kept per frame because the push direction depends on the merged ball's centre,
    // which is known only once the merge has ended.
    for (const auto& [ball, seen] : watch.neighbours) watch.moves.push_back({ball, At(ball) - seen.start});
}

void MergeWatch::Close(Watch& watch) {
    for (const auto& [ball, moved] : watch.moves) {
        const auto seen = watch.neighbours.find(ball);
        // A neighbour that Track dropped loses its earlier moves as well.
        if (seen == watch.neighbours.end()) continue;
        const float radius = seen->second.radius;
        watch.move = std::max(watch.move, moved.Length() / radius);
        engine::Vec2 away = seen->second.start - watch.centre;
        // A neighbour that started right on the centre has no direction: away stays zero, and so
        // does its push.
        if (away.Length() > 0) away = away / away.Length();
        // Only the part of the move along the line away from the centre counts: moved (0.3, 0.4)
        // with away (1, 0) and radius 0.5 gives a push of 0.6 against a move of 1.
        watch.push = std::max(watch.push, (moved.x * away.x + moved.y * away.y) / radius);
    }
    ++_figures.merges;
    // With no resting ball the clearance is still infinite, which changes neither the minimum nor
    // the count.
    _figures.worstClearance = std::min(_figures.worstClearance, watch.clearance);
    if (watch.clearance < WALL_CLEARANCE) ++_figures.intoBox;
    _figures.worstPressed = std::min(_figures.worstPressed, watch.pressed);
    if (watch.pressed < WALL_CLEARANCE) ++_figures.pressed;
    if (!watch.measured) return;
    ++_figures.measured;
    _figures.worstMove = std::max(_figures.worstMove, watch.move);
    _figures.worstPush = std::max(_figures.worstPush, watch.push);
    if (watch.push > NEIGHBOUR_MOVE) ++_figures.movedFar;
}

// Relies on the walls lying evenly about x = 0. With half width 4 and floor 0, (-3.6, 0.5) gives
// 0.4; a centre beyond a wall or under the floor gives a negative distance.
float MergeWatch::WallDistance(engine::Vec2 p) const { return std::min(_box.x - std::fabs(p.x), p.y - _box.y); }
