#pragma once
// InputField: a one-line text field. Pressing it gives it the keyboard; pressing elsewhere or
// Return takes it away and reports the text through onEndEdit. Typed text arrives as UTF-8 from
// the keyboard or an input method (Chinese text is composed in the IME): the composition is
// shown underlined after the text but is not part of it until the IME commits it; then the
// text grows and onValueChanged reports it. characterLimit counts characters (code points), so a
// limit never cuts a Chinese character in half. Backspace removes the last character.
//
// The field shows its text in textComponent (as plain text: markup typed by the player is shown
// as typed) and its placeholder while the text and the composition are empty.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    // Cut to characterLimit; reports a change through onValueChanged.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    const std::string& composition() const { return _composition; }
    bool isFocused() const { return _focused; }

    void ActivateInputField();
    void DeactivateInputField();

    void Update() override;
    void OnDisable() override;

protected:
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

private:
    std::string Limited(std::string text) const;
    void ReadKeyboard();
    void Show();
    Image* Marker(Ref<Image>& marker, const char* name);

    std::string _text;
    std::string _composition;
    bool _focused = false;
    Ref<Image> _caret;
    Ref<Image> _underline;
};

}  // namespace engine
