/*
 * Reads the camera's position and scale once at construction, so every renderer using this context
 * shares one unchanging mapping.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

RenderContext::RenderContext(GeometryBatch& batch, const Camera& camera)
    : _batch(batch),
      _eye(camera.transform()->position().xy()),
      _center(batch.graphics().width() * 0.5f, batch.graphics().height() * 0.5f),
      _pixelsPerUnit(camera.PixelsPerUnit(batch.graphics().height())) {}

}  // namespace engine
