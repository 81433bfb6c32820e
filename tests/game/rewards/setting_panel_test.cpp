// The settings panel: stored switches applied at once and after a restart, its fade in and out,
// the back key, the document links and the exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/AppSettings.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/SettingPanel.h"
#include "game/rewards/RewardsFixture.h"
#include "game/shell/AudioManager.h"

using engine::Prefs;

namespace {

// Drives the panel through its widgets and checks three places for each switch: the toggle, the
// stored string and the effect. The switches read inverted: isOn() or a stored "true" means the
// feature is off.
class SettingPanelTest : public RewardsFixture {
protected:
    // The opener is process-wide and the link test's lambda refers to a vector local to the test
    // body, already destroyed when this runs. It is cleared first, so that nothing in the base
    // teardown or a later test can call it.
    void TearDown() override {
        engine::Application::SetUrlOpener({});
        RewardsFixture::TearDown();
    }
    SettingPanel* Panel() const { return SettingPanel::instance.Get(); }
    float Alpha() const { return Panel()->canvasGroup->alpha; }
    float MusicVolume() const { return AudioManager::Instance()->musicAudioSource->volume(); }
    // 0.6 s outlasts the fade-in, which is still partial at 0.25 s and complete by 0.55 s, so
    // callers start with a fully shown panel.
    void Open() {
        ASSERT_TRUE(Click("SettingBtn"));
        advance(0.6);
    }
};

TEST_F(SettingPanelTest, AFreshInstallHasEveryFeatureOnAndVibrationWaitsTwoSeconds) {
    UseScriptedHost();
    StartGame();
    advance(0.1);
    EXPECT_FALSE(Panel()->musicToggle->isOn());
    EXPECT_FALSE(Panel()->audioToggle->isOn());
    EXPECT_FALSE(Panel()->VibrationToggle->isOn());
    EXPECT_EQ(Prefs::GetString("MusicToggle"), "false");
    EXPECT_EQ(Prefs::GetString("AudioToggle"), "false");
    EXPECT_EQ(Prefs::GetString("ShakeToggle"), "false");
    EXPECT_TRUE(AudioManager::Instance()->canAudio);
    EXPECT_FALSE(Panel()->isShake) << "no vibration in the first two seconds";
    // This one mark serves both calls. The later comparison finds exactly one "Vibrate 70", which
    // shows that the early call was dropped and not held back until the two seconds were over.
    const size_t mark = Mark();
    BrevantUtility::SendShakeEvent("70");
    EXPECT_TRUE(Requests(mark).empty());
    advance(2);
    EXPECT_TRUE(Panel()->isShake);
    BrevantUtility::SendShakeEvent("70");
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"Vibrate 70"}));
}

TEST_F(SettingPanelTest, StoredSwitchesAreAppliedWhenTheGameStarts) {
    // The values must be stored before StartGame, since the test is about what the panel reads at
    // start-up.
    Prefs::SetString("MusicToggle", "true");
    Prefs::SetString("AudioToggle", "true");
    Prefs::SetString("ShakeToggle", "true");
    StartGame();
    advance(0.05);
    EXPECT_TRUE(Panel()->musicToggle->isOn());
    EXPECT_TRUE(Panel()->audioToggle->isOn());
    EXPECT_TRUE(Panel()->VibrationToggle->isOn());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.f);
    // The song's fade-in raises the volume over time, so a mute applied only once at the start
    // could be undone here; hence the second look.
    advance(0.5);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.f) << "still silent after the song's fade-in";
    EXPECT_FALSE(AudioManager::Instance()->canAudio);
    // Brings the total to 3.55 s, past the two-second wait, so isShake is false because of the
    // stored switch and not because the wait is still running.
    advance(3);
    EXPECT_FALSE(Panel()->isShake) << "vibration stays off";
}

