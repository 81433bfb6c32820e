// The rain's entry button: its cool-down label second by second, and the day it remembers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/HbBtn.h"
#include "support/EngineFixture.h"

using engine::Prefs;

namespace {

TEST(HbBtnCountdown, MinutesThenTwoDigitSeconds) {
    // Minutes are not padded but seconds are, so 61 reads "1:01" and 59 reads "0:59".
    const std::vector<std::pair<float, std::string>> cases{
        {600, "10:00"}, {599, "9:59"}, {61, "1:01"}, {60, "1:00"}, {59, "0:59"}, {10, "0:10"}, {1, "0:01"}, {0, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HbBtn::CountdownText(seconds), text) << seconds;
}

// A lone entry button on a fixed day (the 5th), in quarter-second frames.
class HbBtnTest : public EngineFixture {
protected:
    // Stored values are cleared and the clock is pinned before a button exists, because the button
    // compares the stored day with today when it starts.
    void SetUp() override {
        EngineFixture::SetUp();
        Prefs::DeleteAll();
        engine::LocalClock::Fix({2024, 3, 5, 9, 0, 0});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Prefs::DeleteAll();
        engine::LocalClock::UseSystem();
    }
    // The object stays inactive until the label is attached, so the button starts with something
    // to write to. Each call also points label at the newest button's text.
    HbBtn* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("HbBtn");
        object->SetActive(false);
        label = engine::RectTransform::Create("Caption", object->transform())->gameObject()->AddComponent<engine::Text>();
        auto* button = object->AddComponent<HbBtn>();
        button->GameCountTimeText = label;
        object->SetActive(true);
        return button;
    }
    // Four frames a second make steps of 0.25 s, so the 0.75 s and whole-second marks in the tests
    // fall exactly on a frame.
    void Seconds(double seconds) { Advance(seconds, 4); }
    engine::Text* label = nullptr;
};

TEST_F(HbBtnTest, ACoolDownOf600ShowsTenMinutesAfterASecondCountsToOneAndIsReadyAt601) {
    HbBtn* button = MakeButton();
    EXPECT_EQ(label->text, "免费领取");
    button->StartTime(600);
    EXPECT_FALSE(button->isStart);
    Seconds(0.75);
    EXPECT_EQ(label->text, "免费领取") << "the label is not rewritten in the first second";
    // The cool-down is already stored before the label first changes, so a restart within the
    // first second would still find it.
    EXPECT_EQ(Prefs::GetInt("GameTime"), 600);
    struct Mark {
        double at;
        const char* label;
    };
    double now = 0.75;
    // Times count from StartTime, and the loop advances by the difference to the previous mark. At
    // second n the label shows 601 - n seconds: at 61 that is 540, or "9:00", and at 600 it is 1,
    // or "0:01".
    for (const Mark& mark : std::vector<Mark>{{1, "10:00"}, {2, "9:59"}, {61, "9:00"}, {540, "1:01"}, {600, "0:01"}}) {
        Seconds(mark.at - now);
        now = mark.at;
        EXPECT_EQ(label->text, mark.label) << "at " << mark.at << " s";
        EXPECT_FALSE(button->isStart);
    }
    EXPECT_EQ(Prefs::GetInt("GameTime"), 1);
    // This is second 601. The last stored second has been shown for its full length, and only now
    // does the button become ready.
    Seconds(1);
    EXPECT_EQ(label->text, "免费领取");
    EXPECT_TRUE(button->isStart);
    EXPECT_FALSE(button->isStartTime);
    EXPECT_EQ(Prefs::GetInt("GameTime"), 0);
}

TEST_F(HbBtnTest, TheStoredDayDecidesBetweenResumingAndBeingReady) {
    struct Case {
        const char* what;
        int day, gameTime, clickCount;
        bool ready;
        const char* afterOneSecond;
        int32_t clickCountAfter;
    };
    // The clock stands on day 5. On the same day a stored 594 resumes as "9:54", and the click
    // count stays. On another day the remaining 300 seconds are discarded and the count falls from
    // 3 to 0. A value of 1000000 is brought down to 600, so it shows "10:00".
    const std::vector<Case> cases{
        {"first start", 0, 0, 0, true, "免费领取", 0},
        {"a restart during the cool-down", 5, 594, 1, false, "9:54", 1},
        {"the last second left", 5, 1, 2, false, "0:01", 2},
        {"cooled down", 5, 0, 2, true, "免费领取", 2},
        {"another day of the month", 4, 300, 3, true, "免费领取", 0},
        {"a damaged cool-down", 5, 1000000, 1, false, "10:00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        // Day 0 stands for a store that has no day yet, so the key is left out.
        if (c.day) Prefs::SetInt("Day", c.day);
        Prefs::SetInt("GameTime", c.gameTime);
        Prefs::SetInt("ClickCount", c.clickCount);
        HbBtn* button = MakeButton();
        EXPECT_EQ(button->isStart, c.ready);
        EXPECT_EQ(button->clickCount, c.clickCountAfter);
        EXPECT_EQ(Prefs::GetInt("ClickCount"), c.clickCountAfter);
        // Whatever was stored, the button has moved the remembered day to today.
        EXPECT_EQ(Prefs::GetInt("Day"), 5);
        Seconds(1);
        EXPECT_EQ(label->text, c.afterOneSecond);
        // Destruction takes effect with the frame that follows, so the old button is gone before
        // the next case fills the store.
        engine::Object::Destroy(button->gameObject());
        Frame();
    }
    Prefs::DeleteAll();
    Prefs::SetInt("Day", 5);
    Prefs::SetInt("GameTime", 1);
    HbBtn* button = MakeButton();
    // The first second shows "0:01" and the next one ends the cool-down.
    Seconds(2);
    EXPECT_TRUE(button->isStart) << "one second stored: ready two seconds later";
}

}  // namespace
