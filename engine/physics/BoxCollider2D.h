#pragma once
// BoxCollider2D: a rectangle of `size`, scaled by the object's world scale and turned with it.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);

protected:
    Shape ComputeShape(Vec2 center, float angle, Vec2 scale) const override;

private:
    Vec2 _size{1, 1};
};

}  // namespace engine
