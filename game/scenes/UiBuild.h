#pragma once
// UiBuild: the few primitives every screen builder of the game is made of — rectangles placed at
// an anchor of the parent or stretched over it, pictures and labels. The HUD, shell, reward and
// cash-out builders add their own widgets (buttons, cards, fields) on top of these.
// Units are canvas units of the 1080 × 2160 reference screen, y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace UiBuild {

// A rectangle of `size` whose pivot sits at `anchor` of the parent, moved by `position`.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size);
engine::RectTransform* Centred(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                               engine::Vec2 size);
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
// A registered sprite over the rectangle, sliced when the sprite has a nine-slice border;
// `catchesPointer` keeps the pointer from what lies beneath.
engine::Image* Picture(engine::RectTransform* rect, const std::string& sprite, engine::Color color, bool catchesPointer);
// A label that never takes the pointer.
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor alignment, bool bold);

}  // namespace UiBuild
