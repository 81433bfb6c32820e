#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RecordingGraphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ui_FixedFont.h"

using namespace engine;

namespace {

class TextPaint : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Canvas* canvas = Canvas::Create("Canvas");
        RectTransform* rt = RectTransform::Create("bannerText", canvas->transform());
        rt->SetSizeDelta({400, 100});
        text = rt->gameObject()->AddComponent<Text>();
        text->fontSize = 40;
        text->text = "<color=#00C303>12</color>元";
    }
    std::vector<Vertex> Drawn() {
        RecordingGraphics out;
        RenderPipeline::Render(out);
        Fonts::ForgetGraphics(out);  // the output goes away with this call
        std::vector<Vertex> all;
        for (auto& call : out.calls) all.insert(all.end(), call.vertices.begin(), call.vertices.end());
        return all;
    }
    FixedFontInstalled font;
    Text* text = nullptr;
};

// The HUD's gradient effect: the hook sees every glyph quad in local units inside the text's
// rectangle and its colours are what is drawn, faded by the group above.
TEST_F(TextPaint, VertexHookRecoloursTheGlyphQuads) {
    const Color top{1, 1, 0, 1}, bottom{1, 0, 0, 1};
    size_t seen = 0;
    text->modifyVertices = [&](std::vector<Vertex>& v, Rect r) {
        seen = v.size();
        float lo = v[0].position.y, hi = lo;
        for (const Vertex& p : v) {
            EXPECT_TRUE(r.Contains(p.position));
            lo = std::min(lo, p.position.y);
            hi = std::max(hi, p.position.y);
        }
        for (Vertex& p : v) p.color = Color::Lerp(bottom, top, (p.position.y - lo) / (hi - lo));
    };
    text->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const std::vector<Vertex> drawn = Drawn();
    EXPECT_EQ(seen, 3u * 4);
    ASSERT_EQ(drawn.size(), seen);
    for (const Vertex& v : drawn) {
        EXPECT_FLOAT_EQ(v.color.r, 1);
        EXPECT_FLOAT_EQ(v.color.a, 0.5f);
        // Output y grows downwards: the upper edge of a glyph got the top colour.
        const bool upper = v.position.y < 1080 - 50 + 20;
        EXPECT_FLOAT_EQ(v.color.g, upper ? 1.f : 0.f) << v.position.y;
    }
}

TEST_F(TextPaint, MarkupColoursAndOutlineCopies) {
    text->color = Color{1, 1, 1, 0.8f};
    std::vector<Vertex> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_EQ(drawn[0].color, (Color{0, 0xC3 / 255.f, 3 / 255.f, 0.8f}));  // tag colour, the text's alpha
    EXPECT_EQ(drawn[8].color, (Color{1, 1, 1, 0.8f}));

    text->effect = Text::Effect::Outline;
    text->effectColor = Color{0, 0, 0, 1};
    text->effectDistance = {2, -2};
    drawn = Drawn();
    ASSERT_EQ(drawn.size(), 5u * 12);  // four copies behind, then the glyphs
    for (size_t i = 0; i < 48; ++i) EXPECT_EQ(drawn[i].color, (Color{0, 0, 0, 0.8f}));
    EXPECT_FLOAT_EQ(drawn[0].position.x - drawn[48].position.x, 2);
    EXPECT_FLOAT_EQ(drawn[0].position.y - drawn[48].position.y, 2);
}

}  // namespace
