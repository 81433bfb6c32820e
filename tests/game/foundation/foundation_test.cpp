/*
 * Exercises the shared helpers beneath the game: singletons, coroutine hosting, cached waits,
 * number and colour maths, text and time formatting, child set-up, curve reversal and settings.
 * Tests on the FoundationTest fixture work with scene objects and, where they destroy something,
 * run a Frame before looking at the outcome. The FoundationHelpers tests call plain functions and
 * need no fixture. Several expected values pin a convention rather than an obvious result, so a
 * change to a helper can fail here although it looks harmless.
 */
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AppSettings.h"
#include "game/foundation/DebugWrapper.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/RoutineTicker.h"
#include "game/foundation/SingletonBehaviourGeneric.h"
#include "game/foundation/StaticUtilities.h"
#include "game/foundation/Yielders.h"
#include "support/EngineFixture.h"

using namespace engine;
using StaticTools::StaticUtilities;

namespace {
// Passing itself as the template argument gives Solo an instance slot apart from that of other
// singleton types.
struct Solo : SingletonBehaviourGeneric<Solo> {};
struct Owner : MonoBehaviour {};

// Never finishes by itself, so a coroutine that is no longer running must have been stopped with
// its host. The counter is held by pointer and has to outlive the routine.
Routine Ticks(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

class FoundationTest : public EngineFixture {};
}  // namespace

TEST_F(FoundationTest, FirstSingletonWinsAndAReloadedSceneRegistersAgain) {
    SceneManager::Register(0, "One", [] { GameObject::Create("solo")->AddComponent<Solo>(); });
    SceneManager::LoadSceneNow(0);
    Solo* first = Solo::Instance();
    ASSERT_NE(first, nullptr);
    // Held by Ref because it tests false once the object is destroyed; a raw pointer would dangle.
    Ref<GameObject> duplicate = GameObject::Create("dup");
    duplicate->AddComponent<Solo>();
    Frame();
    EXPECT_FALSE(duplicate) << "the duplicate's whole object goes";
    EXPECT_EQ(Solo::Instance(), first);

    // The reload replaces the first object, so its pointer is not compared again. A non-null
    // instance shows that the old one gave up the slot and did not make the new one a duplicate.
    SceneManager::LoadSceneNow(0);
    EXPECT_NE(Solo::Instance(), nullptr);
    EXPECT_NE(Solo::Instance()->gameObject()->name(), "dup");
}

TEST_F(FoundationTest, TickerHostsRoutinesOrLeavesThemToTheirOwner) {
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    int ticks = 0;
    Coroutine c = RoutineTicker::TryStartRoutineOnTicker(owner, Ticks(&ticks));
    Object::Destroy(owner->gameObject());
    Frame();
    EXPECT_FALSE(c.IsRunning()) << "without a ticker the owner hosts it and takes it along";

    GameObject::Create("ticker")->AddComponent<RoutineTicker>();
    // The first owner is gone, so a second one is needed to see what its destruction does once a
    // ticker exists.
    owner = GameObject::Create("owner2")->AddComponent<Owner>();
    c = RoutineTicker::TryStartRoutineOnTicker(owner, Ticks(&ticks));
    Object::Destroy(owner->gameObject());
    Frame();
    EXPECT_TRUE(c.IsRunning()) << "the ticker outlives the owner";
    Object::Destroy(RoutineTicker::Instance()->gameObject());
    Frame();
    EXPECT_FALSE(c.IsRunning());
}

TEST(FoundationHelpers, WaitsAreSharedPerLength) {
    EXPECT_EQ(Yielders::WaitForSeconds(1.0f), Yielders::WaitForSeconds(1.0f));
    // Near lengths must not fall together: 1.02 s gets its own wait instead of the one for 1 s.
    EXPECT_NE(Yielders::WaitForSeconds(1.02f), Yielders::WaitForSeconds(1.0f));
    EXPECT_FLOAT_EQ(Yielders::WaitForSeconds(0.2f)->seconds, 0.2f);
}

TEST(FoundationHelpers, PowerOfTwoAndColours) {
    EXPECT_THROW(
        {
            try {
                StaticUtilities::GetPowerOfTwo(0);
            } catch (const std::invalid_argument& e) {
                // The text is checked inside, then the exception is thrown on so that the outer
                // macro can check its type.
                EXPECT_STREQ(e.what(), "Number must be positive!");
                throw;
            }
        },
        std::invalid_argument);
    // The result is the number of times 2 divides n, not the rounded-down logarithm: 12 is 4 · 3
    // and gives 2, where the logarithm would give 3.
    const struct {
        uint32_t n;
        int expected;
    } cases[] = {{1, 0}, {2, 1}, {12, 2}, {256, 8}, {0x80000000u, 31}};
    for (auto c : cases) EXPECT_EQ(StaticUtilities::GetPowerOfTwo(c.n), c.expected) << c.n;

    // A negative change scales the channels by 1 - 0.25, so 0.8 becomes 0.6 and 0.4 becomes 0.3,
    // while alpha stays. A positive one moves them towards 255: half of the way from 0 is 127.5.
    const Color darker = StaticUtilities::ChangeColorBrightness({0.8f, 0.4f, 0.f, 0.5f}, -0.25f);
    EXPECT_FLOAT_EQ(darker.r, 0.6f);
    EXPECT_FLOAT_EQ(darker.g, 0.3f);
    EXPECT_FLOAT_EQ(darker.a, 0.5f);
    EXPECT_FLOAT_EQ(StaticUtilities::ChangeColorBrightness({0.f, 0, 0, 1}, 0.5f).r, 127.5f)
        << "the 255 constant applies to any colour scale";
    EXPECT_FLOAT_EQ(StaticUtilities::GetLogValueForMixer(1.f), 0.f);
    // Decibels: 20 · log10(0.5) is about -6.02, and full volume is 0.
    EXPECT_NEAR(StaticUtilities::GetLogValueForMixer(0.5f), -6.0206f, 1e-3);
}

TEST(FoundationHelpers, DebugFormattingAndUnixTime) {
    // Each line gets its own colour tag and a line break, the last one included.
    EXPECT_EQ(DebugWrapper::FormatMessage("a\nb", DebugColors::Red), "<color=red>a</color>\n<color=red>b</color>\n");
    EXPECT_EQ(DebugWrapper::GetColorName(DebugColors::Teal), "teal");
    EXPECT_FALSE(DebugWrapper::GetColorName(static_cast<DebugColors>(9)).has_value());
    EXPECT_EQ(Extensions::ToUnixTime({1970, 1, 1, 0, 0, 0}), 0);
    // One second into 1 March of a leap year, so 29 February has to be counted; the next case lies
    // on the leap day of 2000, a century year that has one.
    EXPECT_EQ(Extensions::ToUnixTime({2024, 3, 1, 0, 0, 1}), 1709251201);
    EXPECT_EQ(Extensions::ToUnixTime({2000, 2, 29, 12, 0, 0}), 951825600);
}

TEST_F(FoundationTest, ChildrenAreInitialisedByKind) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetLayer(5);
    parent->transform()->SetPosition({3, 4, 0});
    GameObject* plain = GameObject::Create("plain");
    // Position and scale start away from the expected values, so that the reset shows.
    plain->transform()->SetPosition({9, 9, 0});
    plain->transform()->SetLocalScale({2, 2, 2});
    Extensions::InitializeChild(parent, plain);
    EXPECT_EQ(plain->transform()->parent(), parent->transform());
    EXPECT_EQ(plain->layer(), 5);
    EXPECT_EQ(plain->transform()->position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(plain->transform()->localScale(), (Vec3{1, 1, 1}));

    GameObject* rect = Extensions::AddRectChild(parent, "Windows");
    auto* rt = rect->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    // Anchors at opposite corners with no size delta make the child fill its parent.
    EXPECT_EQ(rt->anchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(rt->anchorMax(), (Vec2{1, 1}));
    EXPECT_EQ(rt->sizeDelta(), (Vec2{0, 0}));
    EXPECT_EQ(Extensions::AddChild(parent, "Prefabs/None"), nullptr);
}

TEST(FoundationHelpers, ReversedCurveMirrorsKeysAndTangents) {
    // Keys are time, value, in tangent, out tangent. Reversing maps time t to 1 - t, and each
    // key's tangents swap sides and change sign.
    AnimationCurve curve({{0, 0, 0, 2}, {0.25f, 0.8f, 1, -1}, {1, 1, 0.5f, 0}});
    AnimationCurve back = Extensions::Reverse(curve);
    ASSERT_EQ(back.keys().size(), 3u);
    EXPECT_FLOAT_EQ(back.keys()[0].time, 0);
    EXPECT_FLOAT_EQ(back.keys()[0].value, 1);
    EXPECT_FLOAT_EQ(back.keys()[1].time, 0.75f);
    EXPECT_FLOAT_EQ(back.keys()[1].inTangent, 1);
    EXPECT_FLOAT_EQ(back.keys()[1].outTangent, -1);
    // The middle key's 1 and -1 look the same after swap and negation, so this key decides: the
    // first key's out tangent 2 arrives as in tangent -2.
    EXPECT_FLOAT_EQ(back.keys()[2].inTangent, -2);
    for (float t : {0.f, 0.3f, 0.5f, 1.f}) EXPECT_NEAR(back.Evaluate(t), curve.Evaluate(1 - t), 1e-4) << t;
}

TEST(FoundationHelpers, SettingsLoadKeepsMissingFieldsAndRejectsBadOnes) {
    AppSettings s = AppSettings::Defaults();
    std::string error;
    EXPECT_TRUE(s.Load(R"({"host":"none","windowWidth":720})", error)) << error;
    EXPECT_FALSE(s.hostPresent());
    EXPECT_EQ(s.windowWidth, 720);
    EXPECT_EQ(s.windowHeight, 1080);
    EXPECT_NE(s.remoteConfigBaseUrl.find("file://"), std::string::npos);
    // In turn: no object at the top, cut-off text, an unknown host and a value of the wrong type.
    for (const char* bad : {"[1]", "{", R"({"host":"android"})", R"({"windowWidth":"big"})"}) {
        AppSettings t = AppSettings::Defaults();
        EXPECT_FALSE(t.Load(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(t.hostMode, "sim") << "a refused document changes nothing";
    }
}
