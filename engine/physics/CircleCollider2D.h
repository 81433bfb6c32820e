#pragma once
// CircleCollider2D: a circle; its radius grows with the larger of the object's world x and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    Shape ComputeShape(Vec2 center, float angle, Vec2 scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
