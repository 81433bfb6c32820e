/*
 * Creates UI objects and sets their rectangles, images and texts, with nothing kept between calls.
 * The functions stack: Box and Stretch make rectangles, Picture and Label put one component on a
 * rectangle they are given, and the rest combine these into captions, buttons and dimmed layers.
 * Children are made in drawing order, so a background comes before what lies on it.
 */
#include "game/scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::RectTransform;
using engine::Vec2;

namespace UiBuild {

void OwnLayer(engine::GameObject* root, int order) {
    auto* layer = root->AddComponent<engine::Canvas>();
    // The nested canvas needs this flag for its own order to count instead of its parent canvas's.
    layer->overrideSorting = true;
    layer->SetSortingOrder(order);
}

RectTransform* Box(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    // The pivot equals the anchor, so `position` is the gap between matching corners: with anchor
    // {1, 1} and position {-40, -20} the right edge lies 40 inside the parent's and the top edge
    // 20 below its top, whatever the size.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Centred(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size) {
    return Box(name, parent, {0.5f, 0.5f}, position, size);
}

RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    // Zero offsets from both anchors make the rectangle exactly the parent's, and it follows when
    // the parent is resized.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Image* Picture(RectTransform* rect, const std::string& sprite, engine::Color color, bool catchesPointer) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprites::Get(sprite);
    // Only the left border is tested, so a sprite bordered on other sides alone is drawn Simple. A
    // null sprite also falls to Simple.
    image->type = image->sprite && image->sprite->borderLeft > 0 ? engine::Image::Type::Sliced
                                                                  : engine::Image::Type::Simple;
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

engine::Image* Icon(RectTransform* rect, const std::string& sprite, engine::Color color) {
    engine::Image* image = Picture(rect, sprite, color, false);
    image->preserveAspect = true;
    return image;
}

engine::Text* Label(RectTransform* rect, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor alignment, bool bold) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    // Lets a tap on the words reach the picture beneath, which is what makes a button's whole face
    // work.
    label->raycastTarget = false;
    return label;
}

engine::Text* Caption(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size,
                      const std::string& text, int fontSize, engine::Color color, engine::TextAnchor alignment,
                      bool bold) {
    return Label(Centred(name, parent, position, size), text, fontSize, color, alignment, bold);
}

engine::Button* TextButton(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size,
                           const std::string& text, engine::Color color, int fontSize) {
    RectTransform* rect = Centred(name, parent, position, size);
    // The background goes on the button's own object and takes the pointer there, while the label
    // is a child drawn above it.
    Picture(rect, "panel_bg", color, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(Stretch("Label", rect->transform()), text, fontSize, engine::Color::white(), engine::TextAnchor::MiddleCenter,
          true);
    return button;
}

RectTransform* DimLayer(const std::string& name, engine::Transform* parent, engine::Color dim) {
    RectTransform* root = Stretch(name, parent);
    // The dim is on the root itself, so whatever a caller adds as a child is drawn over it.
    Picture(root, "square", dim, true);
    OwnLayer(root->gameObject(), kDialogOrder);
    return root;
}

engine::GameObject* HiddenPanel(const std::string& name, engine::Transform* parent, engine::Color dim) {
    engine::GameObject* panel = DimLayer(name, parent, dim)->gameObject();
    panel->SetTag("Panel");
    // Returned inactive: callers fill it while it is hidden and must activate it to show it.
    panel->SetActive(false);
    return panel;
}

}  // namespace UiBuild
