// The display-only cash-out panel: amounts to pick, documents to read, a cash-out button that
// only ever says the balance is short, and no request to the host, ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/AppSettings.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/WithdrawalPanel_Fake.h"
#include "game/rewards/RewardsFixture.h"

namespace {

// Each test begins with the panel already open and a mark taken just after, so requests counted
// from _mark belong to the panel's use and not to the game's start-up.
class WithdrawalFakeTest : public RewardsFixture {
protected:
    // The host's balance has to arrive before the panel is opened, hence the 1.1 s. A failed
    // ASSERT here makes GoogleTest skip the test body, so no test runs against a closed panel.
    void SetUp() override {
        RewardsFixture::SetUp();
        UseScriptedHost(R"({"getMoney":"3.2"})");
        StartGame();
        advance(1.1);
        ASSERT_TRUE(Click("WithdrawalBtn"));
        Frame();
        _mark = Mark();
    }
    // Clears the process-wide opener, whose lambda in the link test refers to a vector that no
    // longer exists at this point.
    void TearDown() override {
        engine::Application::SetUrlOpener({});
        RewardsFixture::TearDown();
    }
    WithdrawalPanel_Fake* Panel() const { return hud()->WithdrawalPanel_Fake; }
    // Selection shows in two ways, an active second child and the sprite sp[1]. The EXPECT inside
    // reports a button where only one of them changed, even when the caller expects false and
    // would otherwise pass.
    bool Selected(int i) const {
        engine::Button* button = Panel()->moneysBtns[static_cast<size_t>(i)];
        const bool marked = button->transform()->GetChild(1)->gameObject()->activeSelf();
        const bool lit = button->gameObject()->GetComponent<engine::Image>()->sprite == Panel()->sp[1];
        EXPECT_EQ(marked, lit) << "mark and picture agree on amount " << i;
        return marked && lit;
    }
    // By path: the cash-out panel of the game has widgets of the same names.
    static bool Press(const std::string& name) { return Click("GamePanel/Panels/WithdrawalPanel_Fake/Card/" + name); }
    // A hidden tip gives an empty string, so matching a message also proves that the tip is on
    // screen, not merely that old text remains in it.
    std::string Toast() const { return Shown(manager()->tipWindow) ? manager()->tipText->text : ""; }
    size_t _mark = 0;
};

TEST_F(WithdrawalFakeTest, ItSaysWhatItIsAndShowsTheBalanceAndTheFirstAmount) {
    const engine::GameObject* label = engine::GameObject::Find("GamePanel/Panels/WithdrawalPanel_Fake/Card/DisplayOnlyNotice/Label");
    ASSERT_NE(label, nullptr);
    const engine::Text* notice = label->GetComponent<engine::Text>();
    EXPECT_EQ(notice->text, "仅供展示，不会发起提现");
    EXPECT_TRUE(Shown(notice));
    // The host sent "3.2"; the panel shows two decimals.
    EXPECT_EQ(hud()->w_MoneyTxt->text, "3.20");
    EXPECT_TRUE(Selected(0));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(Selected(i));
}

TEST_F(WithdrawalFakeTest, PickingAnAmountSelectsThatOneOnly) {
    ASSERT_TRUE(Press("MoneyBtn2"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Selected(i), i == 2) << i;
    // Called directly because no button carries this index: the amounts run from 0 to 3. An index
    // out of range must leave amount 2 marked.
    Panel()->MoneyClick(7);  // no such amount: the choice stays
    EXPECT_TRUE(Selected(2));
}

TEST_F(WithdrawalFakeTest, TheCashOutButtonOnlyEverSaysTheBalanceIsShort) {
    EXPECT_FALSE(Panel()->tiXianBtn->IsInteractable()) << "not before consent";
    // Consent enables the cash-out button, and the second press of the same toggle further down
    // withdraws it and disables the button again.
    ASSERT_TRUE(Press("ConsentToggle"));
    for (const char* amount : {"MoneyBtn0", "MoneyBtn1", "MoneyBtn3"}) {
        ASSERT_TRUE(Press(amount));
        ASSERT_TRUE(Press("TiXianBtn"));
        EXPECT_EQ(Toast(), "余额不足，请继续合成球获得红包") << amount;
    }
    ASSERT_TRUE(Press("RecordBtn"));
    EXPECT_EQ(Toast(), "无提现记录");
    ASSERT_TRUE(Press("ConsentToggle"));
    EXPECT_FALSE(Panel()->tiXianBtn->IsInteractable());
    // Counted from the mark in SetUp, so it covers the consent, the picks, the cash-out presses
    // and the record button together.
    EXPECT_TRUE(Requests(_mark).empty()) << "the panel never asks the host for anything";
}

TEST_F(WithdrawalFakeTest, ItsDocumentLinksAndCloseButton) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(Press("UserAgreementLink"));
    ASSERT_TRUE(Press("PrivacyPolicyLink"));
    EXPECT_EQ(opened, (std::vector<std::string>{AppSettings::Current().userAgreementUrl,
                                                AppSettings::Current().privacyPolicyUrl}));
    // Still false from the opening in SetUp: the panel holds back presses on the game until its
    // close button gives them back.
    EXPECT_FALSE(manager()->canPressed);
    ASSERT_TRUE(Press("FakeCloseBtn"));
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_TRUE(manager()->canPressed);
}

}  // namespace
