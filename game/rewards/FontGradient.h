#pragma once
// FontGradient: a vertical colour gradient over the text on the same object, bottomColor at the
// lowest glyph corner and topColor at the highest, alpha included. While it is enabled it
// recolours the text's glyph quads every time the text is drawn.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Graphics.h"

class FontGradient : public engine::MonoBehaviour {
public:
    engine::Color topColor = engine::Color::white();
    engine::Color bottomColor = engine::Color::black();
    bool useGraphicAlpha = true;  // not consulted: the gradient's own alpha is used

    void OnEnable() override;
    void OnDisable() override;

    // The gradient over `vertices` (local units, y up). When every vertex sits at one height
    // there is no span to grade over, and they all take topColor.
    void ModifyVertices(std::vector<engine::Vertex>& vertices) const;
};
