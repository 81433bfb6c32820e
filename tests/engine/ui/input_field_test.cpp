/*
 * Drives a text input field through injected pointer, key, text and composition events, running a
 * frame after them so that the field takes them in. The fixture builds the field with its text and
 * placeholder and records every value-changed and end-edit callback in two lists. The tests then
 * compare the committed text, the displayed text and those lists, since text still being composed
 * must show up only in the display.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ui_FixedFont.h"

using namespace engine;

namespace {

// The address form's name field: a 600 × 80 box in the middle of the screen.
class AddressField : public EngineFixture {
protected:
    // Input state is static, so it is cleared here and again in TearDown to keep one test's events
    // out of the next.
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        Canvas* canvas = Canvas::Create("Canvas");
        RectTransform* box = RectTransform::Create("peopleInput", canvas->transform());
        box->SetSizeDelta({600, 80});
        box->gameObject()->AddComponent<Image>();
        field = box->gameObject()->AddComponent<InputField>();
        RectTransform* shown = RectTransform::Create("Text", box->transform());
        shown->SetAnchors({0, 0}, {1, 1});
        shown->SetSizeDelta({0, 0});
        field->textComponent = shown->gameObject()->AddComponent<Text>();
        field->textComponent->fontSize = 40;
        RectTransform* hint = RectTransform::Create("Placeholder", box->transform());
        field->placeholder = hint->gameObject()->AddComponent<Text>();
        field->onValueChanged.Subscribe([this](std::string t) { changes.push_back(std::move(t)); });
        field->onEndEdit.Subscribe([this](std::string t) { ended.push_back(std::move(t)); });
        Frame();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Input::Reset();
    }
    // Press and release each get their own frame, so the field sees them as two separate steps.
    void Tap(Vec2 at) {
        Input::InjectPointerDown(at);
        Frame();
        Input::InjectPointerUp(at);
        Frame();
    }
    FixedFontInstalled font;
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(AddressField, ComposedChineseCountsOnlyWhenTheImeCommitsIt) {
    Tap({540, 1080});
    ASSERT_TRUE(field->isFocused());

    Input::InjectComposition("zhang");
    Frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->textComponent->text, "zhang");  // shown while composing
    EXPECT_FALSE(field->placeholder->enabled());
    GameObject* underline = field->textComponent->gameObject()->transform()->Find("Composition")->gameObject();
    Image* mark = underline->GetComponent<Image>();
    ASSERT_TRUE(mark->enabled());
    // At font size 40 the test font advances 20 units per Latin letter, so "zhang" is 100 wide.
    EXPECT_FLOAT_EQ(mark->rectTransform()->sizeDelta().x, 5 * 20);  // under the five letters
    Input::InjectKey(KeyCode::Backspace);  // the IME's own while it composes
    Frame();
    EXPECT_TRUE(changes.empty());

    // A commit and a new composition arrive in the same frame: the committed character joins the
    // text first, and the composition is displayed after it, so the underline starts at character
    // index 1.
    Input::InjectText("张");
    Input::InjectComposition("san");
    Frame();
    EXPECT_EQ(field->text(), "张");
    EXPECT_EQ(field->textComponent->text, "张san");
    EXPECT_FLOAT_EQ(mark->rectTransform()->anchoredPosition().x, field->textComponent->CharacterRect(1)->x);

    Input::InjectText("三");
    Frame();
    EXPECT_EQ(field->text(), "张三");
    EXPECT_FALSE(mark->enabled());
    Input::InjectKey(KeyCode::Backspace);  // one character, not one byte
    Frame();
    EXPECT_EQ(field->text(), "张");
    // Neither the compositions nor the Backspace pressed during the first one left an entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"张", "张三", "张"}));

    // The box spans y 1040 to 1120, so this tap misses it.
    Tap({540, 200});  // elsewhere: editing ends
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"张"}));
    // Without focus, typed text is dropped.
    Input::InjectText("x");
    Frame();
    EXPECT_EQ(field->text(), "张");
}

TEST_F(AddressField, TheLimitCountsCharactersAndTheFieldStaysOneLine) {
    field->characterLimit = 4;
    Tap({540, 1080});
    // The line break is removed and uses up none of the limit: three characters before it and one
    // after make four.
    Input::InjectText("北京市\n海淀区");
    Frame();
    EXPECT_EQ(field->text(), "北京市海");
    // Text set from code is cut to the limit too, seven characters down to four.
    field->SetText("上海市浦东新区");
    EXPECT_EQ(field->text(), "上海市浦");
    // Return ends the edit instead of adding a line break, and reports the text once.
    Input::InjectKey(KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"上海市浦"}));
    field->SetText("");
    Frame();
    EXPECT_TRUE(field->placeholder->enabled());
}

}  // namespace
