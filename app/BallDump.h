#pragma once
// The balls of the field as JSON, for the state dump.
#include "engine/platform/Json.h"

class ItemSpawner;

engine::Json HeldBallJson(ItemSpawner* spawner);    // {criteria, x, y} of the ball at the drop point, or null
engine::Json FieldBallsJson(ItemSpawner* spawner);  // the children of the balls' parent, in child order
engine::Json LockBallJson(ItemSpawner* spawner);    // the target ball's criteria, or null
