/*
 * Builds the mesh of an image in local units and hands it to DrawLocalMesh. PopulateMesh takes the
 * rectangle, fits it to the sprite's aspect if asked, then branches by type into one quad, a grid
 * of nine quads, a cropped quad or a triangle fan. The helpers append to the vertex and index
 * lists they are given, so several pieces can share one mesh. Bitmap v runs opposite to local y,
 * which is why the lower edge of a full quad has v 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Quad {
    Rect area;        // local units
    Rect uv;          // x, y: the uv of the area's lower-left corner; width, height: the uv extent
};

void AddQuad(std::vector<Vertex>& v, std::vector<int>& idx, const Quad& q, Color c) {
    // Drops empty cells, such as the border cells of a sliced sprite without borders.
    if (q.area.width <= 0 || q.area.height <= 0) return;
    const int base = static_cast<int>(v.size());
    const float x0 = q.area.x, x1 = q.area.x + q.area.width, y0 = q.area.y, y1 = q.area.y + q.area.height;
    // uv v grows downwards in the bitmap while local y grows upwards.
    const float u0 = q.uv.x, u1 = q.uv.x + q.uv.width, v0 = q.uv.y, v1 = q.uv.y - q.uv.height;
    v.push_back({{x0, y0}, c, {u0, v0}});
    v.push_back({{x0, y1}, c, {u0, v1}});
    v.push_back({{x1, y1}, c, {u1, v1}});
    v.push_back({{x1, y0}, c, {u1, v0}});
    // Two triangles sharing the diagonal from lower left to upper right, offset by base because
    // the list may already hold other quads.
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
}

// The uv of a local point of `r` when the whole sprite covers `r`.
Vec2 UvAt(const Rect& r, Vec2 p) { return {(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}; }

// Where a ray from the centre at `angle` (radians) leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float angle) {
    const Vec2 c = r.center();
    const float dx = std::cos(angle), dy = std::sin(angle);
    // Distance along the ray to the left or right side; ty is the same for top or bottom, and the
    // nearer side is where the ray leaves. A component near zero gets a huge distance, so the
    // other axis decides. In a 100 by 50 rectangle at angle 0, tx is 50 and the point lies 50
    // right of the centre.
    const float tx = std::fabs(dx) > 1e-6f ? (r.width / 2) / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? (r.height / 2) / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

void AddRadial(std::vector<Vertex>& v, std::vector<int>& idx, const Rect& r, float amount, int origin,
               bool clockwise, Color c) {
    constexpr float kTurn = 2 * Mathf::PI;
    static constexpr float kStart[] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};  // bottom, right, top, left
    // An origin below 0 counts as bottom, one above 3 as left.
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * kTurn, direction = clockwise ? -1.f : 1.f;
    // The boundary: the start, every corner passed on the way, the end.
    std::vector<float> steps{0};
    const Vec2 ctr = r.center();
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
                        Vec2{r.x + r.width, r.y}}) {
        const float a = std::atan2(corner.y - ctr.y, corner.x - ctr.x);
        // How far the sweep has turned when it reaches this corner. fmod keeps the sign, so
        // negative results get a full turn added. In a square filled clockwise from the bottom,
        // the lower-left corner comes at PI/4, the upper-left at 3 PI/4 and the lower-right at 7
        // PI/4.
        float s = std::fmod((a - start) * direction, kTurn);
        if (s < 0) s += kTurn;
        // Only corners strictly inside the sweep; the start and end are added separately. At
        // amount 0.5 in that square, the steps are 0, PI/4, 3 PI/4 and PI, which make three
        // triangles.
        if (s > 0 && s < sweep) steps.push_back(s);
    }
    steps.push_back(sweep);
    // The corners come in a fixed order whatever the origin and direction, but the fan needs
    // neighbours in sweep order.
    std::sort(steps.begin(), steps.end());
    const int centre = static_cast<int>(v.size());
    v.push_back({ctr, c, UvAt(r, ctr)});
    for (float s : steps) {
        const Vec2 p = EdgePoint(r, start + direction * s);
        v.push_back({p, c, UvAt(r, p)});
    }
    for (int i = centre + 1; i + 1 < static_cast<int>(v.size()); ++i) {
        idx.push_back(centre);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
}

}  // namespace

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite) return;
    // A sprite 64 pixels wide at 200 pixels per unit becomes 32 units wide. The size delta equals
    // the full size only while the anchors coincide.
    const float k = 100.f / sprite->pixelsPerUnit;
    rectTransform()->SetSizeDelta({sprite->bitmap.width * k, sprite->bitmap.height * k});
}

void Image::PopulateMesh(std::vector<Vertex>& v, std::vector<int>& idx) const {
    Rect r = rectTransform()->rect();
    // Also keeps the divisions by width and height further down away from zero.
    if (r.width <= 0 || r.height <= 0) return;
    if (preserveAspect && type != Type::Sliced && sprite && sprite->bitmap.width > 0 && sprite->bitmap.height > 0) {
        const float aspect = static_cast<float>(sprite->bitmap.width) / static_cast<float>(sprite->bitmap.height);
        // Too wide for the sprite: a square sprite in a 200 by 100 rectangle gets w 100 and starts
        // 50 further right. Otherwise the height shrinks in the same way.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    const Color c = color;
    // Without a sprite there are no borders to slice by, so a sliced image falls back to the plain
    // quad.
    if (type == Type::Simple || (type == Type::Sliced && !sprite)) {
        AddQuad(v, idx, {r, {0, 1, 1, 1}}, c);
        return;
    }
    if (type == Type::Sliced) {
        // The lower bound on the multiplier prevents a division by zero.
        const float k = 100.f / sprite->pixelsPerUnit / std::max(pixelsPerUnitMultiplier, 1e-3f);
        float l = sprite->borderLeft * k, rt = sprite->borderRight * k;
        float b = sprite->borderBottom * k, t = sprite->borderTop * k;
        // Borders that do not fit shrink in proportion: 30 and 10 in a width of 20 become 15 and
        // 5, leaving an empty middle that AddQuad skips.
        if (l + rt > r.width) {
            const float s = r.width / (l + rt);
            l *= s;
            rt *= s;
        }
        if (b + t > r.height) {
            const float s = r.height / (b + t);
            b *= s;
            t *= s;
        }
        const float W = static_cast<float>(std::max(sprite->bitmap.width, 1));
        const float H = static_cast<float>(std::max(sprite->bitmap.height, 1));
        const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
        const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
        // The uv cuts use the sprite's unscaled borders, so a shrunken corner still shows its
        // whole part of the bitmap.
        const float us[4] = {0, sprite->borderLeft / W, 1 - sprite->borderRight / W, 1};
        const float vs[4] = {1, 1 - sprite->borderBottom / H, sprite->borderTop / H, 0};  // bitmap v at ys
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                AddQuad(v, idx, {{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {us[i], vs[j], us[i + 1] - us[i], vs[j] - vs[j + 1]}}, c);
        return;
    }
    // Filled.
    const float f = _fillAmount;
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const float w = r.width * f;
            const float x = fillOrigin == 1 ? r.x + r.width - w : r.x;
            // The uv is cropped with the area, so the sprite is uncovered, not squeezed. At 0.25
            // from the right, a width of 200 starts at 150 with u 0.75 and shows the last quarter.
            const float u = (x - r.x) / r.width;
            AddQuad(v, idx, {{x, r.y, w, r.height}, {u, 1, f, 1}}, c);
            break;
        }
        case FillMethod::Vertical: {
            const float h = r.height * f;
            const float y = fillOrigin == 1 ? r.y + r.height - h : r.y;
            // At 0.25 from the top, y lies at three quarters of the height and v runs from 0.25 up
            // to 0.
            const float vBottom = 1 - (y - r.y) / r.height;
            AddQuad(v, idx, {{r.x, y, r.width, h}, {0, vBottom, 1, f}}, c);
            break;
        }
        case FillMethod::Radial360:
            if (f >= 1) AddQuad(v, idx, {r, {0, 1, 1, 1}}, c);
            else AddRadial(v, idx, r, f, fillOrigin, fillClockwise, c);
            break;
    }
}

// The mesh is rebuilt on every call, so changes to the public fields show at the next paint.
void Image::Paint(const UiPaint& paint) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    PopulateMesh(vertices, indices);
    const TextureId texture = sprite ? sprite->TextureFor(*paint.graphics) : 0;
    DrawLocalMesh(paint, texture, vertices, indices);
}

}  // namespace engine
