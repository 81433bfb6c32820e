#pragma once
// Graphic: the base of everything a canvas draws (images, texts). It has a colour, a switch for
// whether the pointer can hit it, and the tint its button or toggle lays over it. Graphics build
// their mesh in the local units of their RectTransform (y up); the canvas walk maps it to the
// output with the object's world placement.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiPaint.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public MonoBehaviour {
public:
    Graphic() : MonoBehaviour(ComponentKind::Graphic) {}
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The canvas this graphic is drawn on (the nearest above it), or nullptr.
    Canvas* canvas() const;

    Color stateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    // Draws the graphic; the canvas walk calls it.
    virtual void Paint(const UiPaint& paint) = 0;
    // Whether a world point (screen pixels) hits the graphic: its rectangle by default.
    virtual bool HitTest(Vec2 world) const;

protected:
    // Maps local-unit vertices to the output, applies the tint and the fade, and draws them.
    // `snap` moves the whole mesh so that its local point `snapPoint` lands on a whole pixel.
    void DrawLocalMesh(const UiPaint& paint, TextureId texture, const std::vector<Vertex>& local,
                       const std::vector<int>& indices, const Vec2* snapPoint = nullptr) const;

private:
    Color _stateTint = Color::white();
};

}  // namespace engine
