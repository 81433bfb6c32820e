/*
 * Composes UiBuild's boxes, pictures and buttons into the pieces the HUD and dialogs share. A
 * dialog is normally made by calling PanelCard first, placing its content on the returned card,
 * and then passing the panel and its close button to ClosesBy.
 */
#include "game/scenes/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/DialogClose.h"

using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

namespace HudWidgets {

engine::Text* TextBox(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                      const std::string& text, int fontSize, engine::Color color, TextAnchor alignment, bool bold) {
    return Label(Box(name, parent, anchor, position, size), text, fontSize, color, alignment, bold);
}

engine::Toggle* MakeToggle(const std::string& name, Transform* parent, Vec2 position) {
    RectTransform* rect = Box(name, parent, kCentre, position, {150, 80});
    auto* back = rect->gameObject()->AddComponent<engine::Image>();
    back->sprite = engine::Sprites::Get("toggle_off");
    back->preserveAspect = true;
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    // The "on" picture lies over the "off" one and, as the toggle's graphic, is what the switch
    // shows or hides. It ignores the pointer, so taps reach the background.
    auto* on = Stretch("On", rect->transform())->gameObject()->AddComponent<engine::Image>();
    on->sprite = engine::Sprites::Get("toggle_on");
    on->preserveAspect = true;
    on->raycastTarget = false;
    toggle->graphic = on;
    return toggle;
}

Transform* PanelCard(engine::GameObject*& panel, const std::string& name, Transform* container, float height) {
    // The panel is returned through the reference, and the card is then built as its child, so
    // hiding the panel hides the card too.
    panel = HiddenPanel(name, container, kDim);
    RectTransform* card = Box("Card", panel->transform(), kCentre, {0, 40}, {860, height});
    Picture(card, "panel_bg", kCard, true);
    return card->transform();
}

void ClosesBy(engine::GameObject* panel, engine::Button* closeButton) {
    panel->AddComponent<DialogClose>()->closeButton = closeButton;
}

void Title(Transform* card, float y, const std::string& text) {
    TextBox("Title", card, kCentre, {0, y}, {780, 100}, text, 64, kRed, TextAnchor::MiddleCenter, true);
}

engine::Button* CloseCross(const std::string& name, Transform* card, float height) {
    // The height must be the card's own: for 900 the cross is centred at y = 390, 60 units below
    // the top edge at 450.
    return TextButton(name, card, {370, height / 2 - 60}, {90, 90}, "×", kQuiet, kButtonFont);
}

}  // namespace HudWidgets
