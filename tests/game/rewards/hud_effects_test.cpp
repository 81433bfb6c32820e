// The HUD's two small display components: the spinning decoration and the text gradient.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/rewards/FontGradient.h"
#include "game/rewards/Rotate.h"
#include "support/EngineFixture.h"

namespace {

// Both components are tried outside the rewards scene. The rotation needs engine frames to turn
// and is judged by the scale it leaves on its object, while the gradient is a plain object that
// recolours the vertices it is given.
class HudEffectsTest : public EngineFixture {};

TEST_F(HudEffectsTest, RotateTurnsAHundredDegreesASecondAboutTheVerticalAxis) {
    engine::GameObject* object = engine::GameObject::Create("Glow");
    object->transform()->SetLocalEulerZ(30);
    object->transform()->SetLocalScale({2, 3, 1});
    auto* rotate = object->AddComponent<Rotate>();
    Frame();  // starts
    Advance(0.9);
    EXPECT_NEAR(rotate->angle().y, 90, 2);
    // The width follows the cosine of the angle. Two degrees off 90 give 2 * sin(2°), about 0.07,
    // which is the tolerance here.
    EXPECT_NEAR(object->transform()->localScale().x, 0, 0.07f) << "edge-on at 90 degrees";
    Advance(0.9);
    EXPECT_NEAR(object->transform()->localScale().x, -2, 0.01f) << "mirrored at 180 degrees";
    EXPECT_FLOAT_EQ(object->transform()->localScale().y, 3);
    EXPECT_FLOAT_EQ(object->transform()->localEulerZ(), 30) << "its own z angle stays";
}

TEST(FontGradient, TheLowestCornerTakesTheBottomColourAndTheHighestTheTop) {
    FontGradient gradient;
    gradient.bottomColor = {0, 0, 0, 0};
    gradient.topColor = {1, 1, 1, 1};
    std::vector<engine::Vertex> vertices(4);
    // The heights are out of order on purpose and span 10 to 50: 30 lies at 20 / 40 = 0.5 and 20
    // at 10 / 40 = 0.25.
    const float ys[] = {10, 30, 20, 50};
    for (size_t i = 0; i < 4; ++i) vertices[i].position = {0, ys[i]};
    gradient.ModifyVertices(vertices);
    EXPECT_FLOAT_EQ(vertices[0].color.r, 0);
    EXPECT_FLOAT_EQ(vertices[0].color.a, 0) << "alpha is graded too";
    EXPECT_FLOAT_EQ(vertices[1].color.g, 0.5f);
    EXPECT_FLOAT_EQ(vertices[2].color.b, 0.25f);
    EXPECT_FLOAT_EQ(vertices[3].color.a, 1);
}

TEST(FontGradient, VerticesAllAtOneHeightTakeTheTopColourInsteadOfDividingByZero) {
    FontGradient gradient;
    gradient.topColor = {1, 0.5f, 0, 1};
    std::vector<engine::Vertex> vertices(3);
    // Equal heights make the span 0, and 0 / 0 would put NaN into the colours.
    for (engine::Vertex& v : vertices) v.position = {1, 7};
    gradient.ModifyVertices(vertices);
    for (const engine::Vertex& v : vertices) {
        EXPECT_FLOAT_EQ(v.color.g, 0.5f);
        EXPECT_FALSE(std::isnan(v.color.r));
    }
    // An empty list has no lowest or highest vertex to measure from, and it must come back empty.
    std::vector<engine::Vertex> none;
    gradient.ModifyVertices(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
