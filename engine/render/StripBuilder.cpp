/*
 * Drops points that nearly coincide, then pushes two vertices per remaining point, one on each
 * side of the path, and joins each pair to the previous pair with a quad. Neighbouring quads share
 * their corner vertices, so the ribbon has no gaps at bends.
 */
#include "engine/render/StripBuilder.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kMinSegment = 0.01f;
constexpr float kMiterLimit = 2.f;

Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vec2{};
}
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
}  // namespace

void StripBuilder::Build(GeometryBatch& batch, const std::vector<Point>& points) {
    std::vector<const Point*> kept;
    kept.reserve(points.size());
    // Distance is measured from the last kept point, so many tiny steps still add up to a new one.
    for (const Point& p : points)
        if (kept.empty() || Vec2::Distance(kept.back()->position, p.position) >= kMinSegment) kept.push_back(&p);
    const size_t n = kept.size();
    if (n < 2) return;

    const int base = batch.Begin(0);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = kept[i]->position;
        // At the first point this is the zero vector, as `out` is at the last, so the tangent
        // there follows the single segment.
        const Vec2 in = Normalized(p - kept[i == 0 ? 0 : i - 1]->position);
        const Vec2 out = Normalized(kept[i + 1 == n ? i : i + 1]->position - p);
        Vec2 tangent = Normalized(in + out);
        if (tangent == Vec2{}) tangent = i == 0 ? out : in;  // an end, or a full reversal
        const Vec2 normal = Perpendicular(tangent);
        // The offset that keeps both neighbouring edges at the full half-width.
        const Vec2 edgeNormal = Perpendicular(i == 0 ? out : in);
        // For a right-angle turn the dot product is about 0.707 and the miter 1.414; beyond a
        // 120-degree turn it stays at 2.
        const float miter = 1.f / std::max(Dot(normal, edgeNormal), 1.f / kMiterLimit);
        const Vec2 offset = normal * (kept[i]->width * 0.5f * miter);
        batch.PushVertex({p + offset, kept[i]->color, {}});
        batch.PushVertex({p - offset, kept[i]->color, {}});
        if (i > 0) {
            const int a = base + static_cast<int>(2 * (i - 1));
            batch.PushQuad(a, a + 2, a + 3, a + 1);
        }
    }
}

}  // namespace engine
