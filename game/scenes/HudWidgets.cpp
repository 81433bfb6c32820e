#include "game/scenes/HudWidgets.h"

#include "game/scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/DialogClose.h"

using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

namespace HudWidgets {

RectTransform* Box(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    return UiBuild::Box(name, parent, anchor, position, size);
}

RectTransform* Stretch(const std::string& name, Transform* parent) {
    return UiBuild::Stretch(name, parent);
}

engine::Image* Fill(RectTransform* rect, const char* sprite, Color color, bool catchesPointer) {
    return UiBuild::Picture(rect, sprite, color, catchesPointer);
}

engine::Text* Label(RectTransform* rect, const std::string& text, int size, Color color, TextAnchor alignment,
                    bool bold) {
    return UiBuild::Label(rect, text, size, color, alignment, bold);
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
    UiBuild::OwnLayer(panel, UiBuild::kDialogOrder);
    panel->SetTag("Panel");
    panel->SetActive(false);
    RectTransform* card = Box("Card", root->transform(), kCentre, {0, 40}, {860, height});
    Fill(card, "panel_bg", kCard);
    return card->transform();
}

void ClosesBy(engine::GameObject* panel, engine::Button* closeButton) {
    panel->AddComponent<DialogClose>()->closeButton = closeButton;
}

void Title(Transform* card, float y, const std::string& text) {
    TextBox("Title", card, kCentre, {0, y}, {780, 100}, text, 64, kRed, TextAnchor::MiddleCenter, true);
}

engine::Button* CloseCross(const std::string& name, Transform* card, float height) {
    return MakeButton(name, card, {370, height / 2 - 60}, {90, 90}, "×", kQuiet);
}

}  // namespace HudWidgets
