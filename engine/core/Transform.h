#pragma once
// Transform: placement of a GameObject in its parent's space, and the ordered list of its
// children. Rotation is the Euler angle about z in degrees. World values are cached and
// recomputed on demand after a change anywhere above.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Local placement.
    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    float localEulerZ() const { return _localEulerZ; }
    void SetLocalEulerZ(float degrees);
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);

    // World placement.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float eulerZ() const;
    void SetEulerZ(float degrees);
    // Both at once, as SetPosition then SetEulerZ would set them, in one change.
    void SetPositionAndEulerZ(Vec3 p, float degrees);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Hierarchy. SetParent keeps the world placement when worldPositionStays.
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(const std::string& childName) const;  // direct child by name, or a/b/c path
    bool IsChildOf(const Transform* ancestor) const;
    const std::vector<Transform*>& children() const { return _children; }
    Transform* root();

    // Changes each time the world placement of this transform changes (physics sync uses it).
    uint32_t worldVersion() const { return _worldVersion; }

private:
    friend class GameObject;
    friend class Lifecycle;
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    };
    const Affine& World() const;
    void MarkWorldDirty();
    void DetachFromParent();

    Vec3 _localPosition{};
    float _localEulerZ = 0;
    Vec3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Affine _world;
    mutable bool _worldDirty = true;
    uint32_t _worldVersion = 1;
};

}  // namespace engine
