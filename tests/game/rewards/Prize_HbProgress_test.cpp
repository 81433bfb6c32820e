// The wheel's two bars: their texts as they load and after each win, what they store, and the
// popup of a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/GamePanel.h"
#include "game/rewards/PrizePanel.h"
#include "game/rewards/Prize_HbProgress.h"
#include "game/rewards/Prize_PhoneProgress.h"
#include "support/GameFixture.h"

using engine::Prefs;

namespace {

TEST(Prize_HbProgressText, OneDecimalShownOnlyWhenItIsNotZero) {
    const std::vector<std::pair<float, std::string>> cases{
        {0, "0/100"},       {0.3f, "0.3/100"},  {1, "1/100"},       {10, "10/100"},
        {10.3f, "10.3/100"}, {9.99f, "10/100"}, {99.9f, "99.9/100"}, {89.6f + 10, "99.6/100"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(Prize_HbProgress::ProgressText(money), text) << money;
}

class PrizeBarsTest : public GameFixture {
protected:
    PrizePanel* OpenWheel() {
        StartGame();
        advance(0.1);
        auto* wheel = hud()->transform()->Find("Panels/PrizePanel")->gameObject()->GetComponent<PrizePanel>();
        wheel->SetActive(true);
        advance(0.1);
        return wheel;
    }
};

TEST_F(PrizeBarsTest, WinsStepTheBarsTheirTextsAndTheirKeys) {
    Prefs::SetFloat("Prize_HbProgressMoney", 9);
    Prefs::SetFloat("Prize_HbProgressImg_Progress", 0.09f);
    Prefs::SetFloat("Prize_PhoneProgressphone", 15);
    Prefs::SetFloat("Prize_PhoneProgressImg_Progress", 0.15f);
    PrizePanel* wheel = OpenWheel();
    Prize_HbProgress* cash = wheel->prize_HbProgress;
    Prize_PhoneProgress* phone = wheel->prize_PhoneProgress;
    EXPECT_EQ(cash->text_Progress->text, "9.0/100") << "as loaded: one decimal";
    EXPECT_EQ(phone->text_Progress->text, "15/100");

    cash->AddValues(2);
    EXPECT_EQ(cash->text_Progress->text, "10/100");
    cash->AddValues(4);
    EXPECT_EQ(cash->text_Progress->text, "10.3/100");
    EXPECT_NEAR(cash->img_Progress->fillAmount(), 0.103f, 1e-5);
    EXPECT_NEAR(Prefs::GetFloat("Prize_HbProgressMoney"), 10.3f, 1e-5);
    EXPECT_NEAR(Prefs::GetFloat("Prize_HbProgressImg_Progress"), 0.103f, 1e-5);
    cash->AddValues(6);
    EXPECT_NEAR(cash->money, 10.3f, 1e-5) << "a booster grade adds no cash";

    phone->AddValues(1);
    phone->AddValues(3);
    phone->AddValues(5);
    EXPECT_EQ(phone->text_Progress->text, "24/100");
    EXPECT_EQ(Prefs::GetFloat("Prize_PhoneProgressphone"), 24);
    EXPECT_NEAR(Prefs::GetFloat("Prize_PhoneProgressImg_Progress"), 0.24f, 1e-5);
}

// Every total the cash bar can reach, from 0 by the wheel's cash wins while its odds still offer
// them: the number shown is the number the odds are chosen by (cash wins stop exactly when the bar
// shows 90 or more) and the bar never shows 100. A float sum of 0.3s left alone drifts (to
// 89.99998, shown as 90.0 with cash still offered, then 99.99998 shown as 100.0).
TEST_F(PrizeBarsTest, EveryPathOfCashWinsStopsShortOfOneHundredAsShown) {
    PrizePanel* wheel = OpenWheel();
    Prize_HbProgress* cash = wheel->prize_HbProgress;
    const auto shown = [](const std::string& text) { return std::stof(text.substr(0, text.find('/'))); };
    const auto offersCash = [wheel](float money, float phone) {
        const PrizePanel::Table& table = wheel->ChooseTable(money, phone);
        return table[0] > 0 || table[2] > 0 || table[4] > 0;
    };
    std::set<float> seen{0.f};
    std::vector<float> open{0.f};
    float highest = 0;
    while (!open.empty()) {
        const float total = open.back();
        open.pop_back();
        for (int grade : {0, 2, 4}) {
            cash->money = total;
            cash->AddValues(grade);
            const float next = cash->money;
            const std::string text = cash->text_Progress->text;
            SCOPED_TRACE(std::to_string(total) + " + grade " + std::to_string(grade) + " → " + text);
            ASSERT_LT(shown(text), 100.f);
            for (float phone : {0.f, 60.f, 95.f})
                ASSERT_EQ(offersCash(next, phone), shown(text) < 90) << "phone " << phone;
            highest = std::max(highest, next);
            if (seen.insert(next).second && offersCash(next, 0)) open.push_back(next);
            ASSERT_LT(seen.size(), 2000u) << "the totals are not whole tenths";
        }
    }
    EXPECT_EQ(cash->ProgressText(highest), "99.9/100") << "the closest a path comes";
    // Every tenth from 0 to 99.9 made of 0.3s, 1s and 10s: all but 0.1, 0.2, 0.4, 0.5, 0.7, 0.8,
    // 1.1, 1.4 and 1.7.
    EXPECT_EQ(seen.size(), 991u);
}

// A total stored by an older build off its tenth is read as the tenth it showed.
TEST_F(PrizeBarsTest, AStoredTotalOffItsTenthIsReadAsTheTenthItShowed) {
    Prefs::SetFloat("Prize_HbProgressMoney", 89.99998f);
    PrizePanel* wheel = OpenWheel();
    EXPECT_EQ(wheel->prize_HbProgress->money, 90.f);
    EXPECT_EQ(wheel->prize_HbProgress->text_Progress->text, "90.0/100");
    EXPECT_EQ(&wheel->ChooseTable(wheel->prize_HbProgress->money, 0), &wheel->hb_90) << "no cash grade after 90.0";
}

TEST_F(PrizeBarsTest, AWinPopsUpFliesOntoTheBarAndIsPutAway) {
    Prize_HbProgress* cash = OpenWheel()->prize_HbProgress;
    cash->AddValues(0);
    advance(0.1);
    EXPECT_TRUE(cash->moneyUI->activeSelf());
    EXPECT_EQ(cash->moneyText->text, "10");
    advance(1.0);
    EXPECT_NEAR(cash->addHongbao->transform()->localScale().x, 1, 1e-5) << "scaled in over a second";
    advance(0.5);
    const engine::Vec3 halfway = cash->addHongbao->transform()->localPosition();
    EXPECT_LT(halfway.x, 0) << "on its way to the bar";
    EXPECT_GT(halfway.x, Prize_HbProgress::FLY_TO.x);
    advance(0.6);
    EXPECT_FALSE(cash->moneyUI->activeSelf());
    EXPECT_FALSE(cash->moneyText->gameObject()->activeSelf());
    EXPECT_EQ(cash->addHongbao->transform()->localScale().x, 0);
}

}  // namespace
