#include "nativehost/HostOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace nativehost {

engine::Canvas* HostOverlay::Create(const std::string& name, int sortingOrder, engine::Color background) {
    engine::Canvas* canvas = engine::Canvas::Create(name, sortingOrder);
    engine::GameObject* object = canvas->gameObject();
    engine::GameObject::DontDestroyOnLoad(object);
    engine::Image* fill = object->AddComponent<engine::Image>();
    fill->color = background;
    fill->raycastTarget = background.a > 0;
    object->SetActive(false);
    return canvas;
}

engine::RectTransform* HostOverlay::AddBox(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                                           engine::Vec2 anchorMax, engine::Color color) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->gameObject()->AddComponent<engine::Image>()->color = color;
    return rect;
}

engine::Text* HostOverlay::AddLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                                    int fontSize, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    engine::Text* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

void HostOverlay::AddButton(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size,
                            const std::string& caption, std::function<void()> onClick) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    rect->gameObject()->AddComponent<engine::Image>()->color = engine::Color{0.92f, 0.92f, 0.92f, 1};
    rect->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe(std::move(onClick));
    AddLabel("Label", rect->transform(), caption, 44)->color = engine::Color{0.15f, 0.15f, 0.15f, 1};
}

}  // namespace nativehost
