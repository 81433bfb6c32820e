#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balls/EntityPool.h"
#include "game/balls/NumberLabel.h"
#include "game/balls/WinEffect.h"
#include "game/host/BrevantUtility.h"
#include "game/play/Ball.h"
#include "game/play/BallMatchableData.h"
#include "game/play/GameDate.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemSpawner.h"
#include "game/play/MatchableItemFactoryGeneric.h"
#include "game/shell/AudioManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The line the game logs when a merge cues a red envelope.
constexpr const char* kRedEnvelopeCue = "展示红包!!!!";

const std::string kBall = "Prefabs/Ball";

// The game scene with a host (so vibrations are asked for), past the settings panel's first two
// seconds (in which no vibration is asked for) and so past the opening of input. The
// balls a test makes hang apart from each other and from the box, so the only contacts are the
// ones the test reports, each from both sides as the physics would.
class BallMergeTest : public GameFixture {
protected:
    void Begin() {
        UseScriptedHost();
        StartGame();
        advance(2.1);
        BrevantUtility::ClearRequestLog();
    }
    Ball* Make(uint32_t criteria, Vec2 at) {
        return dynamic_cast<Ball*>(_factory.ConstructItem(kBall, at, criteria, nullptr));
    }
    static void Touch(Ball* first, Ball* second) {
        first->OnCollisionDetected(second);
        second->OnCollisionDetected(first);
    }
    // Two equal balls that merge, the left one flying; returns the survivor.
    Ball* Merge(uint32_t criteria) {
        Ball* a = Make(criteria, {-1, -2});
        Touch(a, Make(criteria, {1, -2}));
        return a;
    }
    static int Vibrations(const std::string& strength) {
        int n = 0;
        for (const auto& request : BrevantUtility::RequestLog())
            n += request.method == "Vibrate" && request.arg == strength;
        return n;
    }
    // A kind's picture scale, as the kinds table has it.
    static Vec3 KindScale(uint32_t criteria) {
        const Vec2 s = BallMatchableData(criteria).localScale;
        return {s.x, s.y, 0};
    }
    static bool Frozen(const Ball* ball) { return ball->collisionHandler->myBody->isKinematic(); }
    static void SetMarker(SpriteRenderer* marker) { marker->gameObject()->SetActive(true); }

private:
    MatchableItemFactoryGeneric<uint32_t> _factory;
};

}  // namespace

// The ball whose test runs first flies onto its partner over 0.5 s and becomes the next kind
// there; the partner's report of the same contact is refused, and the partner goes back to the
// pool clean: no record, physics on, its template name.
TEST_F(BallMergeTest, FirstReporterFliesOntoItsPartnerAndSteps) {
    Begin();
    Ball* a = Make(8, {-1, -2});
    Ball* b = Make(8, {1, -2});
    a->previousColor = {1, 0.5f, 0, 1};
    Touch(a, b);
    EXPECT_TRUE(Frozen(a));
    EXPECT_TRUE(Frozen(b));
    EXPECT_EQ(progress()->score, 10) << "one merge, though both sides reported the contact";
    EXPECT_EQ(hud()->scoreText->text, "当前积分10");
    EXPECT_EQ(Vibrations("70"), 1);

    advance(0.25);
    EXPECT_GT(a->transform()->position().x, -1);
    EXPECT_LT(a->transform()->position().x, 1);
    EXPECT_EQ(a->Record()->criteria, 8u) << "still flying";
    advance(0.3);
    EXPECT_EQ(a->Record()->criteria, 16u);
    EXPECT_EQ(a->gameObject()->name(), kBall + "16");
    EXPECT_EQ(a->label->text(), "16");
    EXPECT_EQ(a->spriteRenderer->color, a->Record()->color);
    EXPECT_NEAR(a->transform()->position().x, 1, 1e-4);
    EXPECT_FALSE(Frozen(a)) << "the survivor falls again";
    EXPECT_FALSE(a->Record()->IsMatched());

    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->gameObject()->name(), kBall);
    EXPECT_EQ(b->Data(), nullptr);
    EXPECT_FALSE(Frozen(b));
    EXPECT_EQ(b->collisionHandler->myBody->gravityScale(), b->collisionHandler->gravityScale);
    EXPECT_EQ(Prefs::GetInt("Score"), 10);

    // The burst at the partner was tinted between a darker shade of the previous colour and it.
    const PoolableTemplate* effects = EntityPool::Template("Prefabs/CFX2_RockHit");
    ASSERT_FALSE(effects->activeItems.empty());
    const GameObject* burst = effects->activeItems.back().entity.Get();
    EXPECT_NEAR(burst->transform()->position().x, 1, 1e-4);
    const auto& startColor = burst->GetComponent<ParticleSystem>()->main.startColor;
    EXPECT_EQ(startColor.colorMin, Color(0.75f, 0.375f, 0, 1));
    EXPECT_EQ(startColor.colorMax, Color(1, 0.5f, 0, 1));
}

