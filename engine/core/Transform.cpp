/*
 * Builds the world placement of each transform from its local position, z rotation and scale, and
 * keeps the parent and child links it depends on. Local setters store a value and mark the subtree
 * dirty; readers rebuild the cached matrix on demand, going up through the parents first. World
 * setters convert into the parent's space, so the local fields remain the single source of truth.
 * A transform with a parent stands in that parent's child list, while SetParent puts one without a
 * parent into a scene's root list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Both directions of the links are cut, so neither the parent's list nor a surviving child keeps a
// pointer to this transform.
Transform::~Transform() {
    if (_parent) DetachFromParent();
    for (Transform* child : _children) child->_parent = nullptr;
}

// Walks the whole subtree even when it is already dirty, because the version has to move on each
// change, read or not.
void Transform::MarkWorldDirty() {
    _worldDirty = true;
    ++_worldVersion;
    for (Transform* child : _children) child->MarkWorldDirty();
}

// Parent matrix times local matrix. With a parent at (10, 0), turned 90 degrees and scaled by 2, a
// child at local (1, 0) lands at (10, 2). Depth is only added, never scaled.
const Transform::Affine& Transform::World() const {
    if (!_worldDirty) return _world;
    const float rad = _localEulerZ * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine local{cs * _localScale.x, -sn * _localScale.y, sn * _localScale.x, cs * _localScale.y,
                 _localPosition.x, _localPosition.y, _localPosition.z};
    if (_parent) {
        const Affine& p = _parent->World();
        _world = {p.a * local.a + p.b * local.c, p.a * local.b + p.b * local.d,
                  p.c * local.a + p.d * local.c, p.c * local.b + p.d * local.d,
                  p.a * local.tx + p.b * local.ty + p.tx, p.c * local.tx + p.d * local.ty + p.ty,
                  p.tz + local.tz};
    } else {
        _world = local;
    }
    _worldDirty = false;
    return _world;
}

void Transform::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkWorldDirty();
}
void Transform::SetLocalEulerZ(float degrees) {
    _localEulerZ = degrees;
    MarkWorldDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkWorldDirty();
}

Vec3 Transform::position() const {
    if (!_parent) return _localPosition;  // what World() would place, without its rotation
    const Affine& w = World();
    return {w.tx, w.ty, w.tz};
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    const Affine& w = World();
    return {w.a * p.x + w.b * p.y + w.tx, w.c * p.x + w.d * p.y + w.ty, w.tz + p.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    const Affine& w = World();
    const float det = w.a * w.d - w.b * w.c;
    // A zero scale on x or y flattens the space and leaves no inverse; the local origin stands in
    // for the division by zero.
    if (det == 0) return {0, 0, p.z - w.tz};
    const float x = p.x - w.tx, y = p.y - w.ty;
    return {(w.d * x - w.b * y) / det, (-w.c * x + w.a * y) / det, p.z - w.tz};
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

float Transform::eulerZ() const { return _parent ? _parent->eulerZ() + _localEulerZ : _localEulerZ; }
void Transform::SetEulerZ(float degrees) { SetLocalEulerZ(_parent ? degrees - _parent->eulerZ() : degrees); }

void Transform::SetPositionAndEulerZ(Vec3 p, float degrees) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    _localEulerZ = _parent ? degrees - _parent->eulerZ() : degrees;
    // One call for both fields, so the version moves by one instead of two.
    MarkWorldDirty();
}

// Multiplies scales axis by axis and ignores rotation, so it is inexact under a turned child of an
// unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    if (!_parent) return _localScale;
    Vec3 p = _parent->lossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A cycle would make MarkWorldDirty recurse without end and root() loop forever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        LogWarning("cannot make ", name(), " a child of its own descendant ", parent->name());
        return;
    }
    // World values are computed through _parent, so they must be read before the links change.
    const Vec3 worldPos = position();
    const float worldRot = eulerZ();
    const Vec3 worldScale = lossyScale();
    GameObject* go = gameObject();
    Scene* scene = go->scene();
    if (_parent) DetachFromParent();
    else if (go->_scene) go->_scene->RemoveRoot(go);
    _parent = parent;
    ++GameObject::_hierarchyVersion;
    if (parent) parent->_children.push_back(this);
    else (scene ? scene : SceneManager::GetActiveScene())->AddRoot(go);
    if (worldPositionStays) {
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives local 3; a parent scale of 0 gives 0.
        _localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
        _localEulerZ = parent ? worldRot - parent->eulerZ() : worldRot;
        _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    }
    MarkWorldDirty();
    go->UpdateActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        LogError("child index ", index, " out of range on ", name(), " (", childCount(), " children)");
        throw std::out_of_range("Transform::GetChild");
    }
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& s = _parent->_children;
        return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    if (Scene* scene = gameObject()->_scene) {
        auto& r = scene->_roots;
        return static_cast<int>(std::find(r.begin(), r.end(), gameObject()) - r.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: with four children, three remain here, so index 9 becomes 3 and
    // appends.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child;
        // Siblings may share a name, so a failed search below one match goes on to the next.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

}  // namespace engine
