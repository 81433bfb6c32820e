#pragma once
// Image: a sprite (or a plain colour when it has none) drawn in its rectangle.
//   Simple  — the sprite stretched over the rectangle (or fitted inside with preserveAspect);
//   Sliced  — nine-slice: the sprite's borders keep their size, the middle stretches;
//   Filled  — only the part given by fillAmount (0..1) is drawn, growing from fillOrigin:
//             Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top;
//             Radial360: 0 bottom, 1 right, 2 top, 3 left, sweeping clockwise unless told not to.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;  // sliced borders shrink as this grows

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // kept within 0..1
    // Sizes the rectangle to the sprite's pixels (100 pixels per unit is one canvas unit per pixel).
    void SetNativeSize();

    // The mesh in local units: triangles through `indices`.
    void PopulateMesh(std::vector<Vertex>& vertices, std::vector<int>& indices) const;
    void Paint(const UiPaint& paint) override;

private:
    float _fillAmount = 1;
};

}  // namespace engine