// A ball does not pull one more than 2 units above it; the upper one comes down instead.
TEST_F(BallMergeTest, LowerBallLeavesTheMoveToTheUpperOne) {
    Begin();
    struct Case { float bAboveA; bool aFlies; } cases[] = {{2.5f, false}, {2.0f, true}, {1.0f, true}, {-2.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bAboveA);
        Ball* a = Make(8, {-1, -2.5f});
        Ball* b = Make(8, {1, -2.5f + c.bAboveA});
        Touch(a, b);
        advance(0.55);
        Ball* survivor = c.aFlies ? a : b;
        Ball* partner = c.aFlies ? b : a;
        ASSERT_NE(survivor->Record(), nullptr) << "the flying ball survives";
        EXPECT_EQ(survivor->Record()->criteria, 16u);
        EXPECT_FALSE(partner->gameObject()->activeSelf());
        Object::Destroy(survivor->gameObject());
        advance(0.02);
    }
}

// Neither the flying ball nor its frozen partner starts a second merge with a third ball of the
// same number, from either side; the third ball stays free and unfrozen.
TEST_F(BallMergeTest, BallsInAMergeRefuseAThirdBall) {
    Begin();
    Ball* a = Make(8, {-1, -2});
    Ball* b = Make(8, {1, -2});
    Ball* c = Make(8, {2, -1});
    Touch(a, b);
    Touch(b, c);
    Touch(c, a);
    EXPECT_EQ(progress()->score, 10);
    EXPECT_FALSE(Frozen(c));
    EXPECT_FALSE(c->Record()->IsMatched());
    advance(0.55);
    EXPECT_EQ(a->Record()->criteria, 16u);
    EXPECT_EQ(c->Record()->criteria, 8u);
    EXPECT_TRUE(c->gameObject()->activeSelf());
}

TEST_F(BallMergeTest, ContactsChangeNothingOnceTheGameIsWon) {
    Begin();
    manager()->IsWin = true;
    Ball* a = Merge(8);
    EXPECT_FALSE(Frozen(a));
    EXPECT_EQ(progress()->score, 0);
}

// A colour ball merges with the first ball it touches unless that is a red-envelope ball; the
// touched ball steps up in place without the squash, and the colour ball is used up.
TEST_F(BallMergeTest, ColourBallStepsUpWhatItTouchesInPlace) {
    Begin();
    struct Case { const char* touched; bool merges; } cases[] = {{"plain", true}, {"10t", true}, {"red envelope", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touched);
        Ball* x = Make(32, {-1, -2});
        if (std::string(c.touched) == "10t") SetMarker(x->t10Ball);
        if (std::string(c.touched) == "red envelope") SetMarker(x->hBBall);
        Ball* colour = Make(4, {1, -2});
        SetMarker(colour->colorBall);
        colour->Picture()->GetChild(Ball::LABEL_CHILD)->gameObject()->SetActive(false);
        hud()->isPropball = true;
        const int before = progress()->score;

        Touch(x, colour);
        advance(0.55);
        if (!c.merges) {
            EXPECT_EQ(x->Record()->criteria, 32u);
            EXPECT_TRUE(colour->gameObject()->activeSelf());
            EXPECT_EQ(progress()->score, before);
        } else {
            EXPECT_EQ(x->Record()->criteria, 64u);
            EXPECT_NEAR(x->transform()->position().x, -1, 1e-4) << "stepped up in place";
            EXPECT_EQ(x->Picture()->localScale(), KindScale(64)) << "no squash";
            EXPECT_EQ(progress()->score, before + 10);
            EXPECT_FALSE(hud()->isPropball);
            EXPECT_FALSE(colour->gameObject()->activeSelf());
            EXPECT_FALSE(colour->IsColorBall());
            EXPECT_TRUE(colour->Trail()->enabled());
            EXPECT_EQ(colour->gameObject()->name(), kBall) << "reusable";
        }
        Object::Destroy(x->gameObject());
        if (colour->gameObject()->activeSelf()) Object::Destroy(colour->gameObject());
        advance(0.02);
    }
}

