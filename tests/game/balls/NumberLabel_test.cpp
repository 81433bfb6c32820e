// The number on a ball: level whatever the ball's turn, read left to right, inside its ball, and
// in its short form for the large kinds, also after a merge steps a shown ball up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RecordingGraphics.h"
#include "engine/render/RenderContext.h"
#include "game/balls/BallSprites.h"
#include "game/balls/NumberLabel.h"
#include "game/play/Ball.h"
#include "game/play/GameManager.h"
#include "game/play/MatchableItemFactoryGeneric.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

// What the label hands to the output: its glyphs in drawing order and their corners in pixels.
struct Drawn {
    std::string glyphs;
    std::vector<Vertex> corners;  // four per glyph: upper-left, upper-right, lower-right, lower-left
};

// Renders a label by itself into a recording output and reads the result back as text and corners.
// When centre is given, it receives the label's position in pixels, worked out through the same
// context as the corners, so the two can be compared directly.
Drawn Draw(NumberLabel* label, Vec2* centre = nullptr) {
    RecordingGraphics graphics;
    GeometryBatch batch(graphics);
    RenderContext context(batch, *Camera::main());
    if (centre) *centre = context.ToPixels(label->transform()->position());
    label->Render(context);
    // The batch has to be flushed before the recorded calls are read, or geometry it still holds
    // would be absent from them.
    batch.Flush();
    Drawn drawn;
    const float cells = static_cast<float>(std::strlen(BallSprites::GLYPHS));
    for (const auto& call : graphics.calls) drawn.corners.insert(drawn.corners.end(), call.vertices.begin(), call.vertices.end());
    // Writing the bound as q + 3 < size keeps it valid for an empty list, where size - 3 would
    // wrap round as an unsigned number.
    for (size_t q = 0; q + 3 < drawn.corners.size(); q += 4) {
        // The mean of the two upper corners lies in the middle of the glyph's cell, so cutting to
        // an integer cannot slip to a neighbour at a cell edge. The cell with index 3 spans
        // 3/cells to 4/cells, which gives 3.5 and so index 3.
        const float u = (drawn.corners[q].uv.x + drawn.corners[q + 1].uv.x) / 2;
        drawn.glyphs += BallSprites::GLYPHS[static_cast<int>(u * cells)];
    }
    return drawn;
}

class NumberLabelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
        advance(1.5);
    }
    Ball* Make(uint32_t criteria, Vec2 at) {
        // The cast gives null if the factory builds anything other than a Ball, and the tests use
        // the result without checking it.
        return dynamic_cast<Ball*>(_factory.ConstructItem("Prefabs/Ball", at, criteria, nullptr));
    }
    // The ball's picture radius on the output, in pixels.
    static float PixelRadius(Ball* ball) {
        // The lossy scale includes the scale of the parents, so the radius follows the size at
        // which the picture is really shown.
        return 1.1f * ball->Picture()->lossyScale().x * Camera::main()->PixelsPerUnit(2160);
    }

private:
    MatchableItemFactoryGeneric<uint32_t> _factory;
};

}  // namespace

TEST_F(NumberLabelTest, DigitsStayLevelAndInOrderWhateverTheBallsTurn) {
    // One, two and four digits, all below 10000, so the expected glyphs are simply the number
    // written out.
    for (uint32_t criteria : {2u, 64u, 1024u, 8192u}) {
        Ball* ball = Make(criteria, {0, -1});
        ball->collisionHandler->SwitchPhysics(false);
        for (float turn : {0.f, 37.f, 90.f, 180.f, 233.f, -61.f}) {
            ball->transform()->SetEulerZ(turn);
            Vec2 centre;
            const Drawn drawn = Draw(ball->label, &centre);
            SCOPED_TRACE("ball " + std::to_string(criteria) + " turned " + std::to_string(turn));
            EXPECT_EQ(drawn.glyphs, std::to_string(criteria));
            const float radius = PixelRadius(ball);
            // The start values lie beyond any pixel position, so the first glyph replaces both.
            float left = 1e9f, right = -1e9f;
            for (size_t q = 0; q + 3 < drawn.corners.size(); q += 4) {
                const Vertex* c = &drawn.corners[q];
                EXPECT_NEAR(c[0].position.y, c[1].position.y, 1e-3) << "top edge level";
                EXPECT_NEAR(c[0].position.x, c[3].position.x, 1e-3) << "left edge upright";
                // Pixel y grows downwards, so the upper corner has the smaller value.
                EXPECT_LT(c[0].position.y, c[3].position.y) << "not upside down";
                // Four corners back is the same corner of the previous glyph; the first glyph has
                // none, hence the check on q.
                if (q > 0) EXPECT_GT(c[0].position.x, drawn.corners[q - 4].position.x) << "read left to right";
                left = std::min(left, c[0].position.x);
                right = std::max(right, c[1].position.x);
            }
            // Centred on the ball and within it.
            EXPECT_NEAR((left + right) / 2, centre.x, 1.0f);
            // The number may take up at most 85% of the diameter: with a radius of 100 pixels it
            // must be narrower than 170.
            EXPECT_LT(right - left, 2 * radius * 0.85f);
        }
    }
}

TEST_F(NumberLabelTest, LargeKindsShowTheirShortFormAlsoAfterAMerge) {
    Ball* fresh = Make(16384, {-1.5f, -1});
    EXPECT_EQ(fresh->label->text(), "16K");
    EXPECT_EQ(Draw(fresh->label).glyphs, "16K");
    EXPECT_EQ(Make(8192, {1.5f, -1})->label->text(), "8192") << "four digits still fit";

    Ball* a = Make(8192, {-1, -3});
    Ball* b = Make(8192, {1, -3});
    // Both balls are told of the contact, each with the other as its partner. The record read
    // afterwards is that of a, which must survive and step from 8192 to 16384.
    a->OnCollisionDetected(b);
    b->OnCollisionDetected(a);
    // The merge needs game time to complete, so the record and the label are read only after it.
    advance(0.6);
    ASSERT_EQ(a->Record()->criteria, 16384u);
    EXPECT_EQ(a->label->text(), "16K") << "a shown label shortens its new number too";
}
