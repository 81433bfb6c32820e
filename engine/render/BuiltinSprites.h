#pragma once
// BuiltinSprites: the pictures the engine makes by code, registered before any other sprite.
// All are white (or white and grey) with antialiased alpha, so a renderer's colour tints them.
//
//   "circle"    256 × 256 disc, 256 px per unit (one world unit across)
//   "ball"      256 × 256 glossy ball in white and grey: a soft shade lit from the upper left, a
//               darker rim and a specular highlight; the ball (253 px) is 2.2 world units across
//               (115 px per unit)
//   "ring"      256 × 256 ring 20 px thick, 256 px per unit
//   "spark"     64 × 64 four-pointed glint with a soft core, 64 px per unit
//   "softdot"   64 × 64 round dot fading from the centre, 64 px per unit
//   "square"    4 × 4 opaque white, 4 px per unit
//   "roundrect" 64 × 64 rounded rectangle (24 px corners) with a 24 px 9-slice border on every side,
//               100 px per unit, for panels and buttons
//
// The discs of "circle", "ball" and "ring" keep a margin of two pixels inside their bitmap, so a
// drawn polygon that hugs the disc never cuts its antialiased edge.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class BuiltinSprites {
public:
    static std::vector<std::pair<std::string, Sprites::Generator>> Generators();
};

}  // namespace engine
