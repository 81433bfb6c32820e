/*
 * Assembles a check box, a text field and a dimmed card from UiBuild's primitives. CheckBox and
 * Field put the control on the outer rectangle and hand it the child picture or texts it drives.
 * Card returns the rectangle to fill and passes back the layer behind it through `root`.
 */
#include "game/scenes/CashoutWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/CashoutSprites.h"

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

namespace CashoutWidgets {

engine::Toggle* CheckBox(const std::string& name, Transform* parent, Vec2 position) {
    RectTransform* rect = Centred(name, parent, position, {60, 60});
    // The picture comes from CashoutSprites, so its Register must have run before this is drawn.
    Picture(rect, CashoutSprites::AMOUNT, engine::Color::white(), true);
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    RectTransform* tick = Centred("Tick", rect->transform(), {0, 0}, {48, 48});
    toggle->graphic = Picture(tick, "checkmark", kRed, false);
    return toggle;
}

engine::InputField* Field(const std::string& name, Transform* parent, Vec2 position, Vec2 size,
                          const std::string& placeholder) {
    RectTransform* rect = Centred(name, parent, position, size);
    Picture(rect, "panel_bg", kField, true);
    auto* field = rect->gameObject()->AddComponent<engine::InputField>();
    RectTransform* shown = Stretch("Text", rect->transform());
    shown->SetOffsetMin({24, 0});
    shown->SetOffsetMax({-24, 0});
    // One line: a long text runs on past the box's edge, which clips it.
    rect->gameObject()->AddComponent<engine::RectMask2D>();
    engine::Text* text = Label(shown, "", 36, kInk, engine::TextAnchor::MiddleLeft);
    // Wrapping would break the line at the inset, 24 units inside the box.
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    field->textComponent = text;
    RectTransform* hint = Stretch("Placeholder", rect->transform());
    // The insets, size and alignment match the typed text, so the hint starts where typing will.
    hint->SetOffsetMin({24, 0});
    hint->SetOffsetMax({-24, 0});
    field->placeholder = Label(hint, placeholder, 36, kQuiet, engine::TextAnchor::MiddleLeft);
    return field;
}

Transform* Card(RectTransform*& root, const std::string& name, Transform* parent, Vec2 size, Vec2 at) {
    // The card is a child of this layer, so hiding `root` hides both; `at` moves the card alone.
    root = DimLayer(name, parent, kDim);
    RectTransform* card = Centred("Card", root->transform(), at, size);
    Picture(card, "panel_bg", kCard, true);
    return card->transform();
}

}  // namespace CashoutWidgets
