/*
 * Renders the current scene into an offscreen target and saves it as PNG, turning exceptions from
 * either step into a logged error and false.
 */
#include "app/Screenshot.h"

#include <exception>

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"

bool SaveScreenshot(const std::string& path) {
    try {
        engine::SdlOffscreen offscreen;
        engine::RenderPipeline::Render(offscreen.graphics());
        return offscreen.SavePng(path);
    } catch (const std::exception& e) {
        engine::LogError("screenshot ", path, ": ", e.what());
        return false;
    }
}
