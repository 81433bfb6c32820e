/*
 * Runs the text field's editing once per Update: ReadKeyboard changes the text and composition,
 * then Show copies both to the text component and places the caret and underline. Focus comes from
 * the selection callbacks or direct calls and gates the keyboard. Text is stored through Limited,
 * which keeps it within the character limit. The two markers are images created under the text on
 * first need and reused afterwards.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr float kCaretWidth = 3, kUnderlineHeight = 3;

void PlaceMarker(Image* marker, Rect area, bool shown) {
    marker->SetEnabled(shown);
    // A hidden marker keeps its last place, so the area passed with it does not matter.
    if (!shown) return;
    RectTransform* rt = marker->rectTransform();
    rt->SetAnchoredPosition({area.x, area.y});
    rt->SetSizeDelta({area.width, area.height});
}
}  // namespace

std::string InputField::Limited(std::string text) const {
    if (characterLimit > 0 && Utf8::Length(text) > static_cast<size_t>(characterLimit))
        return Utf8::Prefix(text, static_cast<size_t>(characterLimit));
    return text;
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    // Compared after the cut: with a limit of 3, typing d after abc gives abc again, and no event
    // is raised.
    if (text == _text) return;
    _text = std::move(text);
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) { _text = Limited(std::move(text)); }

void InputField::ActivateInputField() { _focused = true; }

void InputField::DeactivateInputField() {
    // Return ends editing while the field stays selected; the later deselect then stops here, so
    // onEndEdit is not reported twice.
    if (!_focused) return;
    _focused = false;
    _composition.clear();
    onEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Cleared directly, not through DeactivateInputField, so these lines raise no onEndEdit.
    _focused = false;
    _composition.clear();
}

void InputField::Update() {
    // A focused field that is not interactable ignores the keyboard but keeps its focus.
    if (_focused && IsInteractable()) ReadKeyboard();
    Show();
}

void InputField::ReadKeyboard() {
    std::string typed;
    // Filtering by byte cannot damage a longer character, since every byte of a multi-byte UTF-8
    // sequence is above the ASCII range.
    for (char c : Input::textInput())
        if (c != '\n' && c != '\r' && c != '\t') typed.push_back(c);  // one line
    _composition = Input::composition();
    // Committed text is added before the composition check, so it is kept even if a new
    // composition is already under way.
    if (!typed.empty()) SetText(_text + typed);
    // While the IME composes, Backspace and Return are its own.
    if (!_composition.empty()) return;
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        std::string shorter = _text;
        if (Utf8::PopBack(shorter)) SetText(std::move(shorter));
    }
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

Image* InputField::Marker(Ref<Image>& marker, const char* name) {
    if (Image* existing = marker.Get()) return existing;
    Text* shown = textComponent.Get();
    RectTransform* rt = RectTransform::Create(name, shown->transform());
    // With these anchors and a zero pivot, the anchored position is simply the marker's lower-left
    // corner in the text's local coordinates.
    rt->SetAnchors(shown->rectTransform()->pivot(), shown->rectTransform()->pivot());  // the text's local origin
    rt->SetPivot({0, 0});
    Image* image = rt->gameObject()->AddComponent<Image>();
    // The marker lies over the text and would otherwise catch the pointer.
    image->raycastTarget = false;
    image->color = caretColor;
    marker = image;
    return image;
}

void InputField::Show() {
    Text* shown = textComponent.Get();
    if (!shown) return;
    shown->supportRichText = false;
    const std::string display = _text + _composition;
    if (shown->text != display) shown->text = display;
    if (Graphic* p = placeholder.Get()) {
        const bool empty = display.empty();
        if (p->enabled() != empty) p->SetEnabled(empty);
    }
    // Before the first focus no markers are made; once they exist, the code below must keep
    // running to hide them after focus is lost.
    if (!_focused && !_caret.WasSet()) return;

    const size_t textLength = Utf8::Length(_text), shownLength = Utf8::Length(display);
    // On in the first half of each second: shown at 12.3, hidden at 12.7.
    const bool blinkOn = std::fmod(Time::unscaledTime(), 1.f) < 0.5f;
    // The index is one past the last character, so the caret stands after the composition.
    const std::optional<Rect> end = shown->CharacterRect(shownLength);
    PlaceMarker(Marker(_caret, "Caret"), end ? Rect{end->x, end->y, kCaretWidth, end->height} : Rect{},
                _focused && blinkOn && end.has_value());

    // The underline runs under the composed characters of the last line they reach.
    std::optional<Rect> first, last;
    for (size_t i = textLength; i < shownLength; ++i) {
        const std::optional<Rect> cell = shown->CharacterRect(i);
        if (!cell) continue;
        // A different y means a new line, so the run starts over there. last is set whenever first
        // is, which makes reading last->y valid.
        if (!first || cell->y != last->y) first = cell;
        last = cell;
    }
    const bool underlined = _focused && first.has_value();
    PlaceMarker(Marker(_underline, "Composition"),
                underlined ? Rect{first->x, first->y, last->x + last->width - first->x, kUnderlineHeight} : Rect{},
                underlined);
}

}  // namespace engine
