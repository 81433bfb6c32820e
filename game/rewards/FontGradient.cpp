/*
 * Hooks a recolouring callback into the Text on the same object when enabled and takes it out when
 * disabled. The callback holds this, so it must not outlive the component.
 */
#include "game/rewards/FontGradient.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void FontGradient::OnEnable() {
    if (auto* text = gameObject()->GetComponent<engine::Text>())
        text->modifyVertices = [this](std::vector<engine::Vertex>& vertices, engine::Rect) { ModifyVertices(vertices); };
}

void FontGradient::OnDisable() {
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->modifyVertices = nullptr;
}

void FontGradient::ModifyVertices(std::vector<engine::Vertex>& vertices) const {
    if (vertices.empty()) return;
    float lowest = vertices[0].position.y, highest = lowest;
    for (size_t i = 1; i < vertices.size(); ++i) {
        const float y = vertices[i].position.y;
        if (y > highest) highest = y;
        else if (y < lowest) lowest = y;
    }
    const float span = highest - lowest;
    for (engine::Vertex& vertex : vertices) {
        // With heights from 10 to 30, a corner at 20 gets t = 0.5, an even mix of both colours.
        const float t = span > 0 ? (vertex.position.y - lowest) / span : 1.f;
        vertex.color = engine::Color::Lerp(bottomColor, topColor, t);
    }
}
