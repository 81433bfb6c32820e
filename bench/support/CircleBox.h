#pragma once
// CircleBox: the physics benchmarks' box of N circles, built the same way for the engine and for
// Box2D alone so the two step the same bodies: a static floor (its top at y = 0) and two walls
// 8 apart, 40 high, and each circle a dynamic body of mass 1 whatever its radius (as the engine's
// bodies have), density 1, friction 0.4, the engine's default angular drag, never sleeping. An
// engine circle is a root with a Rigidbody2D and the bench's behaviour, its collider on a child
// whose scale gives the radius (set before the collider is made, as the ball template does).
#include <box2d/box2d.h>

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace CircleBox {

void EngineWalls();
void RawWalls(b2World& world);

template <class Behaviour>
engine::Rigidbody2D* EngineCircle(float x, float y, float radius, const std::string& childName) {
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition({x, y});
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    ball->AddComponent<Behaviour>();
    engine::GameObject* picture = engine::GameObject::Create(childName, ball->transform());
    const float scale = radius / 0.5f;
    picture->transform()->SetLocalScale({scale, scale, 1});
    picture->AddComponent<engine::CircleCollider2D>();  // radius 0.5 × scale
    return body;
}

b2Body* RawCircle(b2World& world, float x, float y, float radius);

// A sum over the positions that tells two runs apart: x weighted by (1 + i mod 7), plus y.
template <class Position>
double Checksum(size_t count, Position position) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const b2Vec2 p = position(i);
        sum += p.x * static_cast<double>(1 + i % 7) + p.y;
    }
    return sum;
}

}  // namespace CircleBox
