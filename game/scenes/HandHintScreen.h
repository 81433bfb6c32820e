#pragma once
// The hand hint of the game screen ("GamePanel/Hand"): a pointing hand under the drop point that
// sways from side to side ("HandSway"), with the line "按住左右拖动，松手落下" below it. It lies
// over the box and under every panel, takes no taps, and is built hidden; HandHint shows it to
// a new player (the "HandHint" object made beside it).
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// `dropPoint` is the drop point in world units, seen by a camera of orthographic size `cameraSize`.
engine::GameObject* BuildHandHint(engine::Transform* hudRoot, engine::Vec3 dropPoint, float cameraSize);