TEST_F(SettingPanelTest, EachSwitchTakesEffectAtOnceAndIsStored) {
    UseScriptedHost();
    StartGame();
    // Past the two-second vibration wait; otherwise isShake would be false below whether or not
    // the switch had worked.
    advance(2.5);
    Open();
    ASSERT_TRUE(Click("MusicToggle"));
    EXPECT_EQ(Prefs::GetString("MusicToggle"), "true");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.f);
    ASSERT_TRUE(Click("MusicToggle"));
    EXPECT_EQ(Prefs::GetString("MusicToggle"), "false");
    // Switched back on, the music returns at its steady level at once. The first form set the
    // source to full volume (10, capped at 1) until the next song's fade: five times louder than
    // the music ever plays, a blast at every switch. The steady level is the sound behaviour.
    EXPECT_FLOAT_EQ(MusicVolume(), AudioManager::MUSIC_VOLUME) << "back at the music's own level, not louder";

    ASSERT_TRUE(Click("AudioToggle"));
    EXPECT_EQ(Prefs::GetString("AudioToggle"), "true");
    EXPECT_FALSE(AudioManager::Instance()->canAudio);

    ASSERT_TRUE(Click("VibrationToggle"));
    EXPECT_EQ(Prefs::GetString("ShakeToggle"), "true");
    EXPECT_FALSE(Panel()->isShake);
    const size_t mark = Mark();
    BrevantUtility::SendShakeEvent("70");
    EXPECT_TRUE(Requests(mark).empty()) << "no vibration while it is switched off";
    // Switching back on takes effect with no new two-second wait. The mark is still the one from
    // before the muted call, so a single request proves that call sent nothing.
    ASSERT_TRUE(Click("VibrationToggle"));
    BrevantUtility::SendShakeEvent("70");
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"Vibrate 70"}));
}

TEST_F(SettingPanelTest, ItFadesInAtTheHudAndOutToItsHidingPlaceAndTheBackKeyClosesItWhenFullyShown) {
    UseScriptedHost();
    StartGame();
    advance(1.1);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    ASSERT_TRUE(Click("SettingBtn"));
    EXPECT_FALSE(manager()->canPressed);
    // Lands in the middle of the fade, where the panel is visible but does not yet take the back
    // key for itself.
    advance(0.25);
    EXPECT_GT(Alpha(), 0.f);
    EXPECT_LT(Alpha(), 1.f);
    size_t mark = Mark();
    Deliver("GameManager", "VessaBackPressed", "");
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"onBackPressed"})) << "half faded in: the key goes to the host";
    advance(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    EXPECT_NEAR(Panel()->transform()->position().y, hud()->transform()->position().y, 1e-3);

    // Fully shown, the panel consumes the key and nothing reaches the host. canPressed returns at
    // once, before the fade-out has run.
    mark = Mark();
    Deliver("GameManager", "VessaBackPressed", "");
    EXPECT_TRUE(Requests(mark).empty());
    EXPECT_TRUE(manager()->canPressed);
    advance(0.6);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    EXPECT_NEAR(Panel()->transform()->position().y, Panel()->hidePos->position().y, 1e-3);

    // Opening again after a close by the back key also shows that the panel can be reused, and the
    // close button must restore canPressed just as the key did.
    Open();
    ASSERT_TRUE(Click("SettingCloseBtn"));
    EXPECT_TRUE(manager()->canPressed);
}

TEST_F(SettingPanelTest, TheDocumentButtonsOpenTheirAddressesAndNothingButWebOrFileAddresses) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    StartGame();
    advance(0.1);
    Open();
    ASSERT_TRUE(Click("UserBtn"));
    ASSERT_TRUE(Click("PrivacyBtn"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], AppSettings::Current().userAgreementUrl);
    EXPECT_EQ(opened[1], AppSettings::Current().privacyPolicyUrl);
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(opened[0].rfind("file://", 0), 0u);

    // Replaces the address held by the panel after it has opened, so the scheme has to be checked
    // at the click. The count staying at 2 means the opener was not called a third time.
    Panel()->userAgreementUrl = "javascript:alert(1)";
    ASSERT_TRUE(Click("UserBtn"));
    EXPECT_EQ(opened.size(), 2u) << "refused";
}

// In a child process: a quit request lasts for the rest of the process.
TEST_F(SettingPanelTest, ExitSavesTheFieldAndQuits) {
    StartGame();
    advance(1.3);
    Open();
    // The statement runs in a child process, so the deleted keys and the quit request do not touch
    // this one. Deleting both keys first means HasKey can be true only if the exit click wrote
    // them again. _Exit ends the child without running destructors or exit handlers, with code 0
    // only when the click, the save and the quit request all hold.
    EXPECT_EXIT(
        {
            Prefs::DeleteKey("ItemRoot");
            Prefs::DeleteKey("NewBall");
            const bool clicked = Click("ExitBtn");
            const bool saved = Prefs::HasKey("ItemRoot") && Prefs::HasKey("NewBall");
            std::_Exit(clicked && saved && engine::Application::QuitRequested() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
