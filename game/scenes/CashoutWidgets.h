#pragma once
// CashoutWidgets: the small UI builders of the cash-out and super red-envelope panels. Units are
// canvas units of the 1080 × 2160 reference screen, y up; positions are of the rectangle's
// centre from its parent's centre unless an anchor is given.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

namespace CashoutWidgets {

inline constexpr engine::Color kCard = engine::Color::Hex(0xFFF6EC);
inline constexpr engine::Color kRed = engine::Color::Hex(0xE3392B);
inline constexpr engine::Color kDeepRed = engine::Color::Hex(0xB81A12);
inline constexpr engine::Color kGold = engine::Color::Hex(0xFFD15C);
inline constexpr engine::Color kInk = engine::Color::Hex(0x3B2A20);
inline constexpr engine::Color kQuiet = engine::Color::Hex(0x9A8C7E);
inline constexpr engine::Color kDim = engine::Color::Hex(0x000000, 0.6f);
inline constexpr engine::Color kField = engine::Color::Hex(0xFFFFFF);

engine::RectTransform* Centred(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                               engine::Vec2 size);
// `anchor` is both the anchor in the parent and the pivot of the rectangle.
engine::RectTransform* Anchored(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size);
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
engine::Image* Picture(engine::RectTransform* rect, const char* sprite, engine::Color color, bool catchesPointer);
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
engine::Text* TextAt(const std::string& name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                     const std::string& text, int fontSize, engine::Color color,
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
// A rounded button with a bold label as its first child ("Label").
engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                           engine::Vec2 size, const std::string& text, engine::Color color, int fontSize = 44);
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
