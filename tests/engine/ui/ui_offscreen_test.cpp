#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ui_DialogLayer.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};
Rgb At(const Bitmap& b, int x, int y) {
    const uint32_t p = b.pixels[static_cast<size_t>(y) * b.width + x];
    return {static_cast<int>(p & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p >> 16 & 0xFF)};
}

// Pixels of a region (output pixels, y down) that pass a test.
template <class F>
int Count(const Bitmap& b, PixelRect r, F&& f) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += f(At(b, x, y)) ? 1 : 0;
    return n;
}

class UiOffscreen : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const std::string error = SdlFont::InstallDefault();
        if (!error.empty()) GTEST_SKIP() << error;
    }
    void TearDown() override {
        Fonts::SetRasterizer(nullptr);
        EngineFixture::TearDown();
    }
    Text* Label(Transform* parent, const std::string& text, int size, Vec2 at, Vec2 box) {
        RectTransform* rt = RectTransform::Create("label", parent);
        rt->SetSizeDelta(box);
        rt->SetAnchoredPosition(at);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = text;
        t->fontSize = size;
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }
};

// The victory panel as the game builds it: a sliced dark panel, a bold title, the banner line in
// colour tags and a button. Saved as ui_panel.png in the test temp folder for a look.
TEST_F(UiOffscreen, PanelWithChineseTextDrawsCrispColouredGlyphs) {
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* panel = RectTransform::Create("victorPanel", canvas->transform());
    panel->SetSizeDelta({900, 700});  // output 90..990 across, 730..1430 down
    Image* bg = panel->gameObject()->AddComponent<Image>();
    bg->sprite = Sprites::Get("panel_bg");
    bg->type = Image::Type::Sliced;
    bg->color = Color::Hex(0x203060);

    Text* title = Label(panel->transform(), "胜利！", 72, {0, 230}, {800, 120});
    title->bold = true;
    title->effect = Text::Effect::Outline;
    title->effectDistance = {2, -2};
    Label(panel->transform(),
          "恭喜ID<color=#00C303>01234567</color>用户成功提现<color=#F6FF00>100元</color>", 44, {0, 60}, {860, 100});
    RectTransform* button = RectTransform::Create("continueBtn", panel->transform());
    button->SetSizeDelta({400, 120});
    button->SetAnchoredPosition({0, -200});
    Image* face = button->gameObject()->AddComponent<Image>();
    face->sprite = Sprites::Get("panel_bg");
    face->type = Image::Type::Sliced;
    face->color = Color::Hex(0xF0A020);
    button->gameObject()->AddComponent<Button>();
    Label(button->transform(), "继续游戏", 48, {}, {400, 120})->color = Color::Hex(0x402000);

    SdlOffscreen offscreen;
    RenderPipeline::Render(offscreen.graphics());
    const Bitmap picture = offscreen.ReadPixels();
    offscreen.SavePng((std::filesystem::path(::testing::TempDir()) / "ui_panel.png").string());

    // Banner line: 100 tall around y = 1080 - 60; green id digits and the yellow amount are there.
    const PixelRect banner{110, 970, 860, 100};
    EXPECT_GT(Count(picture, banner, [](Rgb p) { return p.g > 150 && p.r < 60 && p.b < 60; }), 200);
    EXPECT_GT(Count(picture, banner, [](Rgb p) { return p.r > 200 && p.g > 200 && p.b < 80; }), 200);
    // The white glyphs are drawn one texel per pixel: fully covered pixels come out pure white.
    EXPECT_GT(Count(picture, banner, [](Rgb p) { return p.r == 255 && p.g == 255 && p.b == 255; }), 200);
    // The title's outline is dark around white strokes.
    const PixelRect titleBox{140, 790, 800, 120};
    EXPECT_GT(Count(picture, titleBox, [](Rgb p) { return p.r == 255 && p.g == 255 && p.b == 255; }), 500);
    EXPECT_GT(Count(picture, titleBox, [](Rgb p) { return p.r < 30 && p.g < 30 && p.b < 60; }), 100);
    // Panel colour between the lines, black outside the panel, button text on the button.
    const Rgb inside = At(picture, 150, 1150);
    EXPECT_EQ(inside.r, 0x20);
    EXPECT_EQ(inside.b, 0x60);
    const Rgb outside = At(picture, 40, 400);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
    EXPECT_GT(Count(picture, {340, 1220, 400, 120}, [](Rgb p) { return p.r < 0x60 && p.g < 0x30; }), 300);
}

// A fade group at half opacity halves what the panel adds over the background.
TEST_F(UiOffscreen, FadeGroupScalesTheOpacityOfEverythingBelow) {
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* panel = RectTransform::Create("panel", canvas->transform());
    panel->SetSizeDelta({400, 400});
    panel->gameObject()->AddComponent<Image>()->color = Color::white();
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    SdlOffscreen offscreen;
    RenderPipeline::Render(offscreen.graphics());
    const Rgb p = At(offscreen.ReadPixels(), 540, 1080);
    EXPECT_NEAR(p.r, 128, 2);
}

// A dialog below a screen's canvas that draws in a layer of its own dims a higher canvas (the
// shell's pause button) and takes the fade of the group above it.
TEST_F(UiOffscreen, ADialogLayerDrawsAtItsOwnOrderUnderItsParentsFade) {
    Canvas* shell = Canvas::Create("Shell", 10);
    RectTransform* pause = RectTransform::Create("Pause", shell->transform());
    pause->SetSizeDelta({200, 200});
    pause->gameObject()->AddComponent<Image>()->color = Color::white();
    Canvas* screen = Canvas::Create("Screen");
    const DialogLayer layer(screen->transform());
    SdlOffscreen offscreen;
    const auto centre = [&] {
        RenderPipeline::Render(offscreen.graphics());
        return At(offscreen.ReadPixels(), 540, 1080).r;
    };
    EXPECT_EQ(centre(), 255) << "a plain child canvas's content is drawn with its screen, under the shell";

    layer.SortAt(20);
    EXPECT_NEAR(centre(), 128, 2);
    layer.panels->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_NEAR(centre(), 191, 2);
}

// The ticker's frame: a line wider than the frame shows only inside it.
TEST_F(UiOffscreen, MaskClipsChildrenToItsRectangle) {
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* frame = RectTransform::Create("frame", canvas->transform());
    frame->SetSizeDelta({200, 200});  // output 440..640 across
    frame->gameObject()->AddComponent<RectMask2D>();
    RectTransform* line = RectTransform::Create("contentText", frame->transform());
    line->SetSizeDelta({600, 100});
    line->gameObject()->AddComponent<Image>();
    SdlOffscreen offscreen;
    RenderPipeline::Render(offscreen.graphics());
    const Bitmap picture = offscreen.ReadPixels();
    EXPECT_EQ(At(picture, 540, 1080).r, 255);
    EXPECT_EQ(At(picture, 445, 1080).r, 255);
    EXPECT_EQ(At(picture, 430, 1080).r, 0);
    EXPECT_EQ(At(picture, 700, 1080).r, 0);
}

TEST(SdlFontOpen, AMissingFontFileIsOneErrorNamingIt) {
    std::string error;
    EXPECT_EQ(SdlFont::Open("/nonexistent/fonts/none.ttc", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/fonts/none.ttc"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
