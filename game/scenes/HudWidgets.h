#pragma once
// The small UI builders of the game scene's screen layer (the HUD, its dialogs and panels):
// rectangles placed by an anchor, stretched rectangles, fills, labels, buttons, toggles and the
// dialog card. Units are canvas units of the 1080 × 2160 reference screen, y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

namespace HudWidgets {

inline constexpr engine::Color kBand = engine::Color::Hex(0x151D33, 0.92f);
inline constexpr engine::Color kGold = engine::Color::Hex(0xFFD66B);
inline constexpr engine::Color kBarBack = engine::Color::Hex(0x33405F);
inline constexpr engine::Color kBarFill = engine::Color::Hex(0xFFC53D);
inline constexpr engine::Color kChip = engine::Color::Hex(0xFFE7A3);
inline constexpr engine::Color kRed = engine::Color::Hex(0xD83A2E);
inline constexpr engine::Color kInk = engine::Color::Hex(0x3B2A20);
inline constexpr engine::Color kCard = engine::Color::Hex(0xFFF8EC);
inline constexpr engine::Color kDim = engine::Color::Hex(0x000000, 0.55f);
inline constexpr engine::Color kButton = engine::Color::Hex(0xFF8A3D);
inline constexpr engine::Color kQuiet = engine::Color::Hex(0xB9AC9C);
inline constexpr engine::Color kToast = engine::Color::Hex(0x000000, 0.78f);

inline constexpr engine::Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f}, kBottomLeft{0, 0},
    kBottomRight{1, 0}, kBottom{0.5f, 0}, kTop{0.5f, 1};

// A rectangle of `size` whose pivot sits at `anchor` of the parent, moved by `position`.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size);
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
// A sliced image over the rectangle; `catchesPointer` keeps the pointer from what lies beneath.
engine::Image* Fill(engine::RectTransform* rect, const char* sprite, engine::Color color, bool catchesPointer = true);
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
engine::Text* TextBox(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position,
                      engine::Vec2 size, const std::string& text, int fontSize, engine::Color color,
                      engine::TextAnchor alignment, bool bold = false);
// A rounded button centred at `position` with a bold white label (its first child, "Label").
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                           const std::string& text, engine::Color color = kButton, int fontSize = 46);
// A switch centred at `position`: the "on" picture is its graphic.
engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, engine::Vec2 position);
// A hidden full-screen panel tagged "Panel" in a dialog layer of its own: a dim that covers the
// whole screen (HUD and pause button included) and keeps the pointer off it, and a card of
// `height` (returned) a little above the centre.
engine::Transform* PanelCard(engine::GameObject*& panel, const std::string& name, engine::Transform* container,
                             float height);
// The back key and a tap on the dim around the card press `closeButton` (DialogClose).
void ClosesBy(engine::GameObject* panel, engine::Button* closeButton);
void Title(engine::Transform* card, float y, const std::string& text);
// The "×" in a card's upper right corner.
engine::Button* CloseCross(const std::string& name, engine::Transform* card, float height);

}  // namespace HudWidgets
