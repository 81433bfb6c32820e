#pragma once
// The small UI builders the shell's scenes and window templates add to UiBuild's primitives:
// buttons that play the press animation (UIButton) and the number balls of the logo and the menu.
// Units are canvas units of the 1080 × 2160 reference screen.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiBuild.h"

namespace engine {
class Transform;
}  // namespace engine
class UIButton;

namespace ShellUi {

using namespace UiBuild;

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

// A rounded button with a label; its action goes on the UIButton's onClickAnimationComplete.
UIButton* Button(const std::string& name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                 const std::string& text, engine::Color color, int fontSize = 52);
// A glossy ball of the kind `criteria`, in the kind's colour from the kinds table and with its
// number drawn as on the field, `diameter` across, centred at `position`.
void NumberBall(engine::Transform* parent, engine::Vec2 position, float diameter, uint32_t criteria);

}  // namespace ShellUi
