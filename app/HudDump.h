#pragma once
// The HUD, the money display and the settings panel as JSON, for the state dump ("hud"): what
// each shows now. A text that is hidden is null.
#include "engine/platform/Json.h"

engine::Json HudJson();
