#pragma once
// Canvas: the root of a screen-space UI. The canvas covers the viewport and measures it in canvas
// units of the 1080 × 2160 reference screen: its scale factor is the viewport's size over the
// reference size (width and height blended by matchWidthOrHeight on a log scale, the usual
// scaler; on an exact 9:18 viewport that is Screen::height() / 2160). World positions of the
// objects under it are screen pixels (y up), so a UI object's Transform position is where it is
// on screen.
//
// Each enabled root canvas draws in one overlay pass at its sortingOrder; higher orders are drawn
// later and lie on top for the pointer too (among equal orders the one enabled last). A Canvas
// below another canvas is only a rectangle of its parent canvas, unless it overrides sorting:
// then it and everything under it form a layer of their own at its sortingOrder, placed, faded
// and clipped by what lies above it in the parent canvas (a dialog raised above every screen
// while it stays in its screen's hierarchy). The canvases' Update also runs the event system
// once per frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Graphics.h"

namespace engine {

class Canvas : public MonoBehaviour {
public:
    Canvas() : MonoBehaviour(ComponentKind::Canvas) {}
    // A new root object with a RectTransform and a Canvas.
    static Canvas* Create(const std::string& name, int sortingOrder = 0);

    Vec2 referenceResolution{1080, 2160};
    float matchWidthOrHeight = 0.5f;  // 0 width, 1 height
    bool overrideSorting = false;     // a canvas below another: draws in a layer of its own

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    bool isRootCanvas() const;
    // A root canvas, or one below another that overrides sorting: it is drawn in a pass of its own.
    bool isLayer() const { return overrideSorting || isRootCanvas(); }

    // Places the canvas over the viewport (size and scale); drawing and the pointer call it first.
    void FitToScreen();
    void Paint(IGraphics& graphics);

    // The enabled layers (root canvases and canvases that override sorting), top-most first
    // (highest order; among equals the later enabled).
    static std::vector<Canvas*> ActiveCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Register();
    void Unregister();

    int _sortingOrder = 0;
    uint64_t _pass = 0;
    uint64_t _enableSerial = 0;
};

}  // namespace engine
