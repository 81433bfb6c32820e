#pragma once
// SpriteRenderer: draws a sprite at its object's world placement (position, rotation and lossy
// scale; without the rotation when `keepLevel` is set), tinted by `color` (multiplied into the sprite's pixels, alpha included). White pictures
// take a kind's colour this way.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    // Drawn level whatever the object's turn (its position and scale still count): a lit ball
    // keeps its highlight where the light is while it rolls, and an upright picture is a plain
    // rectangle, the cheapest thing to draw.
    bool keepLevel = false;

    // The registered sprite of that name (none, with a warning, when the name is unknown).
    void SetSprite(const std::string& name) { sprite = Sprites::Get(name); }

    void Render(RenderContext& context) override;
};

}  // namespace engine
