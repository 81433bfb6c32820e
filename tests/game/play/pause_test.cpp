// The game's pause: the pause window, a screen of the host in front of the game and a window
// without the focus hold the field, the clock and the sound, and play resumes where it stopped.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ApplicationFocus.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/AppSettings.h"
#include "game/play/Ball.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/GamePause.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SettingsWindow.h"
#include "game/shell/WindowManager.h"
#include "support/GameFixture.h"

using engine::ApplicationFocus;
using engine::Vec2;
using engine::Vec3;

namespace {

class PauseTest : public GameFixture {
protected:
    // The setting is shared by the whole program and the focus test switches it off, so it goes
    // back to true even when a test stops early.
    void TearDown() override {
        AppSettings::Current().pauseOnFocusLoss = true;
        GameFixture::TearDown();
    }
    // Read anew at each use, so it follows the spawn point.
    Vec2 DropPoint() const { return ReferencePixel(spawner()->spawnPoint->position()); }
    // Drops the held ball a little right of the middle.
    void Drop() {
        // The gesture itself takes 0.35 s of play. Both runs of the resume test make the same one,
        // which keeps them comparable.
        press(DropPoint());
        advance(0.05);
        drag({DropPoint().x + 60, DropPoint().y});
        advance(0.3);
        release();
    }
    // Positions come in the order of FieldBalls(), so two lists compare ball by ball only while
    // that order and the number of balls agree.
    std::vector<Vec3> Positions() const {
        std::vector<Vec3> at;
        for (const Ball* ball : FieldBalls()) at.push_back(ball->transform()->position());
        return at;
    }
    void ShowPauseWindow(bool shown) {
        if (shown) WindowManager::Instance()->ShowWindow<SettingsWindow>();
        else WindowManager::Instance()->HideWindow<SettingsWindow>();
    }
    // Both the manager's flag and the music source must agree. A false result therefore means only
    // that at least one of them is not paused.
    bool MusicPaused() const {
        const AudioManager* audio = AudioManager::Instance();
        return audio->IsPaused() && !audio->musicAudioSource->isPlaying();
    }
};

TEST_F(PauseTest, ThePauseWindowHoldsTheFallingBallAndTheClockAndPlayResumesWhereItStopped) {
    // The same game twice: once straight through, once with the pause window up for three
    // seconds while the dropped ball falls. Once resumed, it is the same game to the last digit.
    std::vector<Vec3> straight, paused;
    // Play after the drop adds up alike in both runs: 0.3 + 2.0 s straight through, and 0.3 + 0.1
    // + 1.9 s around the pause. Time under the window must not count.
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "paused mid-fall" : "straight through");
        StartGame();
        advance(1.1);
        // HeldBall() goes on returning this ball after the release until the next one is made, so
        // comparing the pointer later tells whether a new ball has come.
        Ball* dropped = HeldBall();
        Drop();
        advance(0.3);
        if (pause) {
            ShowPauseWindow(true);
            advance(0.1);
            ASSERT_TRUE(GamePause::Instance()->IsHeld(GamePause::Reason::PauseWindow));
            // Taken only once the pause is confirmed, so that the exact comparison below starts
            // from a field already at a standstill.
            const std::vector<Vec3> at = Positions();
            const float clock = engine::Time::time();
            // Three seconds is well past the one second after which the next ball comes, so a
            // spawn timer that ran on under the window would show.
            advance(3);
            EXPECT_EQ(Positions(), at) << "nothing falls or rolls";
            EXPECT_EQ(engine::Time::time(), clock) << "game time stands";
            EXPECT_EQ(HeldBall(), dropped) << "no next ball comes";
            EXPECT_TRUE(MusicPaused());
            ShowPauseWindow(false);
            advance(0.1);
            EXPECT_FALSE(GamePause::Paused());
            EXPECT_FALSE(MusicPaused());
            advance(1.9);
        } else {
            advance(2.0);
        }
        EXPECT_NE(HeldBall(), dropped) << "the next ball came one second of play after the drop";
        (pause ? paused : straight) = Positions();
        // Each run needs a fresh game. The closing SetUp also leaves a live fixture for the
        // TearDown that the framework calls after the test.
        TearDown();
        SetUp();
    }
    // The loop below indexes both lists by the same number, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(paused.size(), straight.size());
    for (size_t i = 0; i < paused.size(); ++i) {
        EXPECT_NEAR(paused[i].x, straight[i].x, 1e-5f) << "ball " << i;
        EXPECT_NEAR(paused[i].y, straight[i].y, 1e-5f) << "ball " << i;
    }
}

