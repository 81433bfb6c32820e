#pragma once
// NumberLabel: the bold number drawn on a ball, in world space. The glyphs come from the
// "ball_digits" strip (white with a dark outline, so the number reads on every kind's colour)
// and are tinted by `color`. The text is centred on the label's object and follows its position
// and scale but never its rotation: a rolling ball's number stays level. A long number shrinks to
// stay within `maxWidth`, so six digits still fit a ball.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

class NumberLabel : public engine::Renderer {
public:
    float height = 1.05f;   // glyph height, local units
    float maxWidth = 1.7f;  // widest text, local units
    engine::Color color = engine::Color::white();

    const std::string& text() const { return _text; }
    // Characters the strip does not hold are left out.
    void SetText(std::string text) { _text = std::move(text); }

    void Render(engine::RenderContext& context) override;

private:
    std::string _text;
    std::shared_ptr<engine::Sprite> _strip, _largeStrip;
};
