/*
 * LateUpdate drops expired points and then records the object's position if it has moved far
 * enough. Render turns the recorded points into a strip in output pixels, styled by age, and
 * StripBuilder makes the triangles.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StripBuilder.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::Expire(double now) {
    // Points are appended in order of birth, so the expired ones form a prefix that ends at the
    // first live point.
    const auto alive = std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.born < time; });
    _points.erase(_points.begin(), alive);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    Expire(now);
    if (!emitting) return;
    const Vec3 here = transform()->position();
    if (_points.empty() || Vec3::Distance(_points.back().position, here) >= minVertexDistance)
        _points.push_back({here, now});
}

void TrailRenderer::Render(RenderContext& context) {
    // A lifetime of zero or less would break the division by `time` below.
    if (_points.empty() || time <= 0) return;
    const double now = Time::timeAsDouble();
    std::vector<StripBuilder::Point> strip;
    strip.reserve(_points.size() + 1);
    auto add = [&](Vec3 position, double age) {
        // With the default time of 5, an age of 2 gives t = 0.4: width 0.6 units and 60% of the
        // blended alpha.
        const float t = Mathf::Clamp01(static_cast<float>(age / time));
        Color color = Color::Lerp(startColor, endColor, t);
        color.a *= 1 - t;
        strip.push_back({context.ToPixels(position), Mathf::Lerp(startWidth, endWidth, t) * context.pixelsPerUnit(), color});
    };
    // Head first: the object itself, then the points from the newest to the oldest.
    if (emitting) add(transform()->position(), 0);
    // If the object rests on its newest point, StripBuilder skips the duplicate.
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) add(it->position, now - it->born);
    StripBuilder::Build(context.batch(), strip);
}

}  // namespace engine
