/*
 * Shows the two scores and offers two ways out. Both buttons hide the panel; they differ in who
 * gives the input back, the HUD after its delay or the close handler itself.
 */
#include "game/play/VictorPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"

void VictorPanel::Start() {
    if (continueBtn)
        continueBtn->onClick.Subscribe([this] {
            gameObject()->SetActive(false);
            if (GamePanel::instance) GamePanel::instance->OpenOnPressed();
        });
    if (closeBtn)
        closeBtn->onClick.Subscribe([this] {
            if (GameManager* manager = GameManager::Instance()) manager->canPressed = true;
            gameObject()->SetActive(false);
        });
}

// Runs at each activation, so a reused panel shows current scores; without progress data the old
// texts stay.
void VictorPanel::OnEnable() {
    const GameDate* progress = GameDate::instance.Get();
    if (!progress) return;
    if (scoreTxt) scoreTxt->text = std::to_string(progress->score);
    if (highScoreTxt) highScoreTxt->text = std::to_string(progress->highestScore);
}
