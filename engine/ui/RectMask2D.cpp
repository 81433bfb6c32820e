/*
 * Supplies the mask's two tests: a pixel clip for drawing and a point test for the pointer.
 * OutputClip takes the bounding box of the mapped corners, while Contains tests the rectangle
 * itself, so the two differ when it is rotated.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<PixelRect> RectMask2D::OutputClip(const UiPaint& paint) const {
    Vec3 corners[4];
    RectTransform::Of(gameObject())->GetWorldCorners(corners);
    // Reversed extremes, so the first corner replaces all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& c : corners) {
        const Vec2 p = paint.ToOutput(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Rounds outwards to keep partly covered pixels: 10.4 to 20.2 becomes 10 to 21.
    int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    int right = static_cast<int>(std::ceil(x1)), bottom = static_cast<int>(std::ceil(y1));
    if (paint.clip) {
        left = std::max(left, paint.clip->x);
        top = std::max(top, paint.clip->y);
        right = std::min(right, paint.clip->x + paint.clip->w);
        bottom = std::min(bottom, paint.clip->y + paint.clip->h);
    }
    // Clips that do not overlap give size 0, not a negative one.
    return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool RectMask2D::Contains(Vec2 world) const { return RectTransform::Of(gameObject())->ContainsWorldPoint(world); }

}  // namespace engine
