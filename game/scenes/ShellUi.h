#pragma once
// The small UI builders the shell's scenes and window templates share: rectangles placed by an
// anchor, stretched rectangles, fills, labels, buttons that play the press animation (UIButton),
// and the number balls of the logo and the menu. Units are canvas units of the 1080 × 2160
// reference screen.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine
class UIButton;

namespace ShellUi {

inline constexpr engine::Color kNight = engine::Color::Hex(0x1F2A44);
inline constexpr engine::Color kBand = engine::Color::Hex(0x151D33);
inline constexpr engine::Color kGold = engine::Color::Hex(0xFFD66B);
inline constexpr engine::Color kOrange = engine::Color::Hex(0xFF8A3D);
inline constexpr engine::Color kSlate = engine::Color::Hex(0x5B6B8C);
inline constexpr engine::Color kCard = engine::Color::Hex(0xFFF8EC);
inline constexpr engine::Color kInk = engine::Color::Hex(0x3B2A20);
inline constexpr engine::Color kRed = engine::Color::Hex(0xD83A2E);
inline constexpr engine::Color kQuiet = engine::Color::Hex(0xB9AC9C);
inline constexpr engine::Color kDim = engine::Color::Hex(0x000000, 0.6f);

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTopRight{1, 1};

// A rectangle of `size` whose pivot sits at `anchor` of the parent, moved by `position`.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size);
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
// An image over the rectangle; `catchesPointer` keeps the pointer from what lies beneath.
engine::Image* Fill(engine::RectTransform* rect, const char* sprite, engine::Color color, bool catchesPointer = true);
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                    bool bold = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A rounded button with a label; its action goes on the UIButton's onClickAnimationComplete.
UIButton* Button(const std::string& name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                 const std::string& text, engine::Color color, int fontSize = 52);
// A glossy ball of the kind `criteria`, in the kind's colour from the kinds table and with its
// number drawn as on the field, `diameter` across, centred at `position`.
void NumberBall(engine::Transform* parent, engine::Vec2 position, float diameter, uint32_t criteria);

}  // namespace ShellUi
