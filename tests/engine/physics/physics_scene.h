#pragma once
// Small scenes for the physics tests: a floor, balls, and a behaviour that counts its contacts.
// One frame of 0.02 s is exactly one physics step.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace physics_test {

using namespace engine;

struct ContactLog : MonoBehaviour {
    int enters = 0, stays = 0, exits = 0;
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    GameObject* lastObject = nullptr;
    Collider2D* lastCollider = nullptr;
    Collider2D* lastOwnCollider = nullptr;
    Rigidbody2D* lastRigidbody = nullptr;
    int lastContactCount = -1;
    ContactPoint2D lastContact;

    void OnCollisionEnter2D(Collision2D& c) override { ++enters; Remember(c); }
    void OnCollisionStay2D(Collision2D& c) override { ++stays; Remember(c); }
    void OnCollisionExit2D(Collision2D& c) override { ++exits; Remember(c); }
    void OnTriggerEnter2D(Collider2D* other) override { ++triggerEnters; lastCollider = other; }
    void OnTriggerStay2D(Collider2D* other) override { ++triggerStays; lastCollider = other; }
    void OnTriggerExit2D(Collider2D* other) override { ++triggerExits; lastCollider = other; }

    void Remember(Collision2D& c) {
        lastObject = c.gameObject();
        lastCollider = c.collider();
        lastOwnCollider = c.otherCollider();
        lastRigidbody = c.rigidbody();
        lastContactCount = c.contactCount();
        if (c.contactCount() > 0) lastContact = c.GetContact(0);
    }
};

// A static floor whose top is at y = 0.
inline GameObject* MakeFloor(float width = 20) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f});
    floor->AddComponent<BoxCollider2D>()->SetSize({width, 1});
    return floor;
}

// A dynamic ball with its circle on its own object.
inline GameObject* MakeBall(const char* name, Vec2 at, float radius = 0.5f) {
    GameObject* ball = GameObject::Create(name);
    ball->transform()->SetPosition(at);
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return ball;
}

// A ball laid out like the game's: the body on the root, the circle on a scaled child "picture".
inline GameObject* MakePictureBall(const char* name, Vec2 at, float pictureScale) {
    GameObject* ball = GameObject::Create(name);
    ball->transform()->SetPosition(at);
    ball->AddComponent<Rigidbody2D>();
    GameObject* picture = GameObject::Create("picture", ball->transform());
    picture->transform()->SetLocalScale({pictureScale, pictureScale, 1});
    picture->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    return ball;
}

class PhysicsTest : public EngineFixture {
protected:
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Frame(0.02);
    }
};

}  // namespace physics_test
