#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RectLayout : public EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    }
    Canvas* MakeCanvas(int w, int h) {
        Screen::SetSize(w, h);
        Canvas* canvas = Canvas::Create("Canvas");
        canvas->FitToScreen();
        return canvas;
    }
    static void ExpectCorners(const RectTransform* rt, Vec2 lowerLeft, Vec2 upperRight) {
        Vec3 c[4];
        rt->GetWorldCorners(c);
        EXPECT_NEAR(c[0].x, lowerLeft.x, 1e-3f);
        EXPECT_NEAR(c[0].y, lowerLeft.y, 1e-3f);
        EXPECT_NEAR(c[2].x, upperRight.x, 1e-3f);
        EXPECT_NEAR(c[2].y, upperRight.y, 1e-3f);
    }
};

// A 200 × 100 box anchored to the canvas's top-right corner, 40 units in from both edges, and a
// stretched bar along the bottom: both land at the same place relative to the screen whatever
// its resolution, scaled with it.
TEST_F(RectLayout, CanvasScalesTheReferenceScreenOntoTheViewport) {
    for (auto [w, h, scale] : {std::tuple{1080, 2160, 1.f}, {540, 1080, 0.5f}}) {
        Canvas* canvas = MakeCanvas(w, h);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), scale);
        RectTransform* root = RectTransform::Of(canvas->gameObject());
        EXPECT_FLOAT_EQ(root->rect().width, 1080);
        EXPECT_FLOAT_EQ(root->rect().height, 2160);

        RectTransform* box = RectTransform::Create("box", canvas->transform());
        box->SetAnchors({1, 1}, {1, 1});
        box->SetPivot({1, 1});
        box->SetSizeDelta({200, 100});
        box->SetAnchoredPosition({-40, -40});
        ExpectCorners(box, Vec2{840, 2020} * scale, Vec2{1040, 2120} * scale);

        RectTransform* bar = RectTransform::Create("bar", canvas->transform());
        bar->SetAnchors({0, 0}, {1, 0});
        bar->SetPivot({0.5f, 0});
        bar->SetSizeDelta({-100, 80});  // 50 in from each side, 80 tall
        ExpectCorners(bar, Vec2{50, 0} * scale, Vec2{1030, 80} * scale);
        Engine::Shutdown();
    }
}

TEST_F(RectLayout, StretchedRectFollowsItsParentAndOffsets) {
    Canvas* canvas = MakeCanvas(1080, 2160);
    RectTransform* panel = RectTransform::Create("panel", canvas->transform());
    panel->SetSizeDelta({600, 400});
    panel->SetAnchoredPosition({100, 0});  // centre at (640, 1080)
    RectTransform* inner = RectTransform::Create("inner", panel->transform());
    inner->SetAnchors({0, 0}, {1, 1});
    inner->SetSizeDelta({0, 0});
    inner->SetOffsetMin({10, 20});
    inner->SetOffsetMax({-30, -40});
    EXPECT_FLOAT_EQ(inner->rect().width, 560);
    EXPECT_FLOAT_EQ(inner->rect().height, 340);
    ExpectCorners(inner, {350, 900}, {910, 1240});

    // The parent grows: the stretched child grows with it and keeps its margins.
    panel->SetSizeDelta({800, 400});
    ExpectCorners(inner, {250, 900}, {1010, 1240});
    EXPECT_EQ(inner->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(inner->offsetMax(), (Vec2{-30, -40}));
}

// Tweens move UI objects through their Transform; the rectangle moves with them, and scale and
// rotation act around the pivot.
TEST_F(RectLayout, TransformMovesAreAnchoredMovesAndScaleActsAroundThePivot) {
    Canvas* canvas = MakeCanvas(1080, 2160);
    RectTransform* box = RectTransform::Create("box", canvas->transform());
    box->SetAnchors({0, 1}, {0, 1});
    box->SetPivot({0, 1});
    box->SetSizeDelta({100, 50});
    box->SetAnchoredPosition({20, -30});
    EXPECT_FLOAT_EQ(box->transform()->position().x, 20);
    EXPECT_FLOAT_EQ(box->transform()->position().y, 2130);

    box->transform()->SetLocalPosition(box->transform()->localPosition() + Vec3{5, -7, 0});
    EXPECT_EQ(box->anchoredPosition(), (Vec2{25, -37}));
    box->transform()->SetPosition({300, 1000, 0});
    EXPECT_EQ(box->anchoredPosition(), (Vec2{300, 1000 - 2160}));

    box->transform()->SetLocalScale({2, 2, 1});
    ExpectCorners(box, {300, 900}, {500, 1000});  // grows right and down from its top-left pivot
    box->transform()->SetLocalScale({1, 1, 1});

    // A plain object placed by its Transform keeps its place when it becomes a UI object.
    GameObject* plain = GameObject::Create("addMoneyStartPos", canvas->transform());
    plain->transform()->SetPosition({700, 400, 0});
    RectTransform* adopted = RectTransform::Of(plain);
    EXPECT_EQ(adopted->anchoredPosition(), (Vec2{160, -680}));
    EXPECT_EQ(plain->transform()->position(), (Vec3{700, 400, 0}));

    box->transform()->SetLocalEulerZ(90);
    Vec3 c[4];
    box->GetWorldCorners(c);
    EXPECT_NEAR(c[3].x, 350, 1e-3f);  // the lower-right corner swings up above the pivot
    EXPECT_NEAR(c[3].y, 1100, 1e-3f);
}

}  // namespace
