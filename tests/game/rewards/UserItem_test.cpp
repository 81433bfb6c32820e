// The invented withdrawal records: every row's name, amount, badge and date keep their form over
// many draws, and the name tables have the sizes the list is built on.
#include "game/rewards/UserItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardsFixture.h"
#include "game/rewards/SuperPanel.h"

namespace {

// One real row, taken from the loaded super panel, is redrawn many times, and each result is read
// back from its texts and held against the amount's pattern and the name tables. The extremes and
// name lengths seen on the way are gathered and judged after the loop. A separate test needs no
// scene and pins the tables' sizes and repeats.
class UserItemTest : public RewardsFixture {};

TEST_F(UserItemTest, RowsKeepTheirFormAndTheBadgeMarksAmountsAbove50) {
    StartGame();
    advance(0.1);
    UserItem* row = SuperPanel::instance->userItems.front();
    EXPECT_EQ(row->timeTxt->text, "2024-03-05");
    const std::set<std::string> surnames(UserItem::Surnames().begin(), UserItem::Surnames().end());
    const std::set<std::string> given(UserItem::GivenNameCharacters().begin(), UserItem::GivenNameCharacters().end());
    const std::regex amount(R"((\d{1,2})\.(\d\d))");
    std::set<size_t> givenLengths;
    bool saw5000 = false, saw5001 = false;
    // Both start outside the possible range, so the first draw replaces them.
    int lowest = 1 << 30, highest = 0;
    // The fixed seed makes every run draw the same rows, so whether the rare edge amounts turn up
    // does not depend on luck.
    engine::Random::InitState(20240305);
    for (int draw = 0; draw < 200000; ++draw) {
        row->ChangeContent();
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(row->moneyTxt->text, parts, amount)) << row->moneyTxt->text;
        // Whole fen keep the comparisons exact: "50.01" becomes 50 * 100 + 1 = 5001, which shows
        // the badge, while 5000 does not.
        const int fen = std::stoi(parts[1]) * 100 + std::stoi(parts[2]);
        lowest = std::min(lowest, fen);
        highest = std::max(highest, fen);
        EXPECT_NEAR(row->userMoney, fen * 0.01f, 1e-4f);
        ASSERT_EQ(row->best->activeSelf(), fen > 5000) << row->moneyTxt->text;
        saw5000 |= fen == 5000;
        saw5001 |= fen == 5001;

        const std::u32string name = engine::Utf8::Decode(row->nameTxt->text);
        // This is the table's one surname of two characters. The prefix is compared in bytes,
        // while the lengths below count decoded characters.
        const bool compound = row->nameTxt->text.rfind("司徒", 0) == 0;
        const size_t surnameLength = compound ? 2 : 1;
        ASSERT_GE(name.size(), surnameLength + 1) << row->nameTxt->text;
        ASSERT_TRUE(surnames.count(engine::Utf8::Encode(name.substr(0, surnameLength)))) << row->nameTxt->text;
        for (size_t i = surnameLength; i < name.size(); ++i)
            ASSERT_TRUE(given.count(engine::Utf8::Encode(name.substr(i, 1)))) << row->nameTxt->text;
        givenLengths.insert(name.size() - surnameLength);
    }
    EXPECT_EQ(lowest, UserItem::LEAST_FEN);
    EXPECT_EQ(highest, UserItem::MOST_FEN);
    EXPECT_TRUE(saw5000 && saw5001) << "both sides of the badge's edge were drawn";
    EXPECT_EQ(givenLengths, (std::set<size_t>{1, 2}));
}

TEST(UserItemTables, SizesAndRepeats) {
    const auto& surnames = UserItem::Surnames();
    ASSERT_EQ(surnames.size(), 160u);
    EXPECT_EQ(std::count(surnames.begin(), surnames.end(), "周"), 2);
    EXPECT_EQ(std::count(surnames.begin(), surnames.end(), "倪"), 2);
    EXPECT_EQ(std::count_if(surnames.begin(), surnames.end(), [](const std::string& s) { return engine::Utf8::Length(s) > 1; }),
              1);
    const auto& given = UserItem::GivenNameCharacters();
    ASSERT_EQ(given.size(), 527u);
    // 527 entries hold 156 different characters, so repeats belong to the table and removing them
    // would fail the size check.
    EXPECT_EQ(std::set<std::string>(given.begin(), given.end()).size(), 156u);
    EXPECT_EQ(std::count(given.begin(), given.end(), "寒"), 13);
}

}  // namespace
