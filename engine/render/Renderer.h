#pragma once
// Renderer: the base of everything drawn in the world. An enabled renderer on an active object is
// drawn every frame; the frame draws them by sorting layer, then order in the layer, then creation
// order (earlier first, so later ones appear on top). A renderer that overrides OnEnable or
// OnDisable must call the base's.
#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {

class RenderContext;

class Renderer : public MonoBehaviour {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    uint64_t creationOrder() const { return _creationOrder; }
    virtual void Render(RenderContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The renderers drawn this frame, in drawing order.
    static std::vector<Renderer*> SortedForDrawing();

protected:
    Renderer();

private:
    uint64_t _creationOrder;
};

}  // namespace engine
