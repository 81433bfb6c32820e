#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {
// A disc is drawn as a polygon whose edges touch it: fewer pixels to blend than its square.
constexpr int kDiscSides = 8;

// The polygon's corners around a disc of radius 1, turned half a side so that no corner lies on an
// axis, and how far the corners reach along x or y at most (the polygon must stay in the bitmap).
struct DiscPolygon {
    std::array<Vec2, kDiscSides> corners;
    float reach = 0;
};
const DiscPolygon& Disc() {
    static const DiscPolygon polygon = [] {
        DiscPolygon p;
        const float step = 2 * Mathf::PI / kDiscSides, toCorner = 1 / std::cos(step / 2);
        for (int i = 0; i < kDiscSides; ++i) {
            const float angle = step * (i + 0.5f);
            const Vec2 c{std::cos(angle) * toCorner, std::sin(angle) * toCorner};
            p.corners[static_cast<size_t>(i)] = c;
            p.reach = std::max({p.reach, std::fabs(c.x), std::fabs(c.y)});
        }
        return p;
    }();
    return polygon;
}
}  // namespace

void SpriteRenderer::Render(RenderContext& context) {
    if (!sprite || color.a <= 0) return;
    const Vec2 size = sprite->worldSize();
    const Transform* placement = transform();
    const Vec3 origin = keepLevel ? placement->position() : Vec3{};
    const Vec3 scale = keepLevel ? placement->lossyScale() : Vec3{};
    GeometryBatch& batch = context.batch();
    const int base = batch.Begin(sprite->TextureFor(context.graphics()));
    // A point of the bitmap (u, v from its top-left, 0..1) at its place in the world.
    auto push = [&](float u, float v) {
        const Vec3 local{(u - sprite->pivot.x) * size.x, (1 - v - sprite->pivot.y) * size.y, 0};
        const Vec3 world = keepLevel ? origin + Vec3{local.x * scale.x, local.y * scale.y, 0} : placement->TransformPoint(local);
        batch.PushVertex({context.ToPixels(world), color, {flipX ? 1 - u : u, v}});
    };

    const DiscPolygon& disc = Disc();
    const float radiusU = sprite->discRadius / sprite->bitmap.width, radiusV = sprite->discRadius / sprite->bitmap.height;
    // A level picture is drawn as its rectangle, which outputs fill fastest; a turned disc as a
    // polygon around the disc, which leaves out the empty corners.
    if (!keepLevel && sprite->discRadius > 0 && disc.reach * std::max(radiusU, radiusV) <= 0.5f) {
        push(0.5f, 0.5f);
        // Corners moved outward onto whole texels: SDL's software renderer maps a triangle's texture
        // from whole texel positions of its corners, and a corner off the grid bends the picture.
        const float w = static_cast<float>(sprite->bitmap.width), h = static_cast<float>(sprite->bitmap.height);
        auto outward = [](float texel, float direction) { return direction > 0 ? std::ceil(texel) : std::floor(texel); };
        for (const Vec2& c : disc.corners)
            push(outward((0.5f + c.x * radiusU) * w, c.x) / w, outward((0.5f - c.y * radiusV) * h, -c.y) / h);
        for (int i = 0; i < kDiscSides; ++i) batch.PushTriangle(base, base + 1 + i, base + 1 + (i + 1) % kDiscSides);
        return;
    }
    push(0, 0);
    push(1, 0);
    push(1, 1);
    push(0, 1);
    batch.PushQuad(base, base + 1, base + 2, base + 3);
}

}  // namespace engine
