/*
 * Renders small scenes into a recording target and checks the draw calls and vertices that result,
 * without opening a window. The fixture supplies a camera with a round pixel scale, so expected
 * corners can be worked out by hand. Tests place sprites or a line, run the pipeline once the
 * scene is complete, and compare order, positions and colours. Those that render twice clear the
 * recorded calls in between, so that the second check starts from an empty list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RecordingGraphics.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// A 5.4-unit camera at the origin on the 1080 × 2160 output: 200 pixels per world unit, world (0, 0)
// at pixel (540, 1080).
class RendererTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The size is half the visible height: 2160 pixels / (2 × 5.4 units) = 200 pixels per
        // unit.
        GameObject::Create("camera")->AddComponent<Camera>()->orthographicSize = 5.4f;
    }
    // The red value doubles as the sprite's identity: tests recognise a square in the output by
    // it, so squares in one scene need different reds.
    SpriteRenderer* Square(const char* name, int layer, int order, float red) {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->SetSprite("square");
        r->sortingLayer = layer;
        r->sortingOrder = order;
        r->color = {red, 0, 0, 1};
        return r;
    }
    // The red of each quad in the order drawn.
    std::vector<float> DrawnReds() {
        RenderPipeline::Render(output);
        std::vector<float> reds;
        // A sprite contributes four vertices, so a step of four reads one corner per quad, even
        // when several sprites share a call.
        for (auto& call : output.calls)
            for (size_t v = 0; v < call.vertices.size(); v += 4) reds.push_back(call.vertices[v].color.r);
        return reds;
    }
    // gtest builds a new fixture object for every test, so recorded calls don't carry over from
    // one test to the next.
    RecordingGraphics output;
};

void ExpectPixel(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
}  // namespace

TEST_F(RendererTest, DrawsByLayerThenOrderThenCreation) {
    Square("a", 0, 5, 0.1f);
    Square("b", 1, -10, 0.2f);
    Square("c", 0, 5, 0.3f);
    Square("d", 0, -1, 0.4f);
    Square("e", -1, 100, 0.5f);
    // Layer -1 comes first despite order 100, and layer 1 last despite order -10. Within layer 0,
    // order -1 precedes 5, and the tie between a and c falls to the one created earlier.
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.5f, 0.4f, 0.1f, 0.3f, 0.2f}));
    // One texture throughout: the whole world goes out in one call.
    EXPECT_EQ(output.calls.size(), 1u);
}

TEST_F(RendererTest, OnlyEnabledRenderersOnActiveObjectsAreDrawn) {
    SpriteRenderer* a = Square("a", 0, 0, 0.1f);
    SpriteRenderer* b = Square("b", 0, 0, 0.2f);
    SpriteRenderer* c = Square("c", 0, 0, 0.3f);
    // Two separate ways to hide a sprite: its own component is disabled, or its whole object is
    // inactive. Either is enough.
    a->SetEnabled(false);
    c->gameObject()->SetActive(false);
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.2f}));
    output.calls.clear();
    a->SetEnabled(true);
    c->gameObject()->SetActive(true);
    Object::Destroy(b->gameObject());
    // Destruction is deferred, so a frame has to run before b is gone from the picture.
    Frame();
    // The two restored sprites come back in creation order, although both were hidden in between.
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.1f, 0.3f}));
}

TEST_F(RendererTest, ClearsWithTheCameraBackground) {
    Camera::main()->backgroundColor = Color::Hex(0x102030);
    RenderPipeline::Render(output);
    EXPECT_EQ(output.cleared, Color::Hex(0x102030));
}

TEST_F(RendererTest, SpriteFollowsWorldPositionRotationAndLossyScale) {
    // The "square" sprite is one unit across. The child turns 90° inside a parent stretched (2, 1)
    // at (1, 1): a local corner (x, y) turns to (-y, x), is stretched to (-2y, x) and moved by (1, 1).
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, 1, 0});
    parent->transform()->SetLocalScale({2, 1, 1});
    SpriteRenderer* r = Square("child", 0, 0, 1);
    // Passing false keeps the child's local values, so it sits at the parent's origin and takes on
    // its stretch instead of holding its former world place.
    r->transform()->SetParent(parent->transform(), false);
    r->transform()->SetLocalEulerZ(90);
    RenderPipeline::Render(output);
    ASSERT_EQ(output.calls.size(), 1u);
    const auto& v = output.calls[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // Corners in the order top-left, top-right, bottom-right, bottom-left of the sprite.
    auto pixel = [](float wx, float wy) { return Vec2{540 + wx * 200, 1080 - wy * 200}; };
    // The sprite's top-left (-0.5, 0.5) turns to (-0.5, -0.5), is stretched to (-1, -0.5) and
    // moved to (0, 0.5), which is pixel (540, 980). World y points up and pixel y down, hence the
    // minus in the helper.
    ExpectPixel(v[0].position, pixel(0, 0.5f));
    ExpectPixel(v[1].position, pixel(0, 1.5f));
    ExpectPixel(v[2].position, pixel(2, 1.5f));
    ExpectPixel(v[3].position, pixel(2, 0.5f));
}

TEST_F(RendererTest, LineInLocalSpaceMovesWithItsObjectAndTapersToItsEndWidth) {
    auto* line = GameObject::Create("aim")->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {0, -2, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 0.1f;
    line->startColor = Color::white();
    line->endColor = Color::clear();
    // The object moves after its points were set, so the points must be placed when rendering, not
    // when they are stored.
    line->transform()->SetPosition({1, 0, 0});
    RenderPipeline::Render(output);
    ASSERT_EQ(output.calls.size(), 1u);
    const auto& v = output.calls[0].vertices;
    // Two points make one strip of four vertices: 0 and 1 span the start, 2 and 3 the end. Widths
    // are compared as absolute distances, so either side may come first.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(output.calls[0].texture, 0u);
    // Start: world (1, 0) → pixel (740, 1080), 0.2 units = 40 px wide; end: (1, -2) → (740, 1480), 20 px.
    EXPECT_NEAR(std::fabs(v[0].position.x - v[1].position.x), 40, 1e-3f);
    EXPECT_NEAR((v[0].position.x + v[1].position.x) / 2, 740, 1e-3f);
    EXPECT_NEAR(v[0].position.y, 1080, 1e-3f);
    EXPECT_NEAR(std::fabs(v[2].position.x - v[3].position.x), 20, 1e-3f);
    EXPECT_NEAR(v[2].position.y, 1480, 1e-3f);
    EXPECT_EQ(v[0].color, Color::white());
    EXPECT_EQ(v[3].color, Color::clear());
}

TEST_F(RendererTest, ALevelPictureIgnoresItsTurnButFollowsPlaceAndScale) {
    SpriteRenderer* square = Square("level", 0, 0, 1);
    square->keepLevel = true;
    square->transform()->SetPosition({1, 2, 0});
    square->transform()->SetLocalScale({2, 3, 1});
    square->transform()->SetEulerZ(33);
    RenderPipeline::Render(output);
    ASSERT_EQ(output.calls.size(), 1u);
    const auto& v = output.calls[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // One world unit across at scale 1: 400 × 600 pixels around (740, 680).
    ExpectPixel(v[0].position, {540, 380});
    // Centre plus half the size: 740 + 200 = 940 and 680 + 300 = 980. Opposite corners are enough
    // to show that the rectangle is upright.
    ExpectPixel(v[2].position, {940, 980});
    square->keepLevel = false;
    output.calls.clear();
    RenderPipeline::Render(output);
    // The two top corners share a y when the picture is level. Turned by 33°, the 400-pixel top
    // edge differs by about 400 × sin 33° = 218 pixels, far above the threshold.
    EXPECT_GT(std::fabs(output.calls[0].vertices[0].position.y - output.calls[0].vertices[1].position.y), 10)
        << "a turned picture stays turned";
}
