#include "engine/core/GameObject.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/AppSettings.h"
#include "game/host/ServerTime.h"
#include "game/host/TimeTools.h"
#include "support/EngineFixture.h"

using engine::DateTime;
using engine::LocalClock;
using engine::Prefs;

namespace {
class TimeToolsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Prefs::DeleteAll();
    }
    void TearDown() override {
        Prefs::DeleteAll();
        LocalClock::UseSystem();
        AppSettings::Current().timeServiceUrl.clear();
        EngineFixture::TearDown();
    }
    static void At(int month, int day, int hour) { LocalClock::Fix({2024, month, day, hour, 0, 0}); }
};
struct Host : engine::MonoBehaviour {};
}  // namespace

TEST(ServerTimeTest, DayOfTheMonthFromTheAnswer) {
    const struct {
        const char* body;
        std::optional<int> day;
    } cases[] = {
        {R"({"sysTime1":"x","sysTime2":"2024-12-31 23:59:59"})", 31},
        {R"({"sysTime2":"2024-03-05 14:27:05"})", 5},
        {R"({"sysTime2":"garbage"})", std::nullopt},
        {R"({"sysTime2":"2024-03-xx 1"})", std::nullopt},
        {R"({"sysTime2":"2024-03-99 1"})", std::nullopt},
        {R"({"sysTime2":"--1"})", std::nullopt},  // no year, no month
        {R"({"sysTime2":"2024-02-29 00:00:00"})", 29},
        {R"({"sysTime2":"2023-02-29 00:00:00"})", std::nullopt},  // no such day
        {R"({"sysTime2":"2024-13-01 00:00:00"})", std::nullopt},
        {R"({"sysTime2":"24-03-05 00:00:00"})", std::nullopt},
        {R"({"sysTime2":"2024-03-05-07"})", std::nullopt},
        {R"({"sysTime2":"2024-03-05"})", 5},
        {R"({"sysTime2":12})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(ServerTime::FromJson(c.body).Day(), c.day) << c.body;
}

// The check moves "ToolsTime" to the day it has seen, every time. The first form stored only the
// first check's day, so every later start on any other day was "a new day" again and the
// cash-out panel cleared the day's sign-in at each launch; storing every check is the sound
// behaviour, kept on purpose.
TEST_F(TimeToolsTest, ANewDayIsReportedOncePerDay) {
    At(3, 14, 9);
    EXPECT_TRUE(TimeTools::GetTimeState(0)) << "first check ever";
    EXPECT_EQ(Prefs::GetInt("ToolsTime"), 14);
    EXPECT_FALSE(TimeTools::GetTimeState(0));
    At(3, 15, 8);
    EXPECT_TRUE(TimeTools::GetTimeState(0)) << "the next day";
    EXPECT_FALSE(TimeTools::GetTimeState(0)) << "a restart on the same day is not a new day";
    At(4, 15, 8);
    EXPECT_FALSE(TimeTools::GetTimeState(0)) << "same day number of a later month";
    At(4, 16, 8);
    EXPECT_TRUE(TimeTools::GetTimeState(0));
    EXPECT_EQ(TimeTools::day, 16);
}

TEST_F(TimeToolsTest, HourRule) {
    // Each check stores its own day (see above), so each case sets the stored day again.
    Prefs::SetInt("ToolsTime", 14);
    At(3, 15, 19);
    EXPECT_FALSE(TimeTools::GetTimeState(20));
    At(3, 15, 20);
    EXPECT_TRUE(TimeTools::GetTimeState(20));
    Prefs::SetInt("ToolsTime", 14);
    At(3, 13, 21);
    EXPECT_FALSE(TimeTools::GetTimeState(20));
}

TEST_F(TimeToolsTest, ServerDayFallsBackToTheDevice) {
    At(3, 7, 10);
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int today = 0;
    AppSettings::Current().timeServiceUrl = "";  // no service configured
    host->StartCoroutine(TimeTools::LoadServerTime([&](engine::DateTime d) { today = d.day; }));
    Frame();
    EXPECT_EQ(today, 7);

    today = 0;
    AppSettings::Current().timeServiceUrl = "http://127.0.0.1:1/time";  // refused
    host->StartCoroutine(TimeTools::LoadServerTime([&](engine::DateTime d) { today = d.day; }));
    for (int i = 0; i < 300 && today == 0; ++i) Frame();
    EXPECT_EQ(today, 7);
}
