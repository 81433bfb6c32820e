/*
 * Vertices and indices pile up until the texture changes or Flush is called, so the owner must
 * flush once more after the last push.
 */
#include "engine/render/GeometryBatch.h"

namespace engine {

int GeometryBatch::Begin(TextureId texture) {
    if (texture != _texture) {
        Flush();
        _texture = texture;
    }
    return static_cast<int>(_vertices.size());
}

void GeometryBatch::Flush() {
    if (!_indices.empty())
        _graphics->DrawGeometry(_texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                                static_cast<int>(_indices.size()));
    // Both lists empty together, because indices count from the run's first vertex.
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine
