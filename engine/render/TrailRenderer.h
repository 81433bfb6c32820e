#pragma once
// TrailRenderer: a ribbon behind a moving object. After each frame's updates it records the object's
// world position whenever it has moved at least `minVertexDistance` from the last recorded point;
// every point lives `time` seconds (scaled time). The ribbon runs from the object (start width and
// colour) to the oldest point (end width and colour), by age, and its alpha fades to nothing as a
// point expires, so the tail never pops. While `emitting` is off nothing new is recorded and the
// trail drains away. Enabling the trail starts it afresh where the object is, so an object reused
// elsewhere never draws a streak from where it was before.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5;                           // seconds a point lives
    float startWidth = 1, endWidth = 0;       // world units
    Color startColor = Color::white(), endColor = Color::white();
    float minVertexDistance = 0.1f;           // world units
    bool emitting = true;

    // Forgets every recorded point.
    void Clear() { _points.clear(); }
    // Recorded points, oldest first.
    int positionCount() const { return static_cast<int>(_points.size()); }
    Vec3 GetPosition(int index) const { return _points.at(static_cast<size_t>(index)).position; }

    void OnEnable() override;
    void LateUpdate() override;
    void Render(RenderContext& context) override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    void Expire(double now);
    std::vector<Point> _points;
};

}  // namespace engine
