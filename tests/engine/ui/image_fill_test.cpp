/*
 * Checks the mesh a filled image produces: every case sets a fill method, origin, direction and
 * amount on a 100 × 100 image, then measures the generated triangles. Their total area, the bounds
 * of their vertices and the horizontal uv range are compared with the values listed in the case.
 * Together these tell a clipped sprite from a squeezed one and catch a part drawn in the wrong
 * place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method: 0 is left and 1 right for Horizontal, 0 is the bottom for
    // Vertical, and Radial360 starts at the bottom for 0 and at the top for 2.
    int origin;
    bool clockwise;
    float amount;
    Rect bounds;  // of the drawn part, in the 100 × 100 rect from (-50, -50)
    float area;
    float uMin, uMax;  // uv across the drawn part: the sprite is clipped, not squeezed
};

class ImageFill : public EngineFixture, public ::testing::WithParamInterface<FillCase> {};

// Half the cross product of two edges is a triangle's area. The absolute value makes winding
// irrelevant, and overlapping triangles add up, so a spot covered twice makes the sum too large.
float TriangleArea(const std::vector<Vertex>& v, const std::vector<int>& idx) {
    float area = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_P(ImageFill, DrawsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* rt = RectTransform::Create("bar", canvas->transform());
    rt->SetSizeDelta({100, 100});
    Image* image = rt->gameObject()->AddComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);

    std::vector<Vertex> v;
    std::vector<int> idx;
    image->PopulateMesh(v, idx);
    EXPECT_NEAR(TriangleArea(v, idx), c.area, 0.01f);
    // With no vertices the extremes below would keep their ±1e9 starting values.
    if (c.area == 0) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, u0 = 1e9f, u1 = -1e9f;
    for (const Vertex& p : v) {
        x0 = std::min(x0, p.position.x);
        x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y);
        y1 = std::max(y1, p.position.y);
        u0 = std::min(u0, p.uv.x);
        u1 = std::max(u1, p.uv.x);
    }
    EXPECT_NEAR(x0, c.bounds.x, 1e-3f);
    EXPECT_NEAR(y0, c.bounds.y, 1e-3f);
    EXPECT_NEAR(x1, c.bounds.x + c.bounds.width, 1e-3f);
    EXPECT_NEAR(y1, c.bounds.y + c.bounds.height, 1e-3f);
    EXPECT_NEAR(u0, c.uMin, 1e-4f);
    EXPECT_NEAR(u1, c.uMax, 1e-4f);
}

using M = Image::FillMethod;
// RadialEighthFromTop sweeps 45 degrees from the top centre to the corner (50, 50): the triangle
// (0, 0), (0, 50), (50, 50) has area 1250 and spans u 0.5 to 1.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", M::Horizontal, 0, true, 0.25f, {-50, -50, 25, 100}, 2500, 0, 0.25f},
        FillCase{"HorizontalFromRight", M::Horizontal, 1, true, 0.25f, {25, -50, 25, 100}, 2500, 0.75f, 1},
        FillCase{"VerticalFromBottom", M::Vertical, 0, true, 0.6f, {-50, -50, 100, 60}, 6000, 0, 1},
        FillCase{"LevelBarEmpty", M::Horizontal, 0, true, 0, {}, 0, 0, 0},
        FillCase{"AboveOneIsFull", M::Horizontal, 0, true, 1.7f, {-50, -50, 100, 100}, 10000, 0, 1},
        // From the bottom, clockwise on screen: down, then the left side, then the top.
        FillCase{"RadialQuarter", M::Radial360, 0, true, 0.25f, {-50, -50, 50, 50}, 2500, 0, 0.5f},
        FillCase{"RadialHalf", M::Radial360, 0, true, 0.5f, {-50, -50, 50, 100}, 5000, 0, 0.5f},
        FillCase{"RadialHalfCounterClockwise", M::Radial360, 0, false, 0.5f, {0, -50, 50, 100}, 5000, 0.5f, 1},
        FillCase{"RadialEighthFromTop", M::Radial360, 2, true, 0.125f, {0, 0, 50, 50}, 1250, 0.5f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
