#include "game/scenes/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

namespace HudWidgets {

RectTransform* Box(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Stretch(const std::string& name, Transform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Image* Fill(RectTransform* rect, const char* sprite, Color color, bool catchesPointer) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprites::Get(sprite);
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

engine::Text* Label(RectTransform* rect, const std::string& text, int size, Color color, TextAnchor alignment,
                    bool bold) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    label->raycastTarget = false;
    return label;
}

engine::Text* TextBox(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                      const std::string& text, int fontSize, Color color, TextAnchor alignment, bool bold) {
    return Label(Box(name, parent, anchor, position, size), text, fontSize, color, alignment, bold);
}

engine::Button* MakeButton(const std::string& name, Transform* parent, Vec2 position, Vec2 size,
                           const std::string& text, Color color, int fontSize) {
    RectTransform* rect = Box(name, parent, kCentre, position, size);
    Fill(rect, "panel_bg", color);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(Stretch("Label", rect->transform()), text, fontSize, Color::white(), TextAnchor::MiddleCenter, true);
    return button;
}

engine::Toggle* MakeToggle(const std::string& name, Transform* parent, Vec2 position) {
    RectTransform* rect = Box(name, parent, kCentre, position, {150, 80});
    auto* back = rect->gameObject()->AddComponent<engine::Image>();
    back->sprite = engine::Sprites::Get("toggle_off");
    back->preserveAspect = true;
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    auto* on = Stretch("On", rect->transform())->gameObject()->AddComponent<engine::Image>();
    on->sprite = engine::Sprites::Get("toggle_on");
    on->preserveAspect = true;
    on->raycastTarget = false;
    toggle->graphic = on;
    return toggle;
}

Transform* PanelCard(engine::GameObject*& panel, const std::string& name, Transform* container, float height) {
    RectTransform* root = Stretch(name, container);
    Fill(root, "square", kDim);
    panel = root->gameObject();
    panel->SetTag("Panel");
    panel->SetActive(false);
    RectTransform* card = Box("Card", root->transform(), kCentre, {0, 40}, {860, height});
    Fill(card, "panel_bg", kCard);
    return card->transform();
}

void Title(Transform* card, float y, const std::string& text) {
    TextBox("Title", card, kCentre, {0, y}, {780, 100}, text, 64, kRed, TextAnchor::MiddleCenter, true);
}

engine::Button* CloseCross(const std::string& name, Transform* card, float height) {
    return MakeButton(name, card, {370, height / 2 - 60}, {90, 90}, "×", kQuiet);
}

}  // namespace HudWidgets
