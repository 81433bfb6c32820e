#pragma once
// Sprite: a picture made by code (no image files): its pixels, how many pixels make one world
// unit, its pivot and, for panels and buttons, the border kept unscaled when it is stretched.
// Sprites are registered by name with a generator and made on first use.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Graphics.h"

namespace engine {

struct Sprite {
    std::string name;
    Bitmap bitmap;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    float borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;  // 9-slice, pixels
    // Above 0 the picture is a disc of this radius (pixels) centred in the bitmap: renderers may then
    // draw it as a polygon around the disc and skip the empty corners.
    float discRadius = 0;

    Vec2 worldSize() const { return {bitmap.width / pixelsPerUnit, bitmap.height / pixelsPerUnit}; }
    // The texture of this sprite on a given output, made on first use.
    TextureId TextureFor(IGraphics& graphics) const;

private:
    friend class Sprites;
    mutable std::map<const IGraphics*, TextureId> _textures;
};

class Sprites {
public:
    using Generator = std::function<Sprite()>;
    static void Register(const std::string& name, Generator generator);
    static bool Exists(const std::string& name);
    // The sprite of that name (made once); nullptr and a warning when none is registered.
    static std::shared_ptr<Sprite> Get(const std::string& name);
    // Forget the textures made for an output that is going away.
    static void ForgetGraphics(const IGraphics& graphics);
};

}  // namespace engine
