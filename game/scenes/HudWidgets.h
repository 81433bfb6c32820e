#pragma once
// The small UI builders of the game scene's screen layer (the HUD, its dialogs and panels), on top
// of UiBuild's primitives: anchored labels, toggles and the dialog card. Units are canvas units of
// the 1080 × 2160 reference screen, y up.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiBuild.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
class Transform;
}  // namespace engine

namespace HudWidgets {

using namespace UiBuild;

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
// The HUD's buttons' label size, unless a button says otherwise.
inline constexpr int kButtonFont = 46;

engine::Text* TextBox(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position,
                      engine::Vec2 size, const std::string& text, int fontSize, engine::Color color,
                      engine::TextAnchor alignment, bool bold = false);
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
