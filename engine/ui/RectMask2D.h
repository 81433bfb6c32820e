#pragma once
// RectMask2D: clips everything under its object to its rectangle, for drawing and for the
// pointer (a hidden part cannot be pressed). The clip is the rectangle's on-screen bounding box.
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/UiPaint.h"

namespace engine {

class RectMask2D : public MonoBehaviour {
public:
    RectMask2D() : MonoBehaviour(ComponentKind::RectMask2D) {}
    // The clip in output pixels under `paint`, intersected with the clip already in force.
    std::optional<PixelRect> OutputClip(const UiPaint& paint) const;
    bool Contains(Vec2 world) const;
};

}  // namespace engine
