/*
 * Finds a widget by path or name, works out where a finger could touch it, and sends a tap there.
 * AimAt runs its checks from the plainest obstacle to the subtlest: existence, active state,
 * interactability, visibility, then the event system's hit test. The first failure becomes the
 * reported reason. Both Click overloads pass the resulting Aim to Tap, which presses only when no
 * problem was found.
 */
#include "engine/ui/UiAutomation.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A fade group at or below this lets nothing be seen.
constexpr float kInvisibleAlpha = 0.01f;
// A visible part narrower than this (screen pixels) is no target for a finger.
constexpr float kSmallestTarget = 1;

// An axis-aligned box in screen pixels. Clipping boxes that do not meet gives a negative size,
// which Empty also catches: 0..10 clipped to 20..30 becomes 20..10, a width of -10.
struct Bounds {
    float x0, y0, x1, y1;
    bool Empty() const { return x1 - x0 < kSmallestTarget || y1 - y0 < kSmallestTarget; }
    Bounds Clip(const Bounds& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    Vec2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// Takes the extremes of all four corners, because rotation or a negative scale can make any of
// them the lowest or leftmost. A rotated widget therefore gets its enclosing box.
Bounds WorldBounds(GameObject* go) {
    Vec3 corners[4];
    RectTransform::Of(go)->GetWorldCorners(corners);
    Bounds b{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Vec3& c : corners) {
        b.x0 = std::min(b.x0, c.x);
        b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x);
        b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

// Climbs from the object to its root, putting each parent's name in front.
std::string PathOf(const Transform* t) {
    std::string path = t->gameObject()->name();
    for (t = t->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// A screen point as the scripts give it: reference pixels, origin top-left.
std::string ReferencePoint(Vec2 screen) {
    // At least 1, so a screen without a size does not divide by zero.
    const float w = static_cast<float>(std::max(Screen::width(), 1)), h = static_cast<float>(std::max(Screen::height(), 1));
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", screen.x * Screen::kReferenceWidth / w,
                  (h - screen.y) * Screen::kReferenceHeight / h);
    return text;
}

template <class F>
void EachObject(Transform* t, F&& f) {
    // A parent is visited before its children, and the same callable is passed down by reference,
    // so what it gathers stays in one place.
    f(t);
    for (Transform* child : t->children()) EachObject(child, f);
}

template <class F>
void EachObject(F&& f) {
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        for (GameObject* root : scene->GetRootGameObjects()) EachObject(root->transform(), f);
}

// The objects a path names, whether active or not.
std::vector<Transform*> Named(const std::string& path) {
    std::vector<Transform*> found;
    const size_t slash = path.find('/');
    if (slash == std::string::npos) {
        EachObject([&](Transform* t) {
            if (t->gameObject()->name() == path) found.push_back(t);
        });
        return found;
    }
    // "Canvas/Panel/Button" splits into the root name "Canvas" and "Panel/Button", which is looked
    // up below it. Roots that share a name are each searched, so a path can also match more than
    // once.
    const std::string head = path.substr(0, slash), rest = path.substr(slash + 1);
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->name() == head)
                if (Transform* t = root->transform()->Find(rest)) found.push_back(t);
    return found;
}

// Why a widget that is there cannot be seen, or nothing; `visible` is its part on screen.
std::string Hidden(Selectable* widget, Bounds& visible) {
    Transform* t = widget->transform();
    for (Transform* p = t; p; p = p->parent()) {
        auto* group = p->gameObject()->GetComponent<CanvasGroup>();
        if (group && group->enabled() && group->alpha <= kInvisibleAlpha) {
            char alpha[16];
            std::snprintf(alpha, sizeof alpha, "%g", group->alpha);
            return "is faded out (the fade group on " + PathOf(p) + " is at alpha " + alpha + ")";
        }
    }
    for (Transform* p = t; p; p = p->parent()) {
        const Vec3 s = p->localScale();
        if (s.x == 0 || s.y == 0) return "is scaled to zero (" + PathOf(p) + " has scale 0)";
    }
    // Written only once the fade and scale checks have passed; the caller should use it only when
    // the returned reason is empty.
    visible = WorldBounds(widget->gameObject());
    // Tested before clipping, so that a flat widget is not reported as off screen.
    if (visible.Empty()) return "has no size on screen";
    const Bounds screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    visible = visible.Clip(screen);
    if (visible.Empty()) return "is off screen";
    // Starts at the parent, so a mask on the widget itself is not considered. Each enabled mask
    // narrows what the ones below it left, and the mask that removes the last usable part is the
    // one named.
    for (Transform* p = t->parent(); p; p = p->parent()) {
        auto* mask = p->gameObject()->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        visible = visible.Clip(WorldBounds(p->gameObject()));
        if (visible.Empty()) return "is clipped away by the mask on " + PathOf(p);
    }
    return {};
}

}  // namespace

Selectable* UiAutomation::Find(const std::string& path) {
    // Inactive objects are passed over here, so one active widget is found even when inactive ones
    // share its name. No match and several matches both return null; only the second logs a
    // warning.
    std::vector<Selectable*> found;
    for (Transform* t : Named(path))
        if (auto* s = t->gameObject()->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) found.push_back(s);
    if (found.size() > 1) LogWarning("UI click: more than one active widget is named ", path);
    return found.size() == 1 ? found.front() : nullptr;
}

UiAutomation::Aim UiAutomation::AimAt(const std::string& path) {
    Aim aim;
    aim.widget = Find(path);
    if (!aim.widget) {
        // Find gives null for two different reasons, so the active matches are counted again to
        // tell them apart.
        const std::vector<Transform*> named = Named(path);
        int active = 0;
        for (Transform* t : named)
            if (auto* s = t->gameObject()->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) ++active;
        aim.problem = active > 1 ? "more than one active widget is named " + path : "no widget is named " + path;
        if (active > 1) return aim;
        for (Transform* t : named) {
            if (t->gameObject()->activeInHierarchy()) continue;
            // Ends as the topmost switched-off object on the way to the root: if both the button
            // and its canvas are off, the canvas is named, since switching on the button alone
            // would not show it.
            Transform* off = t;
            for (Transform* p = t; p; p = p->parent())
                if (!p->gameObject()->activeSelf()) off = p;
            aim.problem = PathOf(t) + " is inactive (" + PathOf(off) + " is switched off)";
        }
        return aim;
    }
    return AimAt(aim.widget);
}

UiAutomation::Aim UiAutomation::AimAt(Selectable* widget) {
    Aim aim;
    aim.widget = widget;
    if (!widget) {
        aim.problem = "no widget";
        return aim;
    }
    const std::string name = PathOf(widget->transform());
    // Comes before the interactable check, which also fails for an inactive widget and would give
    // a vaguer reason.
    if (!widget->gameObject()->activeInHierarchy()) {
        aim.problem = name + " is inactive";
        return aim;
    }
    if (!aim.widget->IsInteractable()) {
        aim.problem = name + " is not interactable";
        return aim;
    }
    Bounds visible{};
    if (std::string hidden = Hidden(aim.widget, visible); !hidden.empty()) {
        aim.problem = name + " " + hidden;
        return aim;
    }
    aim.point = visible.Centre();
    Graphic* top = EventSystem::RaycastTop(aim.point);
    // Compares the handler rather than the graphic that was hit, so the graphic on top need not be
    // the widget's own target graphic.
    if (EventSystem::HandlerFor(top) == aim.widget) return aim;
    // No graphic at the point means nothing there receives taps; otherwise the one on top is named
    // as the cover.
    aim.problem = name + (top ? " is covered by " + PathOf(top->transform()) : " takes no tap") + " at " +
                  ReferencePoint(aim.point);
    return aim;
}

namespace {

bool Tap(const UiAutomation::Aim& aim, std::string* problem) {
    std::string why = aim.problem;
    // An empty problem implies a widget, so the dereference holds. The tap's own result is
    // compared as well, since aiming only predicts who will receive it.
    if (why.empty() && EventSystem::Tap(aim.point) != aim.widget) why = PathOf(aim.widget->transform()) + " did not take the tap";
    // Written on success too, which clears a reason left from an earlier call.
    if (problem) *problem = why;
    return why.empty();
}

}  // namespace

bool UiAutomation::Click(const std::string& path, std::string* problem) { return Tap(AimAt(path), problem); }

bool UiAutomation::Click(Selectable* widget, std::string* problem) { return Tap(AimAt(widget), problem); }

}  // namespace engine
