// The scene chain: the logo loads the menu and the menu loads the game behind the sliding cover,
// which is in place before a scene changes; the loader announces the menu and the game however
// they were loaded, and never the logo.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UiAutomation.h"
#include "game/play/ItemRoot.h"
#include "game/shell/LevelLoader.h"
#include "game/shell/MainMenuWindow.h"
#include "game/shell/SceneTransitionManager.h"
#include "game/shell/SettingsWindow.h"
#include "game/shell/UIButton.h"
#include "game/shell/UiManager.h"
#include "game/shell/WindowManager.h"
#include "support/GameFixture.h"

using Constants::SceneIndexes;
using engine::SceneManager;

namespace {

// Tests look for the cover in three places: kRestX before the first slide, 0 while it covers the
// screen, and -kRestX after a hide, since it leaves on the side opposite to the one it came in
// from.
constexpr float kRestX = 1080;  // the cover rests one screen to the right

// Records scene changes from two sides: the loader's announcements go into a list in order, and
// the engine's own event samples where the cover is. Comparing both shows whether a scene came in
// covered and whether it was announced.
class SceneFlowTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        _token = LevelLoader::onSceneLoaded.Subscribe([this](SceneIndexes scene) { announced.push_back(scene); });
        // Where the cover is at the very moment the engine lets a scene in.
        _engineToken = SceneManager::sceneLoaded.Subscribe([this](engine::Scene*, engine::LoadSceneMode) {
            // A scene can come in while no transition manager exists; coverAtSwitch then keeps its
            // last value.
            if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
                coverAtSwitch = transition->loadingScreenTransform->localPosition().x;
        });
    }
    void TearDown() override {
        // Both handlers capture this fixture while the events are static and outlive it, so they
        // have to be removed before the test object goes.
        LevelLoader::onSceneLoaded.Unsubscribe(_token);
        SceneManager::sceneLoaded.Unsubscribe(_engineToken);
        GameFixture::TearDown();
    }

    // Goes straight to the engine, past LevelLoader, so no cover slides. The enum value doubles as
    // the scene's build index.
    void Open(SceneIndexes scene) { SceneManager::LoadSceneNow(static_cast<int>(scene)); }
    static SceneIndexes Active() { return static_cast<SceneIndexes>(SceneManager::GetActiveScene()->buildIndex()); }
    static float CoverX() { return SceneTransitionManager::Instance()->loadingScreenTransform->localPosition().x; }
    static bool PauseButtonShown() { return UiManager::Instance()->pauseButton->gameObject()->activeSelf(); }

    // Stops on the very frame the scene becomes active, so the checks that follow see the moment
    // of the switch. The limit is game time in frames of 1/60 s: 4 seconds allow at most 240. A
    // failed ASSERT here leaves only this helper, and the calling test runs on.
    void AdvanceUntil(SceneIndexes scene, double seconds) {
        for (int frame = 0; frame < seconds * 60 && Active() != scene; ++frame) advance(1.0 / 60);
        ASSERT_EQ(Active(), scene);
    }

    std::vector<SceneIndexes> announced;
    // Starts at -1, which is none of the cover's resting places, so a test expecting 0 fails if no
    // switch was sampled.
    float coverAtSwitch = -1;

private:
    engine::EventToken _token = 0, _engineToken = 0;
};

TEST_F(SceneFlowTest, TheLogoLoadsTheMenuOnlyOnceTheCoverIsInAndTheCoverLeavesToTheOtherSide) {
    Open(SceneIndexes::AppStart);
    advance(0.1);
    EXPECT_TRUE(announced.empty()) << "the logo scene announces nothing";
    EXPECT_FLOAT_EQ(CoverX(), kRestX);

    AdvanceUntil(SceneIndexes::MainMenu, 4);
    EXPECT_FLOAT_EQ(coverAtSwitch, 0) << "the menu came in before the cover covered the screen";
    EXPECT_EQ(announced, std::vector<SceneIndexes>{SceneIndexes::MainMenu});
    ASSERT_TRUE(MainMenuWindow::instance);
    EXPECT_EQ(WindowManager::Instance()->TopWindow(), MainMenuWindow::instance.Get());
    EXPECT_FALSE(PauseButtonShown());
    EXPECT_FALSE(UiManager::Instance()->logo->activeSelf());

    advance(1);
    EXPECT_FLOAT_EQ(CoverX(), -kRestX);
    EXPECT_FALSE(LevelLoader::Instance()->IsLoading());
}

