#pragma once
// StripBuilder: turns a polyline into a ribbon of plain-coloured triangles for the line and trail
// renderers. Width and colour are given per point and blend along each segment; corners are mitred
// (the miter is limited to twice the half-width, so a hairpin never shoots out a spike).
#include <vector>

#include "engine/render/GeometryBatch.h"

namespace engine {

class StripBuilder {
public:
    struct Point {
        Vec2 position;  // output pixels
        float width;    // output pixels
        Color color;
    };
    // Pushes the ribbon into `batch`; points closer than a hundredth of a pixel to the previous one
    // are skipped, and fewer than two distinct points draw nothing.
    static void Build(GeometryBatch& batch, const std::vector<Point>& points);
};

}  // namespace engine
