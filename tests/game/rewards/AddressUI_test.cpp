// The address form: what was saved shows when it opens; saving keeps the texts as typed,
// Chinese included, and closes the form.
#include "game/rewards/AddressUI.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/play/GameManager.h"
#include "game/rewards/RewardsFixture.h"

namespace {

// Walks from the withdrawal page to the address form by clicking named buttons, with one stored
// text put in prefs before the game starts, then saves and compares fields, tip and prefs.
class AddressUITest : public RewardsFixture {};

TEST_F(AddressUITest, SavedTextsComeBackAndSavingKeepsWhatWasTyped) {
    // Only the phone is stored, so the name field also covers a key that does not exist: it opens
    // as an empty string.
    engine::Prefs::SetString("phoneInput", "13800000000");
    StartGame();
    advance(1.1);
    ASSERT_TRUE(Click("WithdrawalBtn"));
    advance(0.5);
    ASSERT_TRUE(Click("WithdrawalAddressBtn"));
    Frame();
    AddressUI* form = engine::GameObject::Find("AddressUI")->GetComponent<AddressUI>();
    EXPECT_EQ(form->phoneInput->text(), "13800000000");
    EXPECT_EQ(form->peopleInput->text(), "");

    form->peopleInput->ActivateInputField();
    // An unfinished composition is cleared before the final characters arrive, so the saved name
    // must be 张三 with no trace of the typed "zhang".
    engine::Input::InjectComposition("zhang");
    Frame();
    engine::Input::InjectComposition("");
    engine::Input::InjectText("张三");
    Frame();
    form->addressInput->SetText("北京市海淀区某路1号");
    ASSERT_TRUE(Click("AddressSaveBtn"));
    EXPECT_EQ(manager()->tipText->text, "保存成功");
    EXPECT_FALSE(Shown(form));
    EXPECT_EQ(engine::Prefs::GetString("peopleInput"), "张三");
    EXPECT_EQ(engine::Prefs::GetString("phoneInput"), "13800000000");
    EXPECT_EQ(engine::Prefs::GetString("addressInput"), "北京市海淀区某路1号");
}

}  // namespace
