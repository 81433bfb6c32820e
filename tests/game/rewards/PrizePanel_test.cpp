// The lucky wheel: its odds tables, the walk of the highlight, the day's allowance of spins and
// what a spin pays, in the game scene.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/rewards/PrizePanel.h"
#include "game/rewards/Prize_HbProgress.h"
#include "game/rewards/Prize_PhoneProgress.h"
#include "game/rewards/SuperPanel.h"
#include "game/rewards/TaskItem.h"
#include "game/scenes/RewardWheel.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

using engine::Prefs;
using engine::UiAutomation;

namespace {

// Checks the wheel at two levels. A bare, inactive panel serves for the arithmetic: weighted
// draws, the choice of table and the list of highlight steps. The full game scene serves for
// spins, where prefs written before StartGame set the state, the scripted host answers video
// requests, and the host's request log shows what was asked. The two levels meet in the slot
// order: a walk must end on the slot whose label names the prize that was drawn and paid.
constexpr const char* kVideosWatched =
    R"({"isCarpPlayable":"suss","showVideo":{"method":"VideoCallback","arg":"suss","after":0.5}})";

// Counts logged host requests by method. An empty arg matches any request of that method;
// otherwise a request logged without an argument is not counted.
int Count(const std::string& method, const std::string& arg = "") {
    int n = 0;
    for (const auto& r : BrevantUtility::RequestLog())
        n += r.method == method && (arg.empty() || (r.arg && *r.arg == arg));
    return n;
}

// A wheel of its own, never enabled: its tables and numbers as constructed.
class PrizeTablesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* object = engine::GameObject::Create("PrizePanel");
        // Deactivated before the component is added, so that adding it cannot enable the panel.
        object->SetActive(false);
        wheel = object->AddComponent<PrizePanel>();
    }
    PrizePanel* wheel = nullptr;
};

// Compares drawn shares with the weights, table by table. A zero weight is held to exactly zero
// draws, since even one would hand out a prize the table rules out.
TEST_F(PrizeTablesTest, EachTableIsDrawnByItsWeightsAndAWeightOfZeroNeverComesUp) {
    const std::vector<std::pair<const char*, const PrizePanel::Table*>> tables{
        {"area", &wheel->area}, {"phone_65", &wheel->phone_65}, {"phone_95", &wheel->phone_95},
        {"hb_90", &wheel->hb_90}, {"def", &wheel->def}};
    constexpr int kDraws = 100000;
    for (const auto& [name, table] : tables) {
        // Reseeded for each table, so a table's draws are repeatable and do not depend on the
        // tables before it.
        engine::Random::InitState(20240305);
        std::array<int, PrizePanel::GRADE_COUNT> counts{};
        for (int i = 0; i < kDraws; ++i) {
            const int grade = PrizePanel::GetPrize(*table);
            // The range has to be asserted before the grade is used as an index into counts.
            ASSERT_GE(grade, 0);
            ASSERT_LT(grade, PrizePanel::GRADE_COUNT);
            ++counts[static_cast<size_t>(grade)];
        }
        for (size_t g = 0; g < counts.size(); ++g) {
            const double p = (*table)[g];
            if (p == 0) {
                EXPECT_EQ(counts[g], 0) << name << " drew grade " << g;
                continue;
            }
            // Five standard deviations, and the draw's grid of one ten-thousandth.
            const double tolerance = 5 * std::sqrt(p * (1 - p) / kDraws) + 2e-4;
            // With a weight of 0.2 the tolerance is 5 * sqrt(0.2 * 0.8 / 100000) + 0.0002, about
            // 0.0065, or some 650 draws either way.
            EXPECT_NEAR(counts[g] / double(kDraws), p, tolerance) << name << " grade " << g;
        }
    }
}

TEST_F(PrizeTablesTest, TheTableFollowsBothBarsAtTheirSwitchPoints) {
    struct Case {
        float money, phone;
        const PrizePanel::Table* table;
    };
    // Below 90 cash the phone total picks among three tables, switching at 60 and at 95; from 90
    // cash only the switch at 95 remains. Each switch point belongs to the upper side: 94.9 still
    // gives phone_65 and 95 gives phone_95. The 60 is the real threshold, whatever the table's
    // name suggests.
    const std::vector<Case> cases{
        {0, 0, &wheel->area},         {89.9f, 59.9f, &wheel->area},   {89.9f, 60, &wheel->phone_65},
        {89.9f, 94, &wheel->phone_65}, {89.9f, 94.9f, &wheel->phone_65}, {89.9f, 95, &wheel->phone_95},
        {90, 10, &wheel->hb_90},      {90, 94, &wheel->hb_90},        {90, 95, &wheel->def},
        {95, 96, &wheel->def},        {99.9f, 99, &wheel->def},
    };
    // Compares addresses, not weights, so ChooseTable must return a reference to the wheel's own
    // member; a copy with equal weights would fail.
    for (const Case& c : cases)
        EXPECT_EQ(&wheel->ChooseTable(c.money, c.phone), c.table) << "cash " << c.money << ", phone " << c.phone;
}

