#pragma once
// SpriteRenderer: draws a sprite at its object's world placement (position, rotation and lossy
// scale), tinted by `color` (multiplied into the sprite's pixels, alpha included). White pictures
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

    // The registered sprite of that name (none, with a warning, when the name is unknown).
    void SetSprite(const std::string& name) { sprite = Sprites::Get(name); }

    void Render(RenderContext& context) override;
};

}  // namespace engine
