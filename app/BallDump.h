#pragma once
// The balls of the field as JSON, for the state dump. Each ball carries its criteria, its world
// x and y, its radius in world units and whether it is resting (slower than Ball::RESTING_SPEED).
#include "engine/platform/Json.h"

class ItemSpawner;

engine::Json HeldBallJson(ItemSpawner* spawner);    // {criteria, x, y} of the ball at the drop point, or null
engine::Json FieldBallsJson(ItemSpawner* spawner);  // the children of the balls' parent, in child order
engine::Json LockBallJson(ItemSpawner* spawner);    // the target ball's criteria, or null
engine::Json OverLineJson();                        // {y, armed} of the over-line, or null
