#pragma once
// UiBuild: the few primitives every screen builder of the game is made of — rectangles placed at
// an anchor of the parent or stretched over it, pictures and labels. The HUD, shell, reward and
// cash-out builders add their own widgets (buttons, cards, fields) on top of these.
// Units are canvas units of the 1080 × 2160 reference screen, y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace UiBuild {

// Drawing order of the game's dialogs, panels and windows: above every screen and HUD (0), the
// red-envelope rain's canvas (5) and the shell's pause button (10); under the loading cover (500)
// and the host's own screens (1000 and up). Among dialogs, the one opened last lies on top.
inline constexpr int kDialogOrder = 20;
// The shell's windows (pause, settings, the won game) lie above the game's dialogs, as the back
// key closes them first; a panel that opens while a window is up stays under it.
inline constexpr int kWindowOrder = 25;
// Above both: the short notes a dialog's buttons answer with ("保存成功").
inline constexpr int kToastOrder = 30;

// Lifts `root` out of its screen's drawing into a layer of its own at `order`, where it stays in
// its screen's hierarchy. A dialog's root is full screen and its first picture is a dim that
// catches the pointer, so while it is up it darkens everything beneath and nothing there takes a tap.
void OwnLayer(engine::GameObject* root, int order);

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
