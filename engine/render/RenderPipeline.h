#pragma once
// RenderPipeline: draws one frame to any output: the main camera's background, the world's
// renderers in drawing order (see Renderer), then the overlay passes (the UI canvases). Without a
// camera the frame is black and only the overlays are drawn. The window backend calls it every frame;
// the headless runner calls it when a screenshot is due.
#include "engine/render/Graphics.h"

namespace engine {

class RenderPipeline {
public:
    RenderPipeline() = delete;
    static void Render(IGraphics& graphics);
};

}  // namespace engine