TEST_F(BallMergeTest, OrdinaryMergeSquashesTheSurvivor) {
    Begin();
    Ball* a = Merge(32);
    advance(0.55);
    const Vec3 kind = KindScale(64);
    EXPECT_NE(a->Picture()->localScale(), kind) << "mid-squash";
    advance(0.3);
    EXPECT_EQ(a->Picture()->localScale(), kind);
}

TEST_F(BallMergeTest, TenTonBallNeverMergesWithAnEqualBall) {
    Begin();
    for (bool heavyReportsFirst : {true, false}) {
        Ball* heavy = Make(16, {-1, heavyReportsFirst ? -2.f : -1.f});
        SetMarker(heavy->t10Ball);
        Ball* plain = Make(16, {1, heavyReportsFirst ? -2.f : -1.f});
        heavyReportsFirst ? Touch(heavy, plain) : Touch(plain, heavy);
        EXPECT_FALSE(Frozen(heavy));
        EXPECT_FALSE(Frozen(plain));
    }
    EXPECT_EQ(progress()->score, 0);
}

// Dropped, a 10t ball is heavy and vanishes 2 s after its release; the next ball comes at 2.5 s.
TEST_F(BallMergeTest, ReleasedTenTonBallIsHeavyAndGoneAfterTwoSeconds) {
    Begin();
    Ball* held = HeldBall();
    ASSERT_NE(held, nullptr);
    SetMarker(held->t10Ball);
    hud()->isPropball = true;
    Ref<GameObject> heavy = held->gameObject();
    tap(ReferencePixel(held->transform()->position()));
    advance(0.1);
    EXPECT_EQ(held->collisionHandler->myBody->mass(), Ball::T10_BALL_MASS);
    EXPECT_FALSE(manager()->canPressed);
    advance(1.8);
    EXPECT_TRUE(heavy);
    advance(0.2);
    EXPECT_FALSE(heavy);
    EXPECT_FALSE(hud()->isPropball);
    advance(0.5);
    ASSERT_NE(HeldBall(), nullptr);
    EXPECT_TRUE(manager()->canPressed) << "the next ball is there";
}

// Two red-envelope balls vanish together without score; one with a plain equal ball does nothing.
TEST_F(BallMergeTest, RedEnvelopePairDisappearsWithoutScore) {
    Begin();
    Ball* a = Make(8, {-1, -2});
    Ball* b = Make(8, {1, -2});
    Ball* plain = Make(8, {2, -1});
    SetMarker(a->hBBall);
    SetMarker(b->hBBall);
    Ref<GameObject> first = a->gameObject(), second = b->gameObject();
    Touch(b, plain);
    EXPECT_FALSE(Frozen(b));
    EXPECT_FALSE(Frozen(plain));
    Touch(a, b);
    EXPECT_EQ(Vibrations("70"), 1);
    advance(0.55);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(progress()->score, 0);
    EXPECT_EQ(plain->Record()->criteria, 8u);
}

