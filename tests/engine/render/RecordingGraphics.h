/*
 * Offers a fixed 1080 × 2160 surface that draws nothing: geometry is appended in order of arrival,
 * the last clear colour is remembered, and clipping is ignored.
 */
#pragma once
// An output that keeps every draw call, for tests that check what the renderers hand over.
#include <vector>

#include "engine/render/Graphics.h"

struct RecordingGraphics : engine::IGraphics {
    struct Call {
        engine::TextureId texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
    };
    int width() const override { return 1080; }
    int height() const override { return 2160; }
    // Hands out ids counting up from 1, so each texture stays distinguishable in the recorded
    // calls.
    engine::TextureId CreateTexture(const engine::Bitmap&) override { return ++textures; }
    void DestroyTexture(engine::TextureId) override {}
    void Clear(engine::Color color) override { cleared = color; }
    void DrawGeometry(engine::TextureId texture, const engine::Vertex* v, int n, const int* idx, int ni) override {
        // Copies both arrays, so a record stays valid after the caller reuses its buffers.
        calls.push_back({texture, {v, v + n}, {idx, idx + ni}});
    }
    void SetClip(std::optional<engine::PixelRect>) override {}

    engine::TextureId textures = 0;
    engine::Color cleared = engine::Color::clear();
    std::vector<Call> calls;
};