// A walk is 48 steps, six laps of eight slots, plus the grade's number. Indices start at 0, so the
// last step rests one slot before that number.
TEST_F(PrizeTablesTest, EveryGradesWalkRunsSixLapsAndStopsBeforeItsNumber) {
    struct Case {
        int grade;
        size_t steps;
        int restsOn;
    };
    // Grade 0 takes 52 steps, so its number is 4 and it ends on index 51 % 8 = 3. Grade 3 has
    // number 0: 48 steps, ending on 47 % 8 = 7.
    const std::vector<Case> cases{{0, 52, 3}, {1, 50, 1}, {2, 55, 6}, {3, 48, 7},
                                  {4, 49, 0}, {5, 53, 4}, {6, 51, 2}, {7, 54, 5}};
    for (const Case& c : cases) {
        const int32_t target = wheel->numbers[static_cast<size_t>(c.grade)];
        const auto walk = PrizePanel::BuildWalk(8, target, wheel->startLoopTime, wheel->startDur, wheel->durationVal,
                                                wheel->loopTimes);
        ASSERT_EQ(walk.size(), c.steps) << "grade " << c.grade;
        EXPECT_EQ(walk.back().index, c.restsOn) << "grade " << c.grade;
        for (size_t i = 0; i < walk.size(); ++i) {
            EXPECT_EQ(walk[i].index, static_cast<int32_t>(i % 8));
            // Three laps (steps 0 to 23) run at a constant 0.01 s. After that the wait grows by
            // 0.005 s a step, from 0.005 s at step 24 to 0.14 s at step 51, which slows the
            // highlight towards its stop.
            const float expected = i < 24 ? 0.01f : 0.005f * static_cast<float>(i - 23);
            EXPECT_NEAR(walk[i].waitTime, expected, 1e-5) << "grade " << c.grade << " step " << i;
        }
    }
}

TEST_F(PrizeTablesTest, AStopOutsideTheSlotsStillEndsTheWalkOnASlot) {
    for (int32_t target : {-3, 8, 13, 1000, -1000000}) {
        const auto walk = PrizePanel::BuildWalk(8, target, 4, 0.01f, 0.005f, 3);
        // The remainder in C++ keeps the sign of the dividend, hence the added 8: -3 gives -3 + 8
        // = 5 and a walk of 53 steps, while 1000 gives 0 and 48 steps.
        const int32_t wrapped = (target % 8 + 8) % 8;
        EXPECT_EQ(walk.size(), 48u + static_cast<size_t>(wrapped)) << target;
        for (const StepData& step : walk) ASSERT_TRUE(step.index >= 0 && step.index < 8) << target;
    }
    EXPECT_TRUE(PrizePanel::BuildWalk(0, 3, 4, 0.01f, 0.005f, 3).empty()) << "no slots, no walk";
    // A negative lap count must still give a walk that ends, and a short one.
    EXPECT_LE(PrizePanel::BuildWalk(8, 2, 4, 0.01f, 0.005f, -1).size(), 25u) << "a lap count that cannot be met";
}

class PrizePanelTest : public GameFixture {
protected:
    // The super red-envelope chain worked up to its video task (five videos in the scene).
    static TaskItem& VideoTask() {
        // Needs a started game, since it goes through SuperPanel's instance. The reference
        // returned is to the live task, so its needCount can be read again after later videos.
        SuperPanel::instance->taskIndex = 2;
        return SuperPanel::instance->taskItems.totalTask[2];
    }
    PrizePanel* wheel() const {
        engine::Transform* at = hud()->transform()->Find("Panels/PrizePanel");
        return at ? at->gameObject()->GetComponent<PrizePanel>() : nullptr;
    }
    // A failed ASSERT here only leaves this helper. The calling test goes on unless it wraps the
    // call in ASSERT_NO_FATAL_FAILURE.
    void Open() {
        ASSERT_TRUE(UiAutomation::Click("PrizeBtn"));
        advance(0.1);
        ASSERT_TRUE(wheel()->gameObject()->activeInHierarchy());
    }
    // Presses spin and plays the spin to its end (after its video, when it needs one).
    void Spin() {
        ASSERT_TRUE(UiAutomation::Click("StartBtn"));
        // isClick is true while the wheel accepts a press and false while it spins. A video spin
        // starts only once the callback has come, half a second after the request in the scripted
        // host, so up to 3 s are allowed.
        for (int n = 0; n < 30 && wheel()->isClick; ++n) advance(0.1);
        ASSERT_FALSE(wheel()->isClick) << "the spin starts";
        // Waits for the wheel to accept presses again, 20 s at most, so a spin that hangs fails
        // the test instead of blocking it.
        for (int n = 0; n < 200 && !wheel()->isClick; ++n) advance(0.1);
        ASSERT_TRUE(wheel()->isClick) << "the spin ends";
    }
};