// Four merges a level and a red-envelope cue every fifth merge: the fourth merge raises the level
// at once, its end empties the bar and the level panel opens half a second later.
TEST_F(BallMergeTest, MergesFillTheBarRaiseTheLevelAndCueRedEnvelopes) {
    UseRemoteConfig(R"({"config":5,"adicon":30,"redpackball":0,"levelInterval":4})");
    Prefs::SetInt("HighestScore", 20);
    Begin();
    const LogCapture log;
    SetVerboseLog(true);
    for (int merge = 1; merge <= 5; ++merge) {
        SCOPED_TRACE(merge);
        Ball* survivor = Merge(4);
        EXPECT_EQ(hud()->highestScoreText->text, merge >= 2 ? std::to_string(10 * merge) : "20") << "reached counts";
        if (merge == 4) {
            EXPECT_EQ(progress()->level, 2);
            EXPECT_EQ(Prefs::GetInt("Level"), 2);
            EXPECT_FLOAT_EQ(hud()->levelProcess->fillAmount(), 1);
            EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelProcess"), 0) << "stored as the move's end leaves it, with the level";
        }
        advance(0.55);
        if (merge == 4) {
            EXPECT_FLOAT_EQ(hud()->levelProcess->fillAmount(), 0) << "emptied when the move ended";
            EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelProcess"), 0);
            EXPECT_FALSE(hud()->levelUpPanel->activeSelf());
            advance(0.5);
            EXPECT_TRUE(hud()->levelUpPanel->activeSelf());
        }
        Object::Destroy(survivor->gameObject());
        advance(0.02);
    }
    SetVerboseLog(false);
    EXPECT_EQ(LogCapture::Mentioning(log.lines, kRedEnvelopeCue), 1);
    EXPECT_EQ(manager()->adCount, 5);
    EXPECT_EQ(Prefs::GetInt("HighestScore"), 50);
}

// The cue's interval as the document gives it: 0 never, a negative one as its absolute value; and
// an interval of one merge fills the level bar with every merge.
TEST_F(BallMergeTest, TheCueIntervalCountsNegativesAsTheirSizeAndOneMergeCanFillTheBar) {
    UseRemoteConfig(R"({"config":0,"adicon":30,"redpackball":0,"levelInterval":1})");
    Begin();
    ASSERT_FLOAT_EQ(manager()->xpValue, 1.f) << "one merge a level";
    LogCapture log;
    SetVerboseLog(true);
    const struct {
        int32_t config;
        int cuesInSixMerges;
    } cases[] = {{0, 0}, {-1, 6}, {-2, 3}, {3, 2}, {-7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        hud()->ADconfig = c.config;
        manager()->adCount = 0;
        log.lines.clear();
        const int32_t level = progress()->level;
        for (int merge = 1; merge <= 6; ++merge) {
            Ball* survivor = Merge(4);
            advance(0.55);
            Object::Destroy(survivor->gameObject());
            advance(0.02);
        }
        EXPECT_EQ(LogCapture::Mentioning(log.lines, kRedEnvelopeCue), c.cuesInSixMerges);
        EXPECT_EQ(progress()->level, level + 6) << "every merge filled the bar";
        // The level panel each filled bar opens lies over the next merges; close it.
        hud()->levelUpPanel->SetActive(false);
    }
    SetVerboseLog(false);
}

// A merge that makes the target kind flies the ball to the middle and on to the target's place;
// as it arrives in the middle the win burst goes off there with the Win sound; 3 s after the
// sequence began the victory panel opens, the ball is gone and the target moves up a step.
TEST_F(BallMergeTest, TargetKindRunsTheVictorySequence) {
    Begin();
    manager()->targetCriteria = 2048;
    Ball* a = Merge(1024);
    Ref<GameObject> winner = a->gameObject();
    const PoolableTemplate* bursts = EntityPool::Template(WinEffect::VFX_PATH);
    ASSERT_NE(bursts, nullptr);
    const size_t burstsBefore = bursts->activeItems.size();
    advance(0.55);
    EXPECT_EQ(a->Record()->criteria, 2048u);
    EXPECT_EQ(a->Picture()->localScale(), KindScale(2048)) << "no squash";
    advance(0.9);
    EXPECT_EQ(bursts->activeItems.size(), burstsBefore) << "nothing goes off before the ball arrives";
    advance(0.1);
    EXPECT_NEAR(a->transform()->position().y, manager()->middlePos->position().y, 0.02) << "at the middle";
    ASSERT_EQ(bursts->activeItems.size(), burstsBefore + 1);
    const GameObject* burst = bursts->activeItems.back().entity.Get();
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->transform()->position().y, manager()->middlePos->position().y, 0.02);
    int particles = 0;
    for (const ParticleSystem* part : burst->GetComponentsInChildren<ParticleSystem>()) particles += part->particleCount();
    EXPECT_GT(particles, 0) << "the burst is playing";
    EXPECT_EQ(AudioManager::Instance()->fxAudioSource->clip()->name(), "Win");
    advance(1.0);
    EXPECT_EQ(a->Picture()->localScale(), KindScale(2048)) << "pulsed and back";
    advance(0.4);
    EXPECT_FALSE(hud()->victorPanel->activeSelf());
    advance(0.6);
    EXPECT_TRUE(hud()->victorPanel->activeSelf());
    EXPECT_FALSE(winner);
    EXPECT_EQ(manager()->addlevel, 1);
}