TEST_F(SceneFlowTest, ASlideAskedForWhileOneRunsIsDropped) {
    Open(SceneIndexes::MainMenu);
    advance(0.1);
    SceneTransitionManager* transition = SceneTransitionManager::Instance();
    int done = 0;
    transition->onLoadingAnimationDone.Subscribe([&] { ++done; });

    // The first call wins: the hide asked for right after it neither turns the slide round nor
    // runs later, so the cover ends at 0 with one completion counted.
    transition->PlayLoadingScreenAnimation(true);
    transition->PlayLoadingScreenAnimation(false);
    advance(0.6);
    EXPECT_FLOAT_EQ(CoverX(), 0);
    EXPECT_EQ(done, 1);

    transition->PlayLoadingScreenAnimation(false);
    transition->PlayLoadingScreenAnimation(true);
    advance(0.6);
    EXPECT_FLOAT_EQ(CoverX(), -kRestX);
    EXPECT_EQ(done, 2);

    transition->PlayLoadingScreenAnimation(true);
    // Short enough to catch the slide under way. A show that began again from kRestX would have a
    // positive x here.
    advance(0.25);
    EXPECT_LT(CoverX(), 0) << "the next show comes in from where the last hide left the cover";
    EXPECT_GT(CoverX(), -kRestX);
}

TEST_F(SceneFlowTest, PlayHidesTheMenuBehindTheCoverAndTheGameGetsItsPauseButton) {
    Open(SceneIndexes::MainMenu);
    advance(0.1);
    MainMenuWindow* menu = MainMenuWindow::instance.Get();
    ASSERT_TRUE(engine::UiAutomation::Click("PlayButton"));
    advance(0.4);  // the press animation, then the load starts
    ASSERT_TRUE(LevelLoader::Instance()->IsLoading());
    LevelLoader::Instance()->LoadLevel(SceneIndexes::MainMenu);  // ignored: one load at a time

    // The exact comparison with 0 relies on the slide ending precisely there. The scene condition
    // ends the loop if the game comes in early, so the raw menu pointer is not read once its scene
    // has been replaced.
    while (CoverX() != 0 && Active() == SceneIndexes::MainMenu) {
        EXPECT_TRUE(menu->IsShown()) << "the menu went away before the cover was in";
        advance(1.0 / 60);
    }
    AdvanceUntil(SceneIndexes::Game, 1);
    EXPECT_FLOAT_EQ(coverAtSwitch, 0);
    // The first entry comes from Open, the second from the Play button; the ignored LoadLevel adds
    // none.
    EXPECT_EQ(announced, (std::vector<SceneIndexes>{SceneIndexes::MainMenu, SceneIndexes::Game}));
    EXPECT_TRUE(PauseButtonShown());

    advance(1.5);
    EXPECT_EQ(Active(), SceneIndexes::Game) << "the second LoadLevel was not queued";
    EXPECT_FALSE(LevelLoader::Instance()->IsLoading());
}

TEST_F(SceneFlowTest, ANewGameReloadsTheGameByNameWithoutTheCoverAndIsAnnounced) {
    StartGame();
    advance(0.1);
    EXPECT_EQ(announced, std::vector<SceneIndexes>{SceneIndexes::Game}) << "a run opened in the game announces it";
    SceneManager::LoadScene("Game");
    advance(0.1);
    EXPECT_EQ(announced, (std::vector<SceneIndexes>{SceneIndexes::Game, SceneIndexes::Game}));
    // A completed show would have left the cover at 0 and a completed hide at -kRestX.
    EXPECT_FLOAT_EQ(CoverX(), kRestX);
    EXPECT_TRUE(PauseButtonShown());
    EXPECT_EQ(WindowManager::Instance()->GetWindow<SettingsWindow>()->transform()->parent(),
              UiManager::Instance()->inactiveWindowsContainer)
        << "the reloaded scene made its windows again";
    EXPECT_EQ(UiManager::Instance()->inactiveWindowsContainer->childCount(), 2) << "and the old ones are gone";
}

TEST_F(SceneFlowTest, BackToTheMenuFromThePauseWindowKeepsTheField) {
    ItemRoot saved;
    // One ball has no equal to merge with, so the field should still hold a single 16 afterwards.
    // It is stored before StartGame because the start restores the field from Prefs.
    saved.itemPos.push_back({16, false, 0.f, -3.9f, 0.f});
    engine::Prefs::SetString("ItemRoot", saved.ToJson());
    StartGame();
    advance(1.5);
    UiManager::Instance()->ShowPauseWindow();
    advance(0.3);
    ASSERT_TRUE(engine::UiAutomation::Click("MainMenuButton"));
    advance(0.4);
    EXPECT_FALSE(WindowManager::Instance()->IsHaveTopWindow());
    // Read from Prefs and not from the running game, as this text is what the next start restores.
    const ItemRoot kept = ItemRoot::FromJson(engine::Prefs::GetString("ItemRoot"));
    ASSERT_EQ(kept.itemPos.size(), 1u);
    EXPECT_EQ(kept.itemPos[0].criteria, 16);

    AdvanceUntil(SceneIndexes::MainMenu, 2);
    EXPECT_EQ(WindowManager::Instance()->TopWindow(), MainMenuWindow::instance.Get());
    EXPECT_FALSE(PauseButtonShown());
}

}  // namespace
