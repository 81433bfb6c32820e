#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct Rgba {
    int r, g, b, a;
};
Rgba At(const Bitmap& bitmap, int x, int y) {
    const uint32_t p = bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x];
    return {static_cast<int>(p & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p >> 16 & 0xFF),
            static_cast<int>(p >> 24)};
}

// A 5.4-unit camera on the 1080 × 2160 picture: 200 pixels per world unit, world (0, 0) at pixel
// (540, 1080), world y up = pixel y down.
class OffscreenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->orthographicSize = 5.4f;
        camera->backgroundColor = Color::Hex(0x000040);
    }
    SdlOffscreen offscreen;
};
}  // namespace

TEST_F(OffscreenTest, RedSquareLandsWhereTheCameraPutsIt) {
    auto* square = GameObject::Create("square")->AddComponent<SpriteRenderer>();
    square->SetSprite("square");  // one world unit across
    square->color = Color{1, 0, 0, 1};
    square->transform()->SetPosition({1, 2, 0});  // pixels 640..840 across, 580..780 down
    RenderPipeline::Render(offscreen.graphics());
    const Bitmap picture = offscreen.ReadPixels();
    ASSERT_EQ(picture.width, 1080);
    ASSERT_EQ(picture.height, 2160);
    for (auto [x, y] : {std::pair{740, 680}, {645, 585}, {835, 775}}) {
        const Rgba p = At(picture, x, y);
        EXPECT_EQ(p.r, 255) << x << "," << y;
        EXPECT_EQ(p.g, 0) << x << "," << y;
        EXPECT_EQ(p.b, 0) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{740, 570}, {740, 790}, {630, 680}, {850, 680}, {540, 1080}}) {
        const Rgba p = At(picture, x, y);
        EXPECT_EQ(p.r, 0) << x << "," << y;
        EXPECT_EQ(p.b, 0x40) << x << "," << y;
    }
}

TEST_F(OffscreenTest, TintedBallIsTheKindColourShadedAndRoundWithACoveredCentre) {
    auto* ball = GameObject::Create("ball")->AddComponent<SpriteRenderer>();
    ball->SetSprite("ball");  // 2.2 world units across: 440 pixels
    ball->color = Color{0.2f, 0.8f, 0.3f, 1};
    RenderPipeline::Render(offscreen.graphics());
    const Bitmap picture = offscreen.ReadPixels();
    const Rgba centre = At(picture, 540, 1080);
    EXPECT_GT(centre.g, centre.r);
    EXPECT_GT(centre.g, centre.b);
    // Lit from the upper left: brighter there than at the lower right.
    EXPECT_GT(At(picture, 540 - 100, 1080 - 100).g, At(picture, 540 + 100, 1080 + 100).g);
    // The corner of the sprite's square is outside the disc: background.
    const Rgba corner = At(picture, 540 - 210, 1080 - 210);
    EXPECT_EQ(corner.g, 0);
    EXPECT_EQ(corner.b, 0x40);
}

TEST_F(OffscreenTest, DiscDrawnAsAPolygonKeepsItsWholeEdgeAtAnyTurn) {
    auto* circle = GameObject::Create("circle")->AddComponent<SpriteRenderer>();
    circle->SetSprite("circle");  // one world unit across: 400 pixels at scale 2
    circle->color = Color{1, 1, 0, 1};
    circle->transform()->SetLocalScale({2, 2, 1});
    const float discRadius = 126.f / 128 * 200;  // pixels
    for (float turn : {0.f, 10.f, 22.5f, 33.f}) {
        circle->transform()->SetEulerZ(turn);
        RenderPipeline::Render(offscreen.graphics());
        const Bitmap picture = offscreen.ReadPixels();
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const float a = degrees * Mathf::Deg2Rad;
            auto at = [&](float r) {
                return At(picture, 540 + static_cast<int>(std::lround(std::cos(a) * r)),
                          1080 + static_cast<int>(std::lround(std::sin(a) * r)));
            };
            // Inside the edge it is covered; well outside it is not (the software renderer's texture
            // mapping strays by a pixel or two on a turned triangle).
            EXPECT_EQ(at(discRadius - 3).r, 255) << "turn " << turn << ", at " << degrees << " degrees";
            EXPECT_EQ(at(discRadius + 6).r, 0) << "turn " << turn << ", at " << degrees << " degrees";
        }
    }
}

TEST_F(OffscreenTest, SavesAPngFile) {
    RenderPipeline::Render(offscreen.graphics());
    // Of this process: several suites may run at once on one machine.
    const auto path = std::filesystem::temp_directory_path() / ("pellix_offscreen_test_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(offscreen.SavePng(path.string()));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::filesystem::remove(path);
    EXPECT_FALSE(offscreen.SavePng("/nonexistent-folder/x.png"));
}
