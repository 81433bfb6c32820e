#pragma once
// CashoutWidgets: the small UI builders the cash-out and super red-envelope panels add to
// UiBuild's primitives. Units are canvas units of the 1080 × 2160 reference screen, y up;
// positions are of the rectangle's centre from its parent's centre unless an anchor is given.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiBuild.h"

namespace engine {
class InputField;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

namespace CashoutWidgets {

using namespace UiBuild;

inline constexpr engine::Color kCard = engine::Color::Hex(0xFFF6EC);
inline constexpr engine::Color kRed = engine::Color::Hex(0xE3392B);
inline constexpr engine::Color kDeepRed = engine::Color::Hex(0xB81A12);
inline constexpr engine::Color kGold = engine::Color::Hex(0xFFD15C);
inline constexpr engine::Color kInk = engine::Color::Hex(0x3B2A20);
inline constexpr engine::Color kQuiet = engine::Color::Hex(0x9A8C7E);
inline constexpr engine::Color kDim = engine::Color::Hex(0x000000, 0.6f);
inline constexpr engine::Color kField = engine::Color::Hex(0xFFFFFF);

// The panels' buttons' label size, unless a button says otherwise.
inline constexpr int kButtonFont = 44;

// A check box: the tick is its graphic.
engine::Toggle* CheckBox(const std::string& name, engine::Transform* parent, engine::Vec2 position);
// A one-line text field with its placeholder.
engine::InputField* Field(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                          engine::Vec2 size, const std::string& placeholder);
// A full-screen layer that dims the game and keeps the pointer off it, with a card of `size`
// centred `at` from the screen's centre.
engine::Transform* Card(engine::RectTransform*& root, const std::string& name, engine::Transform* parent,
                        engine::Vec2 size, engine::Vec2 at = {0, 0});

}  // namespace CashoutWidgets
