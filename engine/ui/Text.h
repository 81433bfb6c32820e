#pragma once
// Text: UTF-8 text in its rectangle, drawn with the installed font at the output's resolution
// (canvas scale × font size pixels), so it stays crisp on any screen. Rich text (on by default)
// understands <color=...>, <b> and <size=N>; what it cannot read is shown as written.
//
// modifyVertices, when set, is called every time the text is drawn with the glyph quads (four
// vertices each: upper-left, upper-right, lower-right, lower-left) in local units (y up) and the
// text's local rectangle; it may recolour or move them (a vertical gradient, for example).
// A shadow or outline is drawn behind the quads after that, in the effect colour.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Effect { None, Shadow, Outline };

    std::string text;
    int fontSize = 14;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    bool supportRichText = true;
    Effect effect = Effect::None;
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // canvas units
    std::function<void(std::vector<Vertex>&, Rect)> modifyVertices;

    // The size the text needs on one line per '\n' (canvas units); 0 without a font.
    float preferredWidth();
    float preferredHeight();
    // The cell of the shown character at a code-point index (markup excluded), in local units;
    // the index one past the last character gives a zero-width cell where typing would continue.
    // None without a font or past that.
    std::optional<Rect> CharacterRect(size_t index);

    void Paint(const UiPaint& paint) override;

private:
    struct LayoutKey {
        std::string text;
        int fontSize = 0;
        bool bold = false, rich = false;
        TextAnchor alignment{};
        HorizontalWrapMode wrap{};
        float lineSpacing = 0, width = 0, height = 0, scale = 0;
        uint64_t generation = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    // The layout at `scale` output pixels per canvas unit, rebuilt only when something changed.
    const TextLayoutResult* Layout(float scale, HorizontalWrapMode wrap);
    float ScaleForQueries() const;

    LayoutKey _key;
    TextLayoutResult _layout;
    bool _hasLayout = false;
    float _paintedScale = 0;
};

}  // namespace engine
