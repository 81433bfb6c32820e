#pragma once
// LineRenderer: a ribbon through a list of points, in world space or in its object's local space
// (then it moves, turns and scales with the object). Width and colour go from their start values at
// the first point to their end values at the last, in proportion to the length travelled.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f;  // world units
    Color startColor = Color::white(), endColor = Color::white();

    int positionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);  // an index outside the list is ignored with a warning
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    // Both colours at once.
    void SetColor(Color color) { startColor = endColor = color; }

    void Render(RenderContext& context) override;

private:
    std::vector<Vec3> _positions;
};

}  // namespace engine
