// The winner ticker: the form of its invented announcements and the turns its two lines take.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/PrizeBanner.h"
#include "support/EngineFixture.h"

namespace {

class PrizeBannerTest : public EngineFixture {
protected:
    // Both lines are attached while the frame is inactive, so the ticker finds them when
    // activation starts it.
    PrizeBanner* MakeTicker() {
        engine::GameObject* frame = engine::GameObject::Create("PrizeBanner");
        frame->SetActive(false);
        auto* banner = frame->AddComponent<PrizeBanner>();
        // Loops over the addresses of the two members, so that each new text is stored in the
        // banner itself.
        for (engine::Text** line : {&banner->contentText, &banner->contentText_2})
            *line = engine::RectTransform::Create("Line", frame->transform())->gameObject()->AddComponent<engine::Text>();
        frame->SetActive(true);
        return banner;
    }
    static float Y(const engine::Text* line) { return line->transform()->localPosition().y; }
};

TEST_F(PrizeBannerTest, AnAnnouncementHasFourDigitsWithoutZerosAndOneInAHundredNamesThePhone) {
    // The whole line has to match: four digits from 1 to 9, four literal asterisks, then one of
    // the two prizes.
    const std::regex form("用户id [1-9]{4}\\*\\*\\*\\*(提现100元|获得旗舰手机一台)");
    constexpr int kDraws = 20000;
    int phones = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::string line = PrizeBanner::RandomID();
        ASSERT_TRUE(std::regex_match(line, form)) << line;
        phones += line.find("手机") != std::string::npos;
    }
    // With 20000 draws at 1%, the standard deviation of the share is about 0.0007, so the
    // tolerance is five times that and a chance failure is very unlikely.
    EXPECT_NEAR(phones / double(kDraws), 0.01, 0.0035);
}

TEST_F(PrizeBannerTest, TheLinesTakeTurnsEveryFiveSecondsAndReenablingStartsOver) {
    PrizeBanner* banner = MakeTicker();
    engine::Text* first = banner->contentText;
    engine::Text* second = banner->contentText_2;
    // One line starts in view at 0 while the other waits 70 below it.
    EXPECT_EQ(Y(first), 0);
    EXPECT_EQ(Y(second), -70);
    const std::string firstText = first->text;
    EXPECT_FALSE(firstText.empty());

    Advance(1);
    EXPECT_NEAR(Y(first), 35, 1) << "a linear two-second move";
    EXPECT_NEAR(Y(second), -35, 1);
    // At 2.1 s the move is over. The first line has gone up to 70 and been put back at -70, and
    // the targets are swapped for the next turn.
    Advance(1.1);
    EXPECT_EQ(Y(first), -70) << "out above, then back below";
    EXPECT_EQ(Y(second), 0);
    EXPECT_EQ(banner->target_1, 0);
    EXPECT_EQ(banner->target_2, 70);
    Advance(5);  // 7.1 s: the second cycle is over
    EXPECT_EQ(Y(first), 0);
    EXPECT_EQ(Y(second), -70);

    // The third move begins at 10 s, so disabling at 11 s catches both lines between their resting
    // places.
    Advance(3.9);  // 11 s: halfway through the third cycle
    banner->gameObject()->SetActive(false);
    Advance(0.5);
    banner->gameObject()->SetActive(true);
    EXPECT_EQ(Y(first), 0);
    EXPECT_EQ(Y(second), -70);
    // Counted from the re-enabling, this is the same 2.1 s as after the first start, and the
    // positions must be the same too.
    Advance(2.1);
    EXPECT_EQ(Y(first), -70) << "the move cut off by the disabling does not upset the new start";
    EXPECT_EQ(Y(second), 0);
    EXPECT_EQ(banner->target_2, 70);
}

}  // namespace