// Serves both as a snapshot of what the player holds and as the gain of a single grade.
struct Holdings {
    float money, phone;
    int t10, color;
};

Holdings Now(const PrizePanel* wheel) {
    return {wheel->prize_HbProgress->money, wheel->prize_PhoneProgress->phone, GameDate::instance->t10BallCount,
            GameDate::instance->colorBallCount};
}

// Plays a whole day from empty prefs without fixing which grades come up: each spin is checked
// against the gain of whatever grade was drawn.
TEST_F(PrizePanelTest, ADayHasTwoFreeSpinsEightBehindAVideoAndNoEleventhAndEachSpinPaysItsSlot) {
    UseScriptedHost(kVideosWatched);
    StartGame();
    advance(1.1);
    const TaskItem& videoTask = VideoTask();
    Open();
    EXPECT_FALSE(manager()->canPressed) << "no drops while the wheel is open";
    EXPECT_EQ(Count("customerEvent", "iPhone"), 1);
    // The label counts all ten spins of the day, those behind a video included.
    EXPECT_EQ(wheel()->titleText->text, "剩余免费次数： 10/10");

    // Cash, phone, 10t, colour gained by each grade.
    const std::array<Holdings, 8> gains{{{10, 0, 0, 0}, {0, 5, 0, 0}, {1, 0, 0, 0}, {0, 3, 0, 0},
                                         {0.3f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    for (int spin = 1; spin <= 10; ++spin) {
        const int videosBefore = Count("showVideo");
        const Holdings before = Now(wheel());
        ASSERT_NO_FATAL_FAILURE(Spin());
        // Taken as a difference, so each spin answers for its own video: none for spins 1 and 2,
        // one each for 3 to 10.
        EXPECT_EQ(Count("showVideo") - videosBefore, spin > 2 ? 1 : 0) << "spin " << spin;
        EXPECT_EQ(wheel()->clickCount, spin);
        EXPECT_EQ(Prefs::GetInt("PrizePanelClickCount"), spin);
        EXPECT_EQ(wheel()->titleText->text, "剩余免费次数： " + std::to_string(10 - spin) + "/10");
        // The button shows what the next spin will need, so its look already changes after the
        // second spin, although the third is the first with a video.
        EXPECT_EQ(wheel()->btn->sprite, wheel()->btnSp[spin < 2 ? 0 : 1]) << "spin " << spin;

        // The drawn grade is still held after the spin has ended, and it selects the expected
        // gain.
        const int grade = wheel()->random;
        const Holdings after = Now(wheel());
        const Holdings& gain = gains[static_cast<size_t>(grade)];
        // Cash moves in tenths, which a float cannot hold exactly, so it gets a tolerance; the
        // other three gain whole numbers and must match exactly.
        EXPECT_NEAR(after.money, before.money + gain.money, 1e-4) << "grade " << grade;
        EXPECT_EQ(after.phone, before.phone + gain.phone) << "grade " << grade;
        EXPECT_EQ(after.t10, before.t10 + gain.t10) << "grade " << grade;
        EXPECT_EQ(after.color, before.color + gain.color) << "grade " << grade;
        EXPECT_EQ(Prefs::GetFloat("Prize_HbProgressMoney"), after.money);
        EXPECT_EQ(Prefs::GetFloat("Prize_PhoneProgressphone"), after.phone);
        EXPECT_EQ(Prefs::GetInt("10tBallCount"), after.t10);
        EXPECT_EQ(Prefs::GetInt("ColorBallCount"), after.color);
        // The highlight rests on the slot that shows the prize just paid.
        engine::GameObject* slot = wheel()->rewardList[static_cast<size_t>(wheel()->index)];
        EXPECT_EQ(slot->transform()->Find("Prize")->gameObject()->GetComponent<engine::Text>()->text, PrizeName(grade));
        EXPECT_EQ(slot->GetComponent<engine::Image>()->sprite, wheel()->btnSprit[1]);
    }
    EXPECT_FALSE(wheel()->btn->GetComponent<engine::Animator>()->enabled()) << "the button stops calling after the ninth";

    // Counted before the refused press, so that the press can be shown to request no video.
    const int videos = Count("showVideo");
    ASSERT_TRUE(UiAutomation::Click("StartBtn"));
    advance(1);
    EXPECT_EQ(wheel()->clickCount, 10) << "the eleventh spin is refused";
    EXPECT_TRUE(wheel()->isClick);
    EXPECT_EQ(Count("showVideo"), videos);
    EXPECT_EQ(Count("customerEvent", "choujiang"), 10);
    // One report for each of the eight video spins; the task below stops at five of them.
    EXPECT_EQ(Count("completeVideo"), 8);
    EXPECT_EQ(videoTask.needCount, 5) << "each watched video is a step of the video task, up to its five";
    EXPECT_TRUE(SuperPanel::instance->isTask);

    ASSERT_TRUE(UiAutomation::Click("PrizeCloseBtn"));
    advance(0.1);
    EXPECT_FALSE(wheel()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(manager()->canPressed);
}

// Ties the numbers to the scene's slot order without playing a spin. Reordering rewardList or
// changing numbers alone would leave the highlight on a prize other than the one paid.
TEST_F(PrizePanelTest, EveryGradesWalkComesToRestOnTheSlotShowingItsPrize) {
    StartGame();
    advance(0.1);
    PrizePanel* panel = wheel();
    ASSERT_EQ(panel->rewardList.size(), 8u);
    for (int grade = 0; grade < PrizePanel::GRADE_COUNT; ++grade) {
        const auto walk = PrizePanel::BuildWalk(8, panel->numbers[static_cast<size_t>(grade)], panel->startLoopTime,
                                                panel->startDur, panel->durationVal, panel->loopTimes);
        engine::GameObject* slot = panel->rewardList[static_cast<size_t>(walk.back().index)];
        EXPECT_EQ(slot->transform()->Find("Prize")->gameObject()->GetComponent<engine::Text>()->text, PrizeName(grade))
            << "grade " << grade;
    }
}

TEST_F(PrizePanelTest, AVideoSpinThatIsNotReadyAsksAgainAndOneNotWatchedSpinsUnreported) {
    // The stored day matches the test's current day, so the count of 2 is kept and the next press
    // is the third spin, which needs a video.
    Prefs::SetInt("PrizePanelDay", 5);
    Prefs::SetInt("PrizePanelClickCount", 2);
    UseScriptedHost(R"({"isCarpPlayable":"no","showVideo":{"method":"VideoCallback","arg":"closed","after":0.5}})");
    StartGame();
    advance(1.1);
    const TaskItem& videoTask = VideoTask();
    Open();
    // Counted after opening, so only the request caused by the press makes the difference.
    const int preloads = Count("initVideo", "PrizePanel");
    ASSERT_TRUE(UiAutomation::Click("StartBtn"));
    advance(0.5);
    EXPECT_EQ(Count("showVideo"), 0);
    EXPECT_EQ(Count("initVideo", "PrizePanel"), preloads + 1) << "the video is asked for again";
    EXPECT_EQ(manager()->tipText->text, "广告加载失败，请重试！");
    EXPECT_EQ(wheel()->clickCount, 2);

    // A video that was closed early still spins and counts, but is reported nowhere.
    wheel()->VideoCallback("closed");
    // The callback is called directly here, because the press above never got as far as showing a
    // video.
    EXPECT_EQ(wheel()->clickCount, 3);
    EXPECT_FALSE(wheel()->isClick);
    // Even a fully watched result is dropped while isClick is false; otherwise one press could use
    // up two spins.
    wheel()->VideoCallback("suss");
    EXPECT_EQ(wheel()->clickCount, 3) << "no second start while the spin plays";
    EXPECT_EQ(Count("completeVideo"), 0);
    EXPECT_EQ(videoTask.needCount, 0);

}

// Starts past the two free spins with no scripted host. The press must change nothing: no spin
// counted, the wheel still ready, no request and no tip.
TEST_F(PrizePanelTest, WithoutTheHostOnlyTheFreeSpinsCanBeUsed) {
    Prefs::SetInt("PrizePanelDay", 5);
    Prefs::SetInt("PrizePanelClickCount", 2);
    StartGame();
    advance(1.1);
    Open();
    const size_t requests = BrevantUtility::RequestLog().size();
    ASSERT_TRUE(UiAutomation::Click("StartBtn"));
    advance(0.5);
    EXPECT_EQ(wheel()->clickCount, 2);
    EXPECT_TRUE(wheel()->isClick);
    EXPECT_EQ(BrevantUtility::RequestLog().size(), requests) << "nothing is asked of an absent host";
    EXPECT_FALSE(manager()->tipWindow->activeSelf());
}

// The stored day is a day of the month with no month or year. The count of 7 stored on a 5th is
// therefore still in force on 5 April, leaving 3 of 10.
TEST_F(PrizePanelTest, TheAllowanceStartsOverOnAnotherDayOfTheMonthOnly) {
    struct Case {
        const char* what;
        int storedDay, storedCount;
        engine::DateTime now;
        int32_t clickCount;
        const char* title;
        bool videoLook, calling;
    };
    // videoLook is expected from two used spins on and calling up to eight, so a count of 7 has
    // both and a count of 9 only the video look. A negative count is read as 0.
    const std::vector<Case> cases{
        {"first visit", 0, 0, {2024, 3, 5, 9, 0, 0}, 0, "剩余免费次数： 10/10", false, true},
        {"another day", 4, 10, {2024, 3, 5, 9, 0, 0}, 0, "剩余免费次数： 10/10", false, true},
        {"same day of a later month", 5, 7, {2024, 4, 5, 9, 0, 0}, 7, "剩余免费次数： 3/10", true, true},
        {"the day's ninth spin used", 5, 9, {2024, 3, 5, 9, 0, 0}, 9, "剩余免费次数： 1/10", true, false},
        {"a damaged count", 5, -4, {2024, 3, 5, 9, 0, 0}, 0, "剩余免费次数： 10/10", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        // A stored day of 0 leaves the key out altogether, as on a first visit.
        if (c.storedDay) Prefs::SetInt("PrizePanelDay", c.storedDay);
        Prefs::SetInt("PrizePanelClickCount", c.storedCount);
        // The date is fixed before the game starts, so that the wheel compares the stored day with
        // this one.
        engine::LocalClock::Fix(c.now);
        StartGame();
        advance(0.1);
        wheel()->SetActive(true);
        advance(0.1);
        EXPECT_EQ(wheel()->clickCount, c.clickCount);
        EXPECT_EQ(wheel()->titleText->text, c.title);
        EXPECT_EQ(Prefs::GetInt("PrizePanelDay"), c.now.day);
        EXPECT_EQ(wheel()->btn->sprite, wheel()->btnSp[c.videoLook ? 1 : 0]);
        EXPECT_EQ(wheel()->btn->GetComponent<engine::Animator>()->enabled(), c.calling);
    }
}

TEST_F(PrizePanelTest, ADamagedBarReadsWithinItsRangeAndTheClaimButtonsOnlyTell) {
    struct Case {
        float storedMoney, storedPhone, storedFill;
        float money, phone, fill;
    };
    // NaN and infinity both fall back to 0, so infinity does not count as a full bar. Finite
    // values are clamped, totals to 0..100 and the fill to 0..1: 250 reads as 100 and a fill of 3
    // as 1. Values in range come through unchanged.
    const std::vector<Case> cases{
        {NAN, INFINITY, NAN, 0, 0, 0},
        {-5, -0.5f, -1, 0, 0, 0},
        {250, 101, 3, 100, 100, 1},
        {89.9f, 94, 0.5f, 89.9f, 94, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedMoney);
        Prefs::DeleteAll();
        Prefs::SetFloat("Prize_HbProgressMoney", c.storedMoney);
        Prefs::SetFloat("Prize_HbProgressImg_Progress", c.storedFill);
        Prefs::SetFloat("Prize_PhoneProgressphone", c.storedPhone);
        StartGame();
        advance(0.1);
        wheel()->SetActive(true);
        advance(0.1);
        EXPECT_EQ(wheel()->prize_HbProgress->money, c.money);
        EXPECT_EQ(wheel()->prize_PhoneProgress->phone, c.phone);
        EXPECT_EQ(wheel()->prize_HbProgress->img_Progress->fillAmount(), c.fill);
    }
    // The scene is still that of the last case, cash 89.9 and phone 94. Both are short of 100, so
    // each button answers with its own tip.
    ASSERT_TRUE(UiAutomation::Click("Prize_HbProgressClaim"));
    EXPECT_EQ(manager()->tipText->text, "未达到提现要求");
    ASSERT_TRUE(UiAutomation::Click("Prize_PhoneProgressClaim"));
    EXPECT_EQ(manager()->tipText->text, "请集齐手机碎片");
}

}  // namespace
