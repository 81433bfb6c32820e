#pragma once
// PhysicsWorld: the engine's side of the Box2D world, used only by engine/physics. It owns the
// world, the list of bodies and colliders to sync, and the contact tracker, runs the physics step
// of the frame loop, and tears the world down when nothing uses it any more.
#include <box2d/box2d.h>

#include <cstdint>

namespace engine {

class Collider2D;
class ContactTracker;
class Rigidbody2D;

class PhysicsWorld {
public:
    // The world, made (and the frame loop's step hook installed) on first use.
    static b2World& Get();
    static b2World* Existing();
    static ContactTracker& contacts();

    static void AddBody(Rigidbody2D* body);
    static void RemoveBody(Rigidbody2D* body);
    static void AddCollider(Collider2D* collider);
    static void RemoveCollider(Collider2D* collider);
    // The body moves towards its MovePosition target in the next step.
    static void AddMover(Rigidbody2D* body);

    // Wrap every change that can end contacts outside the step: when the outermost change is
    // done, the exits it caused are reported (or left to a report already running).
    class Change {
    public:
        Change();
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
    };

    // One fixed step: sync transforms to bodies, step, write back, report contacts.
    static void Step(float seconds);

    static bool LayersCollide(int layerA, int layerB);
    static void SetLayersCollide(int layerA, int layerB, bool collide);
    static void RefilterAll();
};

}  // namespace engine
