/*
 * Gives graphics their shared hit test and the last step of drawing. A subclass builds vertices in
 * local units, and DrawLocalMesh carries them through the Transform and the paint's output
 * mapping, then multiplies in tint and fade.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vec2 world) const { return rectTransform()->ContainsWorldPoint(world); }

void Graphic::DrawLocalMesh(const UiPaint& paint, TextureId texture, const std::vector<Vertex>& local,
                            const std::vector<int>& indices, const Vec2* snapPoint) const {
    if (local.empty()) return;
    const Color tint = _stateTint;
    const float alpha = paint.alpha;
    const Transform* t = transform();
    Vec2 snap{};
    if (snapPoint) {
        // The shift is measured in output pixels, after all scaling: a point landing at x 10.3
        // gives -0.3, and every vertex moves by that, so the mesh keeps its shape.
        const Vec2 at = paint.ToOutput(t->TransformPoint(Vec3(*snapPoint)));
        snap = {std::round(at.x) - at.x, std::round(at.y) - at.y};
    }
    std::vector<Vertex> out(local.size());
    for (size_t i = 0; i < local.size(); ++i) {
        const Vertex& v = local[i];
        out[i].position = paint.ToOutput(t->TransformPoint(Vec3(v.position))) + snap;
        out[i].uv = v.uv;
        out[i].color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a * alpha};
    }
    // An empty index list is passed as null with a count of 0.
    paint.graphics->DrawGeometry(texture, out.data(), static_cast<int>(out.size()),
                                 indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
