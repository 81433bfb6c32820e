#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprites.h"

namespace engine {
namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
uint64_t g_enableSerial = 0;

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// Whether an object starts a layer of its own (a canvas that overrides sorting): the walk of the
// canvas above it leaves it out.
bool StartsLayer(GameObject* go) {
    auto* canvas = go->GetComponent<Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting;
}

// The fade groups, masks and button feedback on an object, laid over what is drawn from it on:
// `paint` for its own graphics, `childClip` for its children.
void Effects(GameObject* go, UiPaint& paint, std::optional<PixelRect>& childClip) {
    for (auto& c : go->components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled()) {
            paint.alpha *= Mathf::Clamp01(group->alpha);
        } else if (auto* mask = dynamic_cast<RectMask2D*>(c.get()); mask && mask->enabled()) {
            childClip = mask->OutputClip(paint);
        } else if (auto* button = dynamic_cast<Button*>(c.get()); button && button->visualScale() != 1) {
            Vec3 corners[4];
            RectTransform::Of(go)->GetWorldCorners(corners);
            paint.ZoomAbout(Vec2::Lerp(corners[0].xy(), corners[2].xy(), 0.5f), button->visualScale());
        }
    }
}

struct Walk {
    IGraphics& graphics;
    Transform* layer;  // where this pass starts
    std::optional<PixelRect> clipInForce;

    void SetClip(const std::optional<PixelRect>& clip) {
        if (SameClip(clip, clipInForce)) return;
        graphics.SetClip(clip);
        clipInForce = clip;
    }

    // Draws an object and what is under it: the groups, masks and button feedback on the object
    // apply to its own graphics and to its children.
    void Object(Transform* t, UiPaint paint) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        if (t != layer && StartsLayer(go)) return;  // drawn in its own pass
        if (auto* rt = go->GetComponent<RectTransform>()) rt->Relayout();
        std::optional<PixelRect> childClip = paint.clip;
        Effects(go, paint, childClip);
        if (paint.alpha <= 0) return;
        for (auto& c : go->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
                SetClip(paint.clip);
                if (!paint.clip || (paint.clip->w > 0 && paint.clip->h > 0)) g->Paint(paint);
            }
        paint.clip = childClip;
        if (paint.clip && (paint.clip->w <= 0 || paint.clip->h <= 0)) return;
        for (Transform* child : t->children()) Object(child, paint);
    }
};

}  // namespace

Canvas* Canvas::Create(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    RectTransform::Of(go);
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

void Canvas::Awake() {
    UiSprites::Register();
    // Objects made under a new root canvas read their screen placement from the start; a canvas
    // on an object that has a parent is meant to lie below another canvas and keeps its rectangle.
    if (!transform()->parent()) FitToScreen();
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        const Canvas* root = transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
        return root ? root->scaleFactor() : 1.f;
    }
    const float w = static_cast<float>(std::max(Screen::width(), 1)), h = static_cast<float>(std::max(Screen::height(), 1));
    const float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight));
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || overrideSorting) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    rt->SetDrivenByCanvas(true);
    const float s = scaleFactor();
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Transform* t = transform();
    if (t->position().xy() != screen / 2) t->SetPosition({screen.x / 2, screen.y / 2, 0});
    if (t->localScale() != Vec3{s, s, 1}) t->SetLocalScale({s, s, 1});
    if (t->localEulerZ() != 0) t->SetLocalEulerZ(0);
    if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (rt->anchorMin() != Vec2{0.5f, 0.5f} || rt->anchorMax() != Vec2{0.5f, 0.5f}) rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt->sizeDelta() != screen / s) rt->SetSizeDelta(screen / s);
}

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    if (_pass) {
        Unregister();
        Register();
    }
}

void Canvas::Register() {
    _pass = AddOverlayPass(_sortingOrder, [this](IGraphics& graphics) { Paint(graphics); });
    _enableSerial = ++g_enableSerial;
    Enabled().push_back(this);
}

void Canvas::Unregister() {
    if (_pass) RemoveOverlayPass(_pass);
    _pass = 0;
    std::erase(Enabled(), this);
}

void Canvas::OnEnable() { Register(); }

void Canvas::OnDisable() {
    Unregister();
    if (Enabled().empty()) EventSystem::Reset();  // the last canvas took the pointer state with it
}

void Canvas::Update() { EventSystem::ProcessFrame(); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (c->isLayer()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder > b->_sortingOrder;
        return a->_enableSerial > b->_enableSerial;
    });
    return out;
}

void Canvas::Paint(IGraphics& graphics) {
    if (!isLayer() || !isActiveAndEnabled() || Screen::width() <= 0 || Screen::height() <= 0) return;
    FitToScreen();
    UiPaint paint;
    paint.graphics = &graphics;
    paint.toOutput = static_cast<float>(graphics.width()) / static_cast<float>(Screen::width());
    paint.canvasScale = scaleFactor() * paint.toOutput;
    // A layer below another canvas takes the fades, clips and feedback of the objects above it.
    std::vector<Transform*> above;
    for (Transform* p = transform()->parent(); p; p = p->parent()) above.push_back(p);
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        if (auto* rt = (*it)->gameObject()->GetComponent<RectTransform>()) rt->Relayout();
        std::optional<PixelRect> childClip = paint.clip;
        Effects((*it)->gameObject(), paint, childClip);
        paint.clip = childClip;
    }
    if (paint.alpha <= 0) return;
    Walk walk{graphics, transform(), std::nullopt};
    walk.Object(transform(), paint);
    walk.SetClip(std::nullopt);
}

}  // namespace engine

