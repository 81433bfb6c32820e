#pragma once
// The super red-envelope side of the cash-out screens: the panel with its task chain, receive
// button, rules and withdrawal records list, and the HUD's spinning super red-envelope button.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class SuperHB;
class SuperPanel;

// The panel, hidden (scale 0), under `container`.
SuperPanel* BuildSuperPanel(engine::Transform* container);
// The button "SuperHBEntry" centred `at` above the bottom centre of the HUD; its spinning part
// is the object "SuperHB".
SuperHB* BuildSuperHB(engine::Transform* hud, engine::Vec2 at);
