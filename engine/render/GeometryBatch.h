#pragma once
// GeometryBatch: gathers triangles on their way to an output and hands consecutive runs that share
// a texture to it in one DrawGeometry call. Drawing order is kept exactly: a change of texture ends
// the run.
#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

class GeometryBatch {
public:
    explicit GeometryBatch(IGraphics& graphics) : _graphics(&graphics) {}

    IGraphics& graphics() const { return *_graphics; }
    // Starts drawing with `texture` (flushing a run of another texture) and returns the index the
    // next pushed vertex gets; indices pushed afterwards are absolute, counted from that base.
    int Begin(TextureId texture);
    void PushVertex(const Vertex& vertex) { _vertices.push_back(vertex); }
    void PushTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Two triangles a-b-c and a-c-d.
    void PushQuad(int a, int b, int c, int d) { _indices.insert(_indices.end(), {a, b, c, a, c, d}); }
    // Hands the current run to the output.
    void Flush();

private:
    IGraphics* _graphics;
    TextureId _texture = 0;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
