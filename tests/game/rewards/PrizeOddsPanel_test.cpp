// The wheel's odds disclosure: it lists the table in force for the bars as they stand.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/play/GamePanel.h"
#include "game/rewards/PrizeOddsPanel.h"
#include "game/rewards/PrizePanel.h"
#include "support/GameFixture.h"

using engine::Prefs;

namespace {

// Stores a pair of bar totals, opens the wheel and then its odds card, and compares the eight
// rates shown with those expected for that pair. The totals reach the panels through prefs, so
// each pass starts the game anew. The disclosure sentence must read the same for each pair.
class PrizeOddsPanelTest : public GameFixture {};

TEST_F(PrizeOddsPanelTest, TheRatesAreThoseOfTheTableTheNextSpinDrawsFrom) {
    struct Case {
        float money, phone;
        std::array<const char*, 8> rates;
    };
    // One row per table: cash below 90 with phone at 0, 60 and 97, then cash from 90 up with phone
    // at 10 and 99. Each row adds up to 100%, the first as 1+5+5+7+20+20+20+22.
    const std::vector<Case> cases{
        {0, 0, {"1%", "5%", "5%", "7%", "20%", "20%", "20%", "22%"}},
        {50, 60, {"1%", "2%", "5%", "3%", "20%", "10%", "29%", "30%"}},
        {89.9f, 97, {"1%", "0%", "5%", "0%", "20%", "0%", "37%", "37%"}},
        {90, 10, {"0%", "5%", "0%", "7%", "0%", "20%", "34%", "34%"}},
        {99.9f, 99, {"0%", "0%", "0%", "0%", "0%", "0%", "50%", "50%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        // Drops what the previous row left behind; the new totals must be stored before StartGame.
        Prefs::DeleteAll();
        Prefs::SetFloat("Prize_HbProgressMoney", c.money);
        Prefs::SetFloat("Prize_PhoneProgressphone", c.phone);
        StartGame();
        advance(0.1);
        hud()->transform()->Find("Panels/PrizePanel")->gameObject()->GetComponent<PrizePanel>()->SetActive(true);
        advance(0.1);
        ASSERT_TRUE(engine::UiAutomation::Click("OddsBtn"));
        auto* odds = hud()->GetComponentInChildren<PrizeOddsPanel>();
        ASSERT_NE(odds, nullptr);
        for (size_t grade = 0; grade < c.rates.size(); ++grade) EXPECT_EQ(odds->rateTexts[grade]->text, c.rates[grade]) << grade;
        const engine::Text* sentence = odds->transform()->Find("Card/Disclosure")->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(sentence->text, "按当前概率，现金进度最高99.9，手机碎片最高99，无法集满100。");
        ASSERT_TRUE(engine::UiAutomation::Click("OddsCloseBtn"));
        EXPECT_FALSE(odds->gameObject()->activeSelf());
    }
}

}  // namespace
