/*
 * Small builders that the cash-out panels are put together from. The first five pass straight on
 * to UiBuild, and the others combine them into texts, buttons, check boxes, input fields and
 * dialog cards. Each composite creates its rectangle first, then the picture and the component on
 * the same object, then the children. Callers get back the part they will need later and attach
 * the click handlers themselves.
 */
#include "game/scenes/CashoutWidgets.h"

#include "game/scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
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

RectTransform* Centred(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
    return UiBuild::Centred(name, parent, position, size);
}

RectTransform* Anchored(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    return UiBuild::Box(name, parent, anchor, position, size);
}

RectTransform* Stretch(const std::string& name, Transform* parent) {
    return UiBuild::Stretch(name, parent);
}

engine::Image* Picture(RectTransform* rect, const char* sprite, engine::Color color, bool catchesPointer) {
    return UiBuild::Picture(rect, sprite, color, catchesPointer);
}

engine::Text* Label(RectTransform* rect, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor alignment, bool bold) {
    return UiBuild::Label(rect, text, size, color, alignment, bold);
}

engine::Text* TextAt(const std::string& name, Transform* parent, Vec2 position, Vec2 size, const std::string& text,
                     int fontSize, engine::Color color, engine::TextAnchor alignment, bool bold) {
    return Label(Centred(name, parent, position, size), text, fontSize, color, alignment, bold);
}

// The picture catches the pointer and gives the button its area to press. `color` tints that face,
// while the label is white whatever the tint, so a pale colour would make it hard to read.
engine::Button* TextButton(const std::string& name, Transform* parent, Vec2 position, Vec2 size,
                           const std::string& text, engine::Color color, int fontSize) {
    RectTransform* rect = Centred(name, parent, position, size);
    Picture(rect, "panel_bg", color, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(Stretch("Label", rect->transform()), text, fontSize, engine::Color::white(), engine::TextAnchor::MiddleCenter,
          true);
    return button;
}

engine::Toggle* CheckBox(const std::string& name, Transform* parent, Vec2 position) {
    RectTransform* rect = Centred(name, parent, position, {60, 60});
    Picture(rect, CashoutSprites::AMOUNT, engine::Color::white(), true);
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    // The tick does not catch the pointer, so a press on it is left to the box beneath. At 48 in a
    // box of 60 it leaves a margin of 6 on each side.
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
    // Keeps the text 24 units clear of the left and right edges. The placeholder below uses the
    // same insets, so that typed text starts where the hint stood.
    shown->SetOffsetMin({24, 0});
    shown->SetOffsetMax({-24, 0});
    // One line: a long text runs on past the box's edge, which clips it.
    rect->gameObject()->AddComponent<engine::RectMask2D>();
    engine::Text* text = Label(shown, "", 36, kInk, engine::TextAnchor::MiddleLeft);
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    field->textComponent = text;
    RectTransform* hint = Stretch("Placeholder", rect->transform());
    hint->SetOffsetMin({24, 0});
    hint->SetOffsetMax({-24, 0});
    field->placeholder = Label(hint, placeholder, 36, kQuiet, engine::TextAnchor::MiddleLeft);
    return field;
}

// Hands back two things: `root` is the full-screen layer, the object to show or hide, and the
// return value is the card to put content on. `root` is overwritten, so lambdas may capture it
// only after this call. The window is left active, and a caller that wants it closed at first has
// to hide it.
Transform* Card(RectTransform*& root, const std::string& name, Transform* parent, Vec2 size, Vec2 at) {
    root = Stretch(name, parent);
    Picture(root, "square", kDim, true);
    // The window gets a layer of its own at the dialog order instead of relying on its place among
    // its siblings alone.
    UiBuild::OwnLayer(root->gameObject(), UiBuild::kDialogOrder);
    RectTransform* card = Centred("Card", root->transform(), at, size);
    Picture(card, "panel_bg", kCard, true);
    return card->transform();
}

}  // namespace CashoutWidgets
