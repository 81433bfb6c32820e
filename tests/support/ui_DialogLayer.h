#pragma once
// A dialog as the screens build one: a "Panels" rect filling the screen's canvas and, in it, a
// "Dialog" filling that, dimmed half black. At first it is drawn and hit with its screen; given a
// layer, it is a canvas of its own at that layer's order.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

struct DialogLayer {
    engine::RectTransform* panels = nullptr;
    engine::RectTransform* dialog = nullptr;

    explicit DialogLayer(engine::Transform* screen) {
        panels = Filling("Panels", screen);
        dialog = Filling("Dialog", panels->transform());
        dialog->gameObject()->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.5f};
    }
    void SortAt(int order) const {
        auto* layer = dialog->gameObject()->AddComponent<engine::Canvas>();
        layer->overrideSorting = true;
        layer->SetSortingOrder(order);
    }

private:
    static engine::RectTransform* Filling(const char* name, engine::Transform* parent) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return rect;
    }
};