// A merge that makes the target stores the next step at its start; should the target rise
// before its move ends (another victory completed meanwhile), it is no victory and the stored
// step is taken back, and the ball is one to save again.
TEST_F(BallMergeTest, AMergeWhoseTargetRoseDuringItsMoveTakesItsStoredStepBack) {
    Begin();
    Ball* a = Merge(128);
    EXPECT_TRUE(a->ReachesTarget());
    EXPECT_EQ(Prefs::GetInt("LockBall"), 1) << "stored at the merge's start";
    manager()->targetCriteria = 512;
    advance(0.55);
    EXPECT_EQ(a->Record()->criteria, 256u);
    EXPECT_FALSE(a->ReachesTarget());
    EXPECT_EQ(Prefs::GetInt("LockBall"), 0) << "taken back";
    advance(4);
    EXPECT_FALSE(hud()->victorPanel->activeSelf());
    EXPECT_EQ(manager()->addlevel, 0);
}

// Pressing shows the held ball's aim line in its colour; releasing hides it and keeps the trail in
// that colour, and the trail goes off a second later. A second release does nothing.
TEST_F(BallMergeTest, AimLineAndTrailFollowPressAndRelease) {
    Begin();
    Ball* held = HeldBall();
    ASSERT_NE(held, nullptr);
    const Color colour = held->spriteRenderer->color;
    const Vec2 at = ReferencePixel(held->transform()->position());
    press(at);
    advance(0.05);
    EXPECT_TRUE(held->lineRenderer->enabled());
    EXPECT_EQ(held->lineRenderer->startColor, colour);
    release();
    advance(0.05);
    EXPECT_FALSE(held->lineRenderer->enabled());
    EXPECT_EQ(held->Trail()->startColor, colour);
    EXPECT_TRUE(held->Trail()->enabled());
    EXPECT_FALSE(manager()->lineCanShow);
    advance(1.0);
    EXPECT_FALSE(held->Trail()->enabled());
}

// A booster or red-envelope ball shows its marker, not its kind: its aim line and trail take the
// marker's colour, never the hidden kind's.
TEST_F(BallMergeTest, ABallShowingAMarkerAimsAndTrailsInTheMarkersColour) {
    Begin();
    const struct {
        const char* name;
        std::function<void(Ball*)> mark;
        Color colour;
    } cases[] = {
        {"10t", [this](Ball*) { hud()->Genarate10tBall(); }, Ball::T10_TRAIL_COLOR},
        {"colour ball", [this](Ball*) { hud()->GenarateColorBall(); }, Ball::COLOR_BALL_TRAIL_COLOR},
        {"red envelope", [](Ball* held) { SetMarker(held->hBBall); }, Ball::RED_ENVELOPE_TRAIL_COLOR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.mark(HeldBall());
        advance(0.1);
        Ball* held = HeldBall();
        ASSERT_NE(held, nullptr);
        press(ReferencePixel(held->transform()->position()));
        advance(0.05);
        EXPECT_EQ(held->lineRenderer->startColor, c.colour);
        EXPECT_NE(held->lineRenderer->startColor, held->spriteRenderer->color);
        release();
        advance(0.05);
        EXPECT_EQ(held->Trail()->startColor, c.colour);
        advance(3);
    }
}
