/*
 * Puts the reward screens' widgets together by handing the basic shapes to UiBuild and combining
 * them into captions, buttons and dimmed panels. A rectangle is made first, then pictures, labels
 * or components are placed on it, and the piece the caller works with next is returned. Nothing is
 * kept between calls.
 */
#include "game/scenes/RewardWidgets.h"

#include "game/scenes/UiBuild.h"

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
    return UiBuild::Box(name, parent, anchor, position, size);
}

RectTransform* RewardWidgets::Centred(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size) {
    return UiBuild::Centred(name, parent, position, size);
}

RectTransform* RewardWidgets::Stretch(const std::string& name, engine::Transform* parent) {
    return UiBuild::Stretch(name, parent);
}

engine::Image* RewardWidgets::Picture(RectTransform* rect, const std::string& sprite, engine::Color color,
                                      bool catchesPointer) {
    return UiBuild::Picture(rect, sprite, color, catchesPointer);
}

// UiBuild::Label takes the alignment before the bold flag, the reverse of the order here, so the
// last two arguments change places on the way.
engine::Text* RewardWidgets::Label(RectTransform* rect, const std::string& text, int size, engine::Color color, bool bold,
                                   engine::TextAnchor alignment) {
    return UiBuild::Label(rect, text, size, color, alignment, bold);
}

engine::Text* RewardWidgets::Caption(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size,
                                     const std::string& text, int fontSize, engine::Color color, bool bold,
                                     engine::TextAnchor alignment) {
    return Label(Centred(name, parent, position, size), text, fontSize, color, bold, alignment);
}

// The picture is told to catch the pointer, which Picture does not do by default, so the whole
// button area takes the press. No handler is attached; that is left to the caller, through the
// returned Button.
engine::Button* RewardWidgets::TextButton(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size,
                                          const std::string& text, engine::Color color, int fontSize) {
    RectTransform* rect = Centred(name, parent, position, size);
    Picture(rect, "panel_bg", color, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(Stretch("Label", rect->transform()), text, fontSize, engine::Color::white(), true);
    return button;
}

// `dim` is the alpha of a black layer: 0 leaves the view clear, 1 blacks it out. The panel comes
// back inactive, so callers can fill it unseen and must activate it to show it.
engine::GameObject* RewardWidgets::DimPanel(const std::string& name, engine::Transform* parent, float dim) {
    RectTransform* root = Stretch(name, parent);
    Picture(root, "square", {0, 0, 0, dim}, true);
    engine::GameObject* panel = root->gameObject();
    UiBuild::OwnLayer(panel, UiBuild::kDialogOrder);
    panel->SetTag("Panel");
    panel->SetActive(false);
    return panel;
}
