#pragma once
// Collider2D: a shape of 2D physics on an object. It becomes part of the nearest Rigidbody2D on
// its object or above it, placed where the collider's transform sits relative to that body and
// scaled by its world scale; a collider with no body above it is static. Moving, scaling or
// re-parenting the collider's object, or changing its size or offset, reshapes it before the next
// step. A trigger overlaps without pushing and reports OnTrigger… instead of OnCollision….
// Contact callbacks go to the MonoBehaviours on the collider's object and on its body's object.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class GameObject;
class Rigidbody2D;

class Collider2D : public MonoBehaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // The layers (a mask, bit n for layer n) whose colliders this collider reports contacts with
    // to its behaviours: enter, stay and exit, trigger or not. All by default. A contact outside
    // them still collides, and the other side still hears it if its own mask allows.
    int callbackLayers() const { return _callbackLayers; }
    void SetCallbackLayers(int layers) { _callbackLayers = layers; }
    // Where the shape sits in the collider's own space.
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    PhysicsMaterial2D sharedMaterial() const { return _material; }
    void SetSharedMaterial(PhysicsMaterial2D material);

    Rigidbody2D* attachedRigidbody() const { return _rigidbody; }
    // The world box around the shape; empty at the transform while the collider is out of the world.
    Rect bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape in its body's frame, as the subclasses describe it.
    struct Shape {
        bool circle = true;
        Vec2 center;
        float radius = 0;  // circles
        Vec2 halfSize;     // boxes
        float angle = 0;   // boxes, radians
    };
    // `center` and `angle` place the collider's origin (offset applied) in the body's frame;
    // `scale` is the absolute world scale of the collider's transform.
    virtual Shape ComputeShape(Vec2 center, float angle, Vec2 scale) const = 0;
    // Subclasses call this when their size changes.
    void Reshape();

private:
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    // Which behaviours hear this collider's contacts, checked again once per dispatch: read
    // anew when the body moved to another object or a component came or went on either object.
    struct Receivers {
        std::vector<Ref<MonoBehaviour>> behaviours;
        unsigned callbacks = 0;
        uint64_t checkedPass = 0;
        const GameObject* own = nullptr;
        const GameObject* body = nullptr;
        uint64_t ownStamp = 0, bodyStamp = 0;
        bool read = false;
    };
    const Receivers& ContactReceivers(uint64_t pass) {
        return _receivers.checkedPass == pass ? _receivers : ReadReceivers(pass);
    }
    const Receivers& ReadReceivers(uint64_t pass);

    Rigidbody2D* FindRigidbody(const Rigidbody2D* excluded) const;
    void Attach(const Rigidbody2D* excluded = nullptr);
    void Detach();
    void Reattach(const Rigidbody2D* excluded = nullptr);
    Shape ShapeInBodyFrame() const;
    void WriteShape(const Shape& shape);
    bool NeedsReattach() const;
    void SyncPlacement();

    bool _isTrigger = false;
    int _callbackLayers = -1;
    Vec2 _offset;
    PhysicsMaterial2D _material;
    bool _live = false;  // between OnEnable and OnDisable

    Rigidbody2D* _rigidbody = nullptr;
    b2Body* _body = nullptr;  // the rigidbody's, or a static one of our own
    b2Fixture* _fixture = nullptr;
    Transform* _transform = nullptr;  // ours, kept at hand for the per-step sync
    Shape _shape;
    int _registryIndex = -1;
    uint32_t _syncedVersion = 0;
    Receivers _receivers;
};

}  // namespace engine
