#pragma once
// RenderContext: what a world renderer draws with during one frame: the batch to the output and the
// camera's mapping from world units to output pixels (origin top-left, y down).
#include "engine/core/Math.h"
#include "engine/render/GeometryBatch.h"

namespace engine {

class Camera;

class RenderContext {
public:
    RenderContext(GeometryBatch& batch, const Camera& camera);

    GeometryBatch& batch() const { return _batch; }
    IGraphics& graphics() const { return _batch.graphics(); }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Vec2 ToPixels(Vec3 world) const {
        return {_center.x + (world.x - _eye.x) * _pixelsPerUnit, _center.y - (world.y - _eye.y) * _pixelsPerUnit};
    }

private:
    GeometryBatch& _batch;
    Vec2 _eye;
    Vec2 _center;
    float _pixelsPerUnit;
};

}  // namespace engine
