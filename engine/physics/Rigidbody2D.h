#pragma once
// Rigidbody2D: puts its object under 2D physics. The colliders on the object and on its
// descendants (down to the next Rigidbody2D) are the body's shapes. Before each physics step a
// transform moved by other code teleports the body there; after the step the body's position and
// rotation are written back to the transform.
//
// The body takes part in the world while the component is enabled on an active object and
// `simulated` is on; otherwise it and its colliders are out of the world and their contacts end.
// The mass is set directly (default 1) and stays whatever the colliders' sizes are.
// Angles are in degrees, angular velocity in degrees per second, lengths in metres.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public MonoBehaviour {
public:
    // The smallest mass a body can have; a smaller mass (0 included) is raised to it.
    static constexpr float kMinimumMass = 0.0001f;

    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);  // false makes the body dynamic

    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    RigidbodySleepMode2D sleepMode() const { return _sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's placement. Setting it teleports the body; the transform follows after the step.
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body to `position` during the next step, as if it had the velocity to get there.
    void MovePosition(Vec2 position);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    b2Body* EnsureBody();
    void AdoptSubtreeColliders();
    void ApplyMass();
    void ApplyInWorld();
    void DestroyBody();
    void SyncFromTransform();
    void StartMove(float step);
    void FinishMove();
    void WriteToTransform();
    void PlaceTransform();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    RigidbodySleepMode2D _sleepMode = RigidbodySleepMode2D::StartAwake;
    float _gravityScale = 1.f;
    float _mass = 1.f;
    float _drag = 0.f;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _simulated = true;
    bool _live = false;  // between OnEnable and OnDisable
    Vec2 _velocity;      // held until the body exists
    float _angularVelocity = 0.f;

    b2Body* _body = nullptr;
    Transform* _transform = nullptr;  // ours, kept at hand for the per-step sync
    std::vector<Collider2D*> _colliders;
    int _registryIndex = -1;
    uint32_t _syncedVersion = 0;  // transform version the body last agreed with
    Vec2 _writtenPosition;
    float _writtenAngle = 0.f;  // radians
    bool _moving = false;
    Vec2 _moveTarget;
    Vec2 _velocityBeforeMove;
};

}  // namespace engine
