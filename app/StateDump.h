#pragma once
#include <string>

#include "engine/platform/Json.h"

// The game's state as JSON: time, scene, progress, gates, the balls on the field, panels shown,
// stored values and every host request made. Fields whose owner does not exist are null.
engine::Json BuildStateDump();
bool WriteStateDump(const std::string& path);
