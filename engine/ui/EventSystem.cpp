/*
 * Finds what lies under a screen point and turns the mouse state into calls on selectables.
 * ProcessFrame and Tap share one path: RaycastTop picks a graphic, HandlerFor climbs from it to a
 * selectable, and the caller checks that it is interactable. The raycast asks Canvas for its
 * layers, passes each through ReachesLayer and gathers hits with Collect. The press and the focus
 * live in one static State between frames.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

struct State {
    Ref<Selectable> pressed;
    Ref<Selectable> selected;
    int64_t lastFrame = -1;
};
State& S() {
    static State state;
    return state;
}

// The component as T when it is of that kind (the raycast walks every component it passes).
template <class T>
T* AsKind(Component* c, ComponentKind kind) {
    // The cast is unchecked, so T must be the class whose constructor passes this kind.
    return c->Is(kind) ? static_cast<T*>(c) : nullptr;
}

// Whether the pointer can reach a layer below another canvas through the objects above it.
bool ReachesLayer(Transform* layer, Vec2 p) {
    // Starts at the parent because Collect tests the layer's own groups and masks; a root canvas
    // has no parent and passes.
    for (Transform* t = layer->parent(); t; t = t->parent())
        for (auto& c : t->gameObject()->components()) {
            auto* group = AsKind<CanvasGroup>(c.get(), ComponentKind::CanvasGroup);
            if (group && group->enabled() && !group->blocksRaycasts) return false;
            auto* mask = AsKind<RectMask2D>(c.get(), ComponentKind::RectMask2D);
            if (mask && mask->enabled() && !mask->Contains(p)) return false;
        }
    return true;
}

// Collects the hits under one object of a layer in drawing order (the last one is on top).
void Collect(Transform* layer, Transform* t, Vec2 p, std::vector<Graphic*>& hits) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    bool childrenReachable = true;
    // This pass finishes before any hit is added, so a blocking group counts even when listed
    // after the graphic.
    for (auto& c : go->components()) {
        auto* group = AsKind<CanvasGroup>(c.get(), ComponentKind::CanvasGroup);
        if (group && group->enabled() && !group->blocksRaycasts) return;
        auto* mask = AsKind<RectMask2D>(c.get(), ComponentKind::RectMask2D);
        // A mask cuts off children only; graphics on its own object can still be hit.
        if (mask && mask->enabled() && !mask->Contains(p)) childrenReachable = false;
        auto* canvas = AsKind<Canvas>(c.get(), ComponentKind::Canvas);
        if (t != layer && canvas && canvas->enabled() && canvas->overrideSorting) return;  // a layer of its own
    }
    for (auto& c : go->components())
        if (auto* g = AsKind<Graphic>(c.get(), ComponentKind::Graphic);
            g && g->enabled() && g->raycastTarget && g->HitTest(p))
            hits.push_back(g);
    if (!childrenReachable) return;
    for (Transform* child : t->children()) Collect(layer, child, p, hits);
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<Graphic*> all;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        canvas->FitToScreen();
        std::vector<Graphic*> hits;
        if (ReachesLayer(canvas->transform(), screen)) Collect(canvas->transform(), canvas->transform(), screen, hits);
        // Collect gives drawing order, so each layer is reversed: a front layer with panel, icon
        // and a back layer with sky yield icon, panel, sky.
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

Graphic* EventSystem::RaycastTop(Vec2 screen) {
    const std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUIObject() { return RaycastTop(Input::mousePosition().xy()) != nullptr; }

Selectable* EventSystem::HandlerFor(Graphic* hit) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        // Interactability is not tested here, so a non-interactable button still shields a
        // selectable above it.
        for (auto& c : t->gameObject()->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
        if (t->gameObject()->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

Selectable* EventSystem::Tap(Vec2 screen) {
    Selectable* target = HandlerFor(RaycastTop(screen));
    // A miss leaves the focus alone, whereas a missed press in ProcessFrame clears it.
    if (!target || !target->IsInteractable()) return nullptr;
    SetSelected(target);
    target->PointerDown(screen);
    target->PointerUp(screen);
    target->Click();
    return target;
}

Selectable* EventSystem::currentSelected() { return S().selected.Get(); }

void EventSystem::SetSelected(Selectable* selectable) {
    State& s = S();
    Selectable* before = s.selected.Get();
    if (before == selectable) return;
    // Stored before the callbacks, so currentSelected already gives the new one inside Deselect.
    s.selected = selectable;
    if (before) before->Deselect();
    if (selectable) selectable->Select();
}

void EventSystem::ProcessFrame() {
    State& s = S();
    if (s.lastFrame == Time::frameCount()) return;
    s.lastFrame = Time::frameCount();
    const Vec2 p = Input::mousePosition().xy();

    if (Input::GetMouseButtonDown(0)) {
        Selectable* target = HandlerFor(RaycastTop(p));
        if (target && !target->IsInteractable()) target = nullptr;
        SetSelected(target);
        s.pressed = target;
        if (target) target->PointerDown(p);
    }
    // Not an else branch: a press and release within one frame runs down, up and click together.
    Selectable* pressed = s.pressed.Get();
    if (!pressed) return;
    if (Input::GetMouseButton(0)) pressed->Drag(p);
    if (Input::GetMouseButtonUp(0)) {
        // Cleared before the callbacks run; a release elsewhere still gets PointerUp but no Click.
        s.pressed = nullptr;
        pressed->PointerUp(p);
        if (HandlerFor(RaycastTop(p)) == pressed) pressed->Click();
    }
}

// Deselect is not called, and lastFrame returns to -1, so ProcessFrame can run again in the same
// frame.
void EventSystem::Reset() { S() = State{}; }

}  // namespace engine
