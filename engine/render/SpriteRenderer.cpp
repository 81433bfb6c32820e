#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void SpriteRenderer::Render(RenderContext& context) {
    if (!sprite || color.a <= 0) return;
    const Vec2 size = sprite->worldSize();
    const float left = -sprite->pivot.x * size.x, right = left + size.x;
    const float bottom = -sprite->pivot.y * size.y, top = bottom + size.y;
    const float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0;
    const Transform* placement = transform();
    GeometryBatch& batch = context.batch();
    const int base = batch.Begin(sprite->TextureFor(context.graphics()));
    auto corner = [&](float x, float y, float u, float v) {
        batch.PushVertex({context.ToPixels(placement->TransformPoint({x, y, 0})), color, {u, v}});
    };
    corner(left, top, u0, 0);
    corner(right, top, u1, 0);
    corner(right, bottom, u1, 1);
    corner(left, bottom, u0, 1);
    batch.PushQuad(base, base + 1, base + 2, base + 3);
}

}  // namespace engine
