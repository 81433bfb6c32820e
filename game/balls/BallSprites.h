#pragma once
// BallSprites: the ball's own pictures, made by code and registered by name: the bold digit
// strips the number label draws from, and the three booster markers drawn over a ball (the same
// 2.2 world units across as the engine's "ball" picture, so they cover it at any kind's scale).
//
//   "ball_digits"        the glyphs 0-9, t and the unit letters K M B T, white with a dark
//                        outline, one GLYPH_WIDTH × GLYPH_HEIGHT cell each, left to right
//   "ball_digits_large"  the same at twice the size, for numbers drawn large
//   "ball_color"         a rainbow ball: the colour booster
//   "ball_10t"           a steel weight marked "10t": the 10t booster
//   "ball_hb"            a red envelope with a gold seal: the red-envelope ball
#include <string>

#include "engine/core/Math.h"

class BallSprites {
public:
    static constexpr int GLYPH_WIDTH = 64;
    static constexpr int GLYPH_HEIGHT = 96;
    static constexpr const char* GLYPHS = "0123456789tKMBT";
    // The digits' face and their opaque outline: on every kind's colour one of the two stands
    // out at 4.5:1 or more (the kinds table is chosen so), so a number reads on any ball.
    static constexpr engine::Color DIGIT_FILL{1, 1, 1, 1};
    static constexpr engine::Color DIGIT_OUTLINE{0.06f, 0.05f, 0.09f, 1};

    static constexpr const char* DIGITS = "ball_digits";
    static constexpr const char* DIGITS_LARGE = "ball_digits_large";
    static constexpr const char* COLOR_MARKER = "ball_color";
    static constexpr const char* T10_MARKER = "ball_10t";
    static constexpr const char* HB_MARKER = "ball_hb";       // a red-envelope ball: the seal above its number
    static constexpr const char* HB_ENVELOPE = "hb_envelope";  // the envelope of the panels and the HUD

    static void Register();
    // The cell of `glyph` in the digit strip; -1 for a character it does not hold.
    static int GlyphIndex(char glyph);
};
