/*
 * Stores a list of points and, when drawn, turns them into pixel positions with a width and colour
 * each, which StripBuilder makes into triangles in the frame's batch.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StripBuilder.h"

namespace engine {

// Shrinking drops points from the end and growing keeps the present ones; a negative count empties
// the line.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(count, 0))); }

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogWarning("line of ", name(), ": no position ", index);
        return {};
    }
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        LogWarning("line of ", name(), ": no position ", index, " to set");
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::Render(RenderContext& context) {
    if (_positions.size() < 2) return;
    // The copy keeps the stored points local, so the transform is applied afresh on each draw and
    // never accumulates.
    std::vector<Vec3> world(_positions);
    if (!useWorldSpace)
        for (Vec3& p : world) p = transform()->TransformPoint(p);
    float total = 0;
    for (size_t i = 1; i < world.size(); ++i) total += Vec3::Distance(world[i - 1], world[i]);

    std::vector<StripBuilder::Point> strip;
    strip.reserve(world.size());
    float travelled = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        if (i > 0) travelled += Vec3::Distance(world[i - 1], world[i]);
        // Points 1 and then 3 units apart get t = 0, 0.25 and 1. When all points coincide the
        // total is 0, and the start values are used instead of dividing by it.
        const float t = total > 0 ? travelled / total : 0;
        strip.push_back({context.ToPixels(world[i]), Mathf::Lerp(startWidth, endWidth, t) * context.pixelsPerUnit(),
                         Color::Lerp(startColor, endColor, t)});
    }
    StripBuilder::Build(context.batch(), strip);
}

}  // namespace engine
