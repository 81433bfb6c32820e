#pragma once
// What handles the drop input: a press, the drag of that press, and its release.
#include "engine/core/Math.h"

class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    virtual void OnPress(engine::Vec3 position) = 0;
    virtual void OnDrag(engine::Vec3 position) = 0;
    virtual void OnRelease() = 0;
};
