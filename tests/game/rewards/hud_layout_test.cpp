// The HUD over the top of the field: its rows end above the lane the held ball moves along, and
// the two tickers keep their moving lines inside their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/text/Fonts.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balls/ToolsMath.h"
#include "game/play/Ball.h"
#include "game/play/GameManager.h"
#include "game/play/ItemSpawner.h"
#include "game/play/NextBallPreview.h"
#include "game/rewards/RewardsFixture.h"

namespace {

class HudLayoutTest : public RewardsFixture {
protected:
    // A rectangle's top and bottom in reference units from the top of the screen, its left and right.
    struct Span {
        float top, bottom, left, right;
    };
    static Span Of(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return {};
        engine::Vec3 corners[4];
        engine::RectTransform::Of(object)->GetWorldCorners(corners);
        const float height = static_cast<float>(engine::Screen::kReferenceHeight);
        return {height - corners[1].y, height - corners[0].y, corners[0].x, corners[2].x};
    }
    // A text's local x (its own units, pivot at 0) on the reference screen.
    static float WorldX(engine::Text* text, float local) {
        engine::RectTransform* box = engine::RectTransform::Of(text->gameObject());
        engine::Vec3 corners[4];
        box->GetWorldCorners(corners);
        const engine::Rect r = box->rect();
        return corners[0].x + (local - r.x) * (corners[2].x - corners[0].x) / r.width;
    }
};

// Every row of the HUD ends above the held ball, for every kind the first targets spawn, also
// while the ball is dragged to either wall (it moves along the whole width of the box).
TEST_F(HudLayoutTest, TheHeldBallSitsClearOfTheHud) {
    UseScriptedHost();
    StartGame();
    advance(1.1);
    Ball* held = HeldBall();
    ASSERT_NE(held, nullptr);
    float hudBottom = 0;
    for (const char* path : {"GamePanel/TopBand", "GamePanel/PrizeBanner", "GamePanel/PrizeBtn/Caption",
                             "GamePanel/HbBtn/Caption", "GamePanel/SignInEntry/Caption",
                             "GamePanel/SuperPanelEntry/Caption", "GamePanel/Banner", "GamePanel/TargetLabel",
                             "GamePanel/NextLabel", "UiCanvas/PauseButton"}) {
        SCOPED_TRACE(path);
        hudBottom = std::max(hudBottom, Of(path).bottom);
    }
    // The next ball's preview hangs beside the target ball, above the lane too.
    const Ball* next = spawner()->preview->shown();
    ASSERT_NE(next, nullptr);
    hudBottom = std::max(hudBottom, ReferencePixel(next->transform()->position() - engine::Vec3{0, next->Radius(), 0}).y);
    const engine::Vec3 drop = held->transform()->position();
    for (uint32_t kind : {2u, 4u, 8u, 16u, 32u}) {
        SCOPED_TRACE(kind);
        held->UpdateData(kind);
        const float radius =
            held->Picture()->GetComponent<engine::CircleCollider2D>()->radius() * held->Picture()->localScale().x;
        const float ballTop = ReferencePixel(drop + engine::Vec3{0, radius, 0}).y;
        EXPECT_LT(hudBottom, ballTop);
    }
}

// The wheel's remaining-spins line reads whole: it lies between the card's title and the plate.
TEST_F(HudLayoutTest, TheWheelsSpinsLineSitsBetweenTheTitleAndThePlate) {
    StartGame();
    advance(1.1);
    ASSERT_TRUE(Click("PrizeBtn"));
    advance(0.1);
    const Span line = Of("GamePanel/Panels/PrizePanel/Card/TitleText");
    EXPECT_LE(line.bottom, Of("GamePanel/Panels/PrizePanel/Card/Plate").top);
    EXPECT_GE(line.top, Of("GamePanel/Panels/PrizePanel/Card/Title").bottom);
}

// The credited amount and its unit read as one at any amount, drawn with the game's own font:
// the unit starts just after the amount's last digit, never over it, and the pair is centred.
TEST_F(HudLayoutTest, TheCreditedAmountAndItsUnitSitSideBySide) {
    const std::string error = engine::SdlFont::InstallDefault();
    if (!error.empty()) GTEST_SKIP() << error;
    StartGame();
    advance(1.1);
    for (float amount : {0.01f, 0.3f, 2.59f, 9.99f, 10.f, 12.34f, 88.88f, 99.99f}) {
        SCOPED_TRACE(amount);
        const std::string text = ToolsMath::FloatText(amount);
        manager()->isTips = true;  // the next credit opens the credited panel
        manager()->MoneyCallback(text + "," + text + ",false");
        advance(1.0 / 60);
        ASSERT_EQ(manager()->obtainText->text, text);
        engine::Text* number = manager()->obtainText;
        engine::GameObject* unitObject = engine::GameObject::Find("GamePanel/Panels/ObtainTipsPanel/Card/ObtainRow/Unit");
        ASSERT_NE(unitObject, nullptr);
        engine::Text* unit = unitObject->GetComponent<engine::Text>();
        const size_t last = number->text.size() - 1;  // digits and the point: one byte each
        const float numberLeft = WorldX(number, number->CharacterRect(0)->x);
        const engine::Rect lastDigit = *number->CharacterRect(last);
        const float numberRight = WorldX(number, lastDigit.x + lastDigit.width);
        const engine::Rect unitCell = *unit->CharacterRect(0);
        const float unitLeft = WorldX(unit, unitCell.x), unitRight = WorldX(unit, unitCell.x + unitCell.width);
        EXPECT_GE(unitLeft, numberRight) << "the unit over the last digit";
        EXPECT_LE(unitLeft - numberRight, 20) << "the unit apart from the amount";
        EXPECT_NEAR((numberLeft + unitRight) / 2, engine::Screen::kReferenceWidth / 2.f, 4) << "the pair off centre";
        ASSERT_TRUE(Click("ObtainCloseBtn"));  // the next credit opens the panel afresh
        advance(0.1);
    }
    engine::Fonts::SetRasterizer(nullptr);
}

// A moving line is drawn only through a mask that lies inside its frame: nothing of it shows
// beyond the frame, over the level bar above the ticker or over the field below the banner.
TEST_F(HudLayoutTest, TheTickersClipTheirLinesToTheirFrames) {
    StartGame();
    advance(1.1);
    struct Case {
        const char* frame;
        const char* mask;
        const char* line;
    } cases[] = {{"GamePanel/PrizeBanner", "GamePanel/PrizeBanner/Lines", "GamePanel/PrizeBanner/Lines/ContentText"},
                 {"GamePanel/Banner", "GamePanel/Banner/Track", "GamePanel/Banner/Track/BannerText"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        ASSERT_NE(engine::GameObject::Find(c.mask)->GetComponent<engine::RectMask2D>(), nullptr);
        ASSERT_NE(engine::GameObject::Find(c.line), nullptr) << "the line moves under the mask";
        const Span frame = Of(c.frame), mask = Of(c.mask);
        EXPECT_GE(mask.top, frame.top);
        EXPECT_LE(mask.bottom, frame.bottom);
        EXPECT_GE(mask.left, frame.left);
        EXPECT_LE(mask.right, frame.right);
    }
    EXPECT_LE(Of("GamePanel/TopBand/LevelBar").bottom, Of("GamePanel/PrizeBanner").top);
}

}  // namespace
