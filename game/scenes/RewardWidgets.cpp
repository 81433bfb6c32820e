#include "game/scenes/RewardWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::RectTransform;
using engine::Vec2;

RectTransform* RewardWidgets::Box(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                                  Vec2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* RewardWidgets::Centred(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size) {
    return Box(name, parent, {0.5f, 0.5f}, position, size);
}

RectTransform* RewardWidgets::Stretch(const std::string& name, engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Image* RewardWidgets::Picture(RectTransform* rect, const std::string& sprite, engine::Color color,
                                      bool catchesPointer) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprites::Get(sprite);
    if (image->sprite && image->sprite->borderLeft > 0) image->type = engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

engine::Text* RewardWidgets::Label(RectTransform* rect, const std::string& text, int size, engine::Color color, bool bold,
                                   engine::TextAnchor alignment) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

engine::Text* RewardWidgets::Caption(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size,
                                     const std::string& text, int fontSize, engine::Color color, bool bold,
                                     engine::TextAnchor alignment) {
    return Label(Centred(name, parent, position, size), text, fontSize, color, bold, alignment);
}

engine::Button* RewardWidgets::TextButton(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size,
                                          const std::string& text, engine::Color color, int fontSize) {
    RectTransform* rect = Centred(name, parent, position, size);
    Picture(rect, "panel_bg", color, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(Stretch("Label", rect->transform()), text, fontSize, engine::Color::white(), true);
    return button;
}

engine::GameObject* RewardWidgets::DimPanel(const std::string& name, engine::Transform* parent, float dim) {
    RectTransform* root = Stretch(name, parent);
    Picture(root, "square", {0, 0, 0, dim}, true);
    engine::GameObject* panel = root->gameObject();
    panel->SetTag("Panel");
    panel->SetActive(false);
    return panel;
}
