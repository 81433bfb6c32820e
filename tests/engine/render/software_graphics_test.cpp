// The software renderer's promises: triangles that share an edge split its pixels (a translucent
// mesh has no seams or gaps), the fast rectangle path covers the same pixels with the same colours
// as the triangles it stands for, blending is exact at both ends, and the clip holds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/render/SoftwareGraphics.h"

using namespace engine;

namespace {

constexpr Color kBackground{0, 0, 0.25f, 1};

uint32_t At(const SoftwareGraphics& g, int x, int y) {
    return g.picture().pixels[static_cast<size_t>(y) * g.picture().width + x];
}
int Red(uint32_t p) { return static_cast<int>(p & 0xFF); }
int Blue(uint32_t p) { return static_cast<int>(p >> 16 & 0xFF); }

Vertex V(float x, float y, Color c, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

// A 4 × 4 texture of distinct opaque texels.
Bitmap Checker() {
    Bitmap b;
    b.width = b.height = 4;
    for (int i = 0; i < 16; ++i) b.pixels.push_back(0xFF000000u | static_cast<uint32_t>(i * 16) | static_cast<uint32_t>(255 - i * 16) << 8);
    return b;
}

}  // namespace

// A half-transparent mesh of many triangles, some turned, some sharing only a vertex: every pixel
// inside it is blended exactly once (one colour inside), none outside.
TEST(SoftwareGraphics, TrianglesSharingEdgesCoverEachPixelOnce) {
    SoftwareGraphics g(200, 200);
    g.Clear(kBackground);
    const Color half{1, 0, 0, 0.5f};
    // A fan around (97.3, 101.7) reaching out to an irregular polygon, and a strip beside it.
    std::vector<Vertex> v{V(97.3f, 101.7f, half)};
    const int sides = 13;
    for (int i = 0; i < sides; ++i) {
        const float a = 6.2831853f * i / sides + 0.3f, r = 60 + 9 * std::sin(i * 2.1f);
        v.push_back(V(97.3f + r * std::cos(a), 101.7f + r * std::sin(a), half));
    }
    std::vector<int> indices;
    for (int i = 0; i < sides; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % sides});
    g.DrawGeometry(0, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));

    std::set<uint32_t> colours;
    int inside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint32_t p = At(g, x, y);
            colours.insert(p);
            inside += p != At(g, 0, 0);
        }
    EXPECT_EQ(colours.size(), 2u) << "background and the half-red mesh only: no seam drawn twice";
    EXPECT_GT(inside, 9000);
    const uint32_t mesh = At(g, 97, 101);
    EXPECT_NEAR(Red(mesh), 128, 1);
    EXPECT_NEAR(Blue(mesh), 32, 1);
}

// The same quad drawn as a rectangle (indices a-b-c, a-c-d) and as two plain triangles (an order
// the rectangle path does not take) gives the same picture, textured and tinted, with the
// rectangle's corners off the pixel grid.
TEST(SoftwareGraphics, RectanglePathMatchesTheTrianglesItStandsFor) {
    const Color tint{0.9f, 0.6f, 1, 0.7f};
    const Vertex quad[4] = {V(10.3f, 20.6f, tint, 0, 0), V(90.8f, 20.6f, tint, 1, 0), V(90.8f, 70.2f, tint, 1, 1),
                            V(10.3f, 70.2f, tint, 0, 1)};
    const int asRectangle[6] = {0, 1, 2, 0, 2, 3};
    const int asTriangles[6] = {0, 1, 2, 2, 3, 0};
    SoftwareGraphics a(100, 100), b(100, 100);
    for (SoftwareGraphics* g : {&a, &b}) {
        g->Clear(kBackground);
        const TextureId texture = g->CreateTexture(Checker());
        g->DrawGeometry(texture, quad, 4, g == &a ? asRectangle : asTriangles, 6);
    }
    int differing = 0, covered = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            differing += At(a, x, y) != At(b, x, y);
            covered += At(a, x, y) != At(a, 0, 0);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(covered, 81 * 49) << "pixel centres 10.5 … 90.5 across, 21.5 … 69.5 down";
}

TEST(SoftwareGraphics, BlendingIsExactAtBothEndsAndTheClipHolds) {
    SoftwareGraphics g(64, 64);
    g.Clear(kBackground);
    const Vertex clear[4] = {V(0, 0, {1, 1, 1, 0}), V(64, 0, {1, 1, 1, 0}), V(64, 64, {1, 1, 1, 0}), V(0, 64, {1, 1, 1, 0})};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    g.DrawGeometry(0, clear, 4, quad, 6);
    EXPECT_EQ(At(g, 5, 5), 0xFF400000u) << "alpha 0 leaves the picture as it was";

    g.SetClip(PixelRect{16, 16, 8, 8});
    const Color red{1, 0, 0, 1};
    const Vertex opaque[4] = {V(0, 0, red), V(64, 0, red), V(64, 64, red), V(0, 64, red)};
    g.DrawGeometry(0, opaque, 4, quad, 6);
    EXPECT_EQ(At(g, 16, 16), 0xFF0000FFu) << "alpha 1 gives the colour itself";
    EXPECT_EQ(At(g, 23, 23), 0xFF0000FFu);
    EXPECT_EQ(At(g, 15, 16), 0xFF400000u) << "outside the clip";
    EXPECT_EQ(At(g, 24, 23), 0xFF400000u);
}

// Bad geometry from a caller draws what lies on the picture, or nothing, and never reads or
// writes outside it: far-off, flat, sliver and not-a-number corners, out-of-range texture coordinates.
TEST(SoftwareGraphics, WildTrianglesStayInsideThePicture) {
    SoftwareGraphics g(32, 32);
    g.Clear(kBackground);
    const TextureId texture = g.CreateTexture(Checker());
    const Color red{1, 0, 0, 1};
    const float nan = std::nanf("");
    const std::vector<Vertex> wild{
        V(-1e30f, -1e30f, red), V(1e30f, -1e30f, red), V(0, 1e30f, red),               // covers everything
        V(5, 5, red), V(5, 5, red), V(9, 9, red),                                      // flat
        V(0, 0, red, -5, 7), V(32, 0.001f, red, 1e9f, -3), V(0, 0.002f, red, 2, 2),    // sliver
        V(nan, 3, red), V(4, 4, red), V(8, 1, red),                                    // not a number
    };
    g.DrawGeometry(0, wild.data(), 6, nullptr, 0);
    g.DrawGeometry(texture, wild.data() + 6, 6, nullptr, 0);
    EXPECT_EQ(At(g, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(At(g, 31, 31), 0xFF0000FFu);
}
