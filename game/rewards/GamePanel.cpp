/*
 * Fills the HUD from saved progress and switches the drop input around its result panels. Opening
 * victory or defeat turns input off; it returns through the delayed OpenOnPressed or the
 * level-close message. The level panel leaves input as it is.
 */
#include "game/rewards/GamePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Yielders.h"
#include "game/gameflow/GameDate.h"
#include "game/gameflow/GameManager.h"
#include "game/shell/AudioManager.h"

namespace {
void SetCanPressed(bool on) {
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = on;
}
}  // namespace

void GamePanel::Awake() {
    instance = this;
    // The handler is found by this string, so the sender must use the same name.
    RegisterMessage("onLevelClose", [this](const std::string& str) { onLevelClose(str); });
}

void GamePanel::Start() {
    // Without progress data both scores show 0; the level and its bar come from the preferences
    // instead.
    const GameDate* progress = GameDate::instance.Get();
    if (scoreText) scoreText->text = "当前积分" + std::to_string(progress ? progress->score : 0);
    if (highestScoreText) highestScoreText->text = std::to_string(progress ? progress->highestScore : 0);
    if (levelTxt) levelTxt->text = std::to_string(engine::Prefs::GetInt("Level"));
    if (levelProcess) levelProcess->SetFillAmount(engine::Prefs::GetFloat("LevelProcess"));
}

void GamePanel::OpenVictorPanel() {
    SetCanPressed(false);
    if (victorPanel) victorPanel->SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayFxSound(AudioFxTypes::victory);
}

void GamePanel::OpenDefeatPanel() {
    if (defeatPanel) defeatPanel->SetActive(true);
    SetCanPressed(false);
}

void GamePanel::OpenLevelPanel() {
    if (levelUpPanel) levelUpPanel->SetActive(true);
}

// Starts the wait on the HUD, so a panel can hide itself right after or before calling this.
void GamePanel::OpenOnPressed() { StartCoroutine(OpenPressed()); }

engine::Routine GamePanel::OpenPressed() {
    co_await Yielders::WaitForSeconds(0.2f);
    SetCanPressed(true);
}

void GamePanel::onLevelClose(const std::string&) { SetCanPressed(true); }
