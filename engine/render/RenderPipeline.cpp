/*
 * Clears the output, draws the sorted world renderers through one batch, and then runs the
 * overlays on the same output.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderPipeline::Render(IGraphics& graphics) {
    graphics.SetClip(std::nullopt);
    const Camera* camera = Camera::main();
    graphics.Clear(camera ? camera->backgroundColor : Color::black());
    if (camera) {
        GeometryBatch batch(graphics);
        RenderContext context(batch, *camera);
        for (Renderer* renderer : Renderer::SortedForDrawing()) renderer->Render(context);
        // The last run is still waiting in the batch; drawn any later, it would cover the
        // overlays.
        batch.Flush();
    }
    RunOverlayPasses(graphics);
}

}  // namespace engine