// The expected pause is: host screen in front, or focus lost while pauseOnFocusLoss is on. The
// last two rows show that switching the setting off lifts only the focus rule.
TEST_F(PauseTest, AHostScreenAlwaysPausesAndAWindowWithoutTheFocusUnlessTheGameIsOnShow) {
    const struct {
        const char* story;
        bool hostScreen, windowFocus, pauseOnFocusLoss, paused;
    } cases[] = {
        {"a video of the host in front", true, true, true, true},
        {"the window lost its focus", false, false, true, true},
        {"the window lost its focus in attract mode", false, false, false, false},
        {"a video of the host in front in attract mode", true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        AppSettings::Current().pauseOnFocusLoss = c.pauseOnFocusLoss;
        StartGame();
        advance(1.1);
        ApplicationFocus::SetHostScreenInFront(c.hostScreen);
        ApplicationFocus::SetWindowFocus(c.windowFocus);
        // Gives the pause time to take hold before the clock is read; otherwise the last moments
        // of play could pass for a running clock.
        advance(0.1);
        const float clock = engine::Time::time();
        advance(1);
        EXPECT_EQ(GamePause::Paused(), c.paused);
        // Exact equality is meant: a held clock does not move at all, while a running one gains
        // about a second.
        EXPECT_EQ(engine::Time::time() == clock, c.paused);
        EXPECT_EQ(MusicPaused(), c.paused);
        // Both signals are restored in every row, whichever one it changed, so the next game does
        // not start paused.
        ApplicationFocus::SetHostScreenInFront(false);
        ApplicationFocus::SetWindowFocus(true);
        advance(0.1);
        EXPECT_FALSE(GamePause::Paused()) << "the focus back, play goes on";
        TearDown();
        SetUp();
    }
}

// The stay against the line is counted in play time and a second of it loses the game: 0.5 s
// before the video, nothing during its 30 s, 0.8 s after the next 0.3 s, and 1.3 s at the end.
TEST_F(PauseTest, AVideoOverABoxOneBallFromFullCannotEndTheGame) {
    // A ball of the pile lies against the armed over-line: a second of play more ends the game.
    ItemRoot root;
    root.itemPos.push_back({16, false, -1.5f, -3.9f, 0.f});
    // Stored before StartGame, which restores the field from it; this is the ball that
    // FieldBalls().front() finds below.
    engine::Prefs::SetString("ItemRoot", root.ToJson());
    StartGame();
    advance(1.1);
    ASSERT_TRUE(field()->OverLineArmed());
    engine::Rigidbody2D* body = FieldBalls().front()->collisionHandler->myBody;
    // Without gravity the ball stays where it is put; otherwise it would drop away from the line
    // and the count would break off.
    body->SetGravityScale(0);
    body->SetPosition({-1.5f, field()->overLine->transform()->position().y});
    advance(0.5);

    ApplicationFocus::SetHostScreenInFront(true);  // the host's rewarded video takes the screen
    advance(30);
    EXPECT_FALSE(hud()->defeatPanel->activeSelf()) << "nothing can be played under the video";
    ApplicationFocus::SetHostScreenInFront(false);
    advance(0.3);
    EXPECT_FALSE(hud()->defeatPanel->activeSelf()) << "the half second left still counts";
    advance(0.5);
    EXPECT_TRUE(hud()->defeatPanel->activeSelf()) << "the box was full all along";
}

}  // namespace
