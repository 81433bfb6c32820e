// The red-envelope rain in the game scene: intro, count-down, ten seconds of envelopes, the pay
// by the day's count of rains, the close and the entry button's cool-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameManager.h"
#include "game/rewards/HbBtn.h"
#include "game/rewards/RedItem.h"
#include "game/rewards/RedRainPanel.h"
#include "support/GameFixture.h"

using engine::Prefs;
using engine::UiAutomation;

namespace {

// Plays the envelope rain through its entry button and checks it from outside, by what the panel
// shows, which envelopes exist and what the host is asked for. Requests picks the named methods
// out of the whole log and keeps their order, so a test can compare a complete exchange in one go.
// For that reason the tests that read it clear the log once the game has started. The first test
// samples each frame to time the stages; the later ones jump ahead and check the outcome.
std::vector<std::string> Requests(const std::vector<std::string>& of) {
    std::vector<std::string> out;
    for (const auto& r : BrevantUtility::RequestLog())
        for (const std::string& name : of)
            if (r.method == name) out.push_back(r.method + (r.arg ? " " + *r.arg : ""));
    return out;
}

// The helpers reach the panel through the live entry button, so they work only after the game has
// started.
class RedRainTest : public GameFixture {
protected:
    HbBtn* button() const { return HbBtn::instance.Get(); }
    RedRainPanel* rain() const { return button()->redRainPanel; }
    std::vector<RedItem*> Envelopes() const { return rain()->GetComponentsInChildren<RedItem>(true); }
    // The intro is looked at first, then the numbers in order. An empty string means that neither
    // is showing, which is the state while envelopes fall.
    const char* Showing() const {
        if (rain()->startImgs->activeSelf()) return "intro";
        for (engine::GameObject* number : rain()->numbers)
            if (number->activeSelf()) return number->name().c_str();
        return "";
    }
    // Presses the entry button once input is open, and plays to 1 s after the rain has closed.
    void RainToTheEnd() {
        ASSERT_TRUE(UiAutomation::Click("HbBtn"));
        // Envelopes end at about 15.8 s, the credit follows about 1.5 s later and the close 1.5 s
        // after that, near 18.8 s. Twenty seconds therefore also covers the start of the
        // cool-down.
        advance(20);
    }
};

TEST_F(RedRainTest, TheDaysFirstRainShowsItsStagesIsPaidAtOnceAndCoolsTheButtonDown) {
    UseScriptedHost(R"({"isHbAvailable":"true"})");
    StartGame();
    advance(1.1);
    EXPECT_EQ(button()->GameCountTimeText->text, "免费领取");
    EXPECT_FALSE(rain()->gameObject()->activeSelf()) << "the rain panel starts hidden";
    BrevantUtility::ClearRequestLog();

    ASSERT_TRUE(UiAutomation::Click("HbBtn"));
    EXPECT_FALSE(manager()->canPressed) << "no drops during the rain";
    EXPECT_EQ(Prefs::GetInt("ClickCount"), 1);
    EXPECT_EQ(Requests({"customerEvent", "initVideo"}),
              (std::vector<std::string>{"customerEvent hongbaoyu", "initVideo RedRainPanel"}));
    // Frame by frame: what the panel shows, the envelopes made, the credit, the close.
    std::vector<std::pair<std::string, double>> stages;  // what shows and since when
    std::set<std::pair<uint32_t, uint32_t>> made;  // slot and generation: slots are reused
    // -1 stands for "not seen yet". An event that never happens keeps it and fails the time checks
    // below.
    double firstDrop = -1, lastDrop = -1, credited = -1, closed = -1, countingFrom = -1;
    size_t mostInTheAir = 0;
    // 22 s of frames reach past the close at about 18.8 s and the cool-down label a second later.
    for (int frame = 1; frame <= 22 * 60; ++frame) {
        advance(1.0 / 60);
        const double t = frame / 60.0;
        // A stage is recorded only when the display changes, so each entry holds the time at which
        // it first appeared.
        if (stages.empty() || stages.back().first != Showing()) stages.emplace_back(Showing(), t);
        const std::vector<RedItem*> envelopes = Envelopes();
        mostInTheAir = std::max(mostInTheAir, envelopes.size());
        // Only an envelope not met before moves the times: the first one sets firstDrop, and each
        // later one overwrites lastDrop.
        for (RedItem* envelope : envelopes)
            if (made.insert({envelope->GetInstanceID(), envelope->generation()}).second) (firstDrop < 0 ? firstDrop : lastDrop) = t;
        if (credited < 0 && !Requests({"getHB", "startHBVideo"}).empty()) credited = t;
        if (closed < 0 && !rain()->gameObject()->activeSelf()) closed = t;
        if (countingFrom < 0 && button()->GameCountTimeText->text == "10:00") countingFrom = t;
    }
    // The intro lasts 2 s, each number 1 s and the go sign 0.8 s, which puts the first envelope at
    // 5.8 s.
    const std::vector<std::pair<std::string, double>> expected{
        {"intro", 0}, {"Number3", 2}, {"Number2", 3}, {"Number1", 4}, {"NumberGo", 5}, {"", 5.8}};
    ASSERT_EQ(stages.size(), expected.size());
    for (size_t i = 0; i < stages.size(); ++i) {
        EXPECT_EQ(stages[i].first, expected[i].first);
        EXPECT_NEAR(stages[i].second, expected[i].second, 0.1) << stages[i].first;
    }
    EXPECT_NEAR(firstDrop, 5.8, 0.1);
    // About twenty envelopes per stream in ten seconds is one every half second, so the last may
    // come up to half a second before the loop ends. The 0.6 allows for that, here and in the
    // credit check.
    EXPECT_NEAR(lastDrop, 15.8, 0.6) << "ten seconds of envelopes";
    // The panel's first enabling adds an unpaid rain of its own: two streams of about twenty.
    EXPECT_NEAR(static_cast<double>(made.size()), 40, 2);
    // Two streams with one envelope each half second and a fall of 3 s keep about 12 in the air;
    // 14 leaves room for one more from each.
    EXPECT_LE(mostInTheAir, 14u) << "each envelope falls for three seconds";
    EXPECT_NEAR(credited - lastDrop, 1.5, 0.6) << "a second after the loop of drops ends";
    EXPECT_EQ(Requests({"getHB", "startHBVideo", "isHbAvailable"}), std::vector<std::string>{"getHB"})
        << "the day's first rain is credited without a video";
    EXPECT_TRUE(manager()->isTips) << "the credit opens the credited panel";
    EXPECT_NEAR(closed - credited, 1.5, 0.05);
    EXPECT_NEAR(countingFrom - closed, 1, 0.05) << "the cool-down label appears a second after it starts";
    EXPECT_TRUE(button()->isStartTime);
    EXPECT_TRUE(manager()->canPressed);
    EXPECT_TRUE(Envelopes().empty());

    // The cool-down is running by now, so the press must only show the tip. The count stays at 1,
    // which means a refused press does not use up a rain.
    ASSERT_TRUE(UiAutomation::Click("HbBtn"));
    advance(0.1);
    EXPECT_EQ(manager()->tipText->text, "冷却未结束！");
    EXPECT_FALSE(rain()->gameObject()->activeSelf());
    EXPECT_EQ(Prefs::GetInt("ClickCount"), 1);
}

// A rain played to its end: a later rain of the day goes through the video only when the host
// can pay, and without a host even the day's first asks for nothing; every rain closes and cools
// the button down.
struct RainCase {
    const char* name;
    const char* host;  // the scripted host's answers; nullptr: no host
    int rainsBefore;   // rains of the day already played (stored for day 5)
    std::vector<std::string> asked;  // the rain's requests for its pay and its analytics
};
void PrintTo(const RainCase& c, std::ostream* out) { *out << c.name; }

const RainCase kRains[] = {
    {"ALaterRainWhenTheHostCanPay", R"({"isHbAvailable":"true"})", 1,
     {"customerEvent hongbaoyu", "isHbAvailable", "startHBVideo false"}},
    {"ALaterRainWhenTheHostCannotPay", R"({"isHbAvailable":"false"})", 1,
     {"customerEvent hongbaoyu", "isHbAvailable"}},
    {"TheFirstRainWithoutAHost", nullptr, 0, {}},
};

class RainToTheEndTest : public RedRainTest, public ::testing::WithParamInterface<RainCase> {};

TEST_P(RainToTheEndTest, ThePayGoesThroughTheVideoOnlyWhenTheHostCanPayAndTheRainClosesEitherWay) {
    const RainCase& c = GetParam();
    if (c.rainsBefore > 0) {
        Prefs::SetInt("Day", 5);
        Prefs::SetInt("ClickCount", c.rainsBefore);
    }
    if (c.host) UseScriptedHost(c.host);
    StartGame();
    advance(1.1);
    BrevantUtility::ClearRequestLog();
    ASSERT_NO_FATAL_FAILURE(RainToTheEnd());
    EXPECT_EQ(Requests({"getHB", "startHBVideo", "isHbAvailable", "customerEvent"}), c.asked);
    if (!c.host) EXPECT_FALSE(manager()->isTips) << "no credit is awaited without a host";
    EXPECT_FALSE(rain()->gameObject()->activeSelf()) << "the rain closes either way";
    EXPECT_TRUE(button()->isStartTime);
    EXPECT_EQ(Prefs::GetInt("ClickCount"), c.rainsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Rains, RainToTheEndTest, ::testing::ValuesIn(kRains),
                         [](const ::testing::TestParamInfo<RainCase>& info) { return std::string(info.param.name); });

TEST_F(RedRainTest, ATappedEnvelopeBurstsAndGoesAnUntappedOneFallsOutOfSight) {
    StartGame();
    advance(1.1);
    ASSERT_TRUE(UiAutomation::Click("HbBtn"));
    // Just over half a second after the first drops at 5.8 s, early enough that none of the
    // envelopes has finished its 3 s fall.
    advance(6.4);
    std::vector<RedItem*> envelopes = Envelopes();
    ASSERT_GE(envelopes.size(), 2u);
    RedItem* tapped = envelopes.front();
    RedItem* falling = envelopes.back();
    // These references are taken before the tap because both envelopes will be destroyed.
    // Afterwards they test as false, while the plain pointers must no longer be used.
    const engine::Ref<RedItem> tappedRef(tapped), fallingRef(falling);
    EXPECT_LT(falling->transform()->localPosition().y, 1200.f) << "falling";
    auto* envelope = tapped->GetComponent<engine::Button>();
    ASSERT_TRUE(UiAutomation::Click(envelope));
    EXPECT_TRUE(tapped->fx->activeSelf());
    EXPECT_FALSE(tapped->GetComponent<engine::Image>()->enabled());
    // The tapped envelope still exists here with its image hidden and its burst showing, so a
    // second tap has to be refused by the button itself.
    EXPECT_FALSE(UiAutomation::Click(envelope)) << "one burst per envelope";
    advance(0.3);
    EXPECT_FALSE(tappedRef) << "gone a quarter of a second after the tap";
    EXPECT_TRUE(fallingRef);
    // The untapped envelope was made at 6.4 s at the latest, so its fall is over by 9.4 s; this
    // wait ends at 9.7 s.
    advance(3);
    EXPECT_FALSE(fallingRef) << "gone at the end of its three-second fall";
}

}  // namespace
