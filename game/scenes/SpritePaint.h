#pragma once
// SpritePaint: how the game's own pictures are drawn by code — shapes given as signed distances
// (in pixels, negative inside, row 0 at the top) painted over a transparent bitmap, each shape
// blended over what is already there with a one-pixel soft edge.
#include <functional>

#include "engine/render/Sprite.h"

namespace SpritePaint {

using Distance = std::function<float(float, float)>;

// A sprite of `w` × `h` transparent pixels.
engine::Sprite Blank(int w, int h);
// Paints `color` where the distance is negative, antialiased along the shape's edge.
void Paint(engine::Bitmap& b, const Distance& shape, engine::Color color);
Distance RoundRect(float x0, float y0, float x1, float y1, float radius);
Distance Disc(float cx, float cy, float r);

}  // namespace SpritePaint
