#pragma once
// UiBuild: the few primitives every screen builder of the game is made of — rectangles placed at
// an anchor of the parent or stretched over it, pictures, labels, text buttons and dimmed panels.
// The HUD, shell and cash-out builders add their own widgets (toggles, cards, fields) on top of these.
// Units are canvas units of the 1080 × 2160 reference screen, y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace UiBuild {

// The engine's names the screen builders are written in: a builder that uses this namespace (or
// one of the widget namespaces that stand on it) writes them bare.
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

// Drawing order of the game's dialogs, panels and windows: above every screen and HUD (0), the
// red-envelope rain's canvas (5) and the shell's pause button (10); under the loading cover (500)
// and the host's own screens (1000 and up). Among dialogs, the one opened last lies on top.
inline constexpr int kDialogOrder = 20;
// The shell's windows (pause, settings, the won game) lie above the game's dialogs, as the back
// key closes them first; a panel that opens while a window is up stays under it.
inline constexpr int kWindowOrder = 25;
// Above both: the short notes a dialog's buttons answer with ("保存成功").
inline constexpr int kToastOrder = 30;

inline constexpr engine::Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f}, kBottomLeft{0, 0},
    kBottomRight{1, 0}, kBottom{0.5f, 0}, kTop{0.5f, 1};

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
// The sprite fitted inside the rectangle with its proportions kept, under the pointer.
engine::Image* Icon(engine::RectTransform* rect, const std::string& sprite,
                    engine::Color color = engine::Color::white());
// A label that never takes the pointer.
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
// A label in a rectangle of its own centred at `position` of the parent.
engine::Text* Caption(const std::string& name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                      const std::string& text, int fontSize, engine::Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
// A rounded button centred at `position` with a bold white label (its first child, "Label").
engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                           const std::string& text, engine::Color color, int fontSize);
// A full-screen layer of its own at the dialogs' order: a dim of `dim` that keeps the pointer
// off everything beneath.
engine::RectTransform* DimLayer(const std::string& name, engine::Transform* parent, engine::Color dim);
// A dim layer tagged "Panel" and hidden until the game shows it.
engine::GameObject* HiddenPanel(const std::string& name, engine::Transform* parent, engine::Color dim);

}  // namespace UiBuild
