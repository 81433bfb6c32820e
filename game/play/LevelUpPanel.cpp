/*
 * Wires the two ways out of the panel, both of which hide it: continuing hands over to a GamePanel
 * routine, while closing sets canPressed at once.
 */
#include "game/play/LevelUpPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"

void LevelUpPanel::Start() {
    // The wait runs on the HUD: this panel is hidden (and its routines stopped) at once.
    if (continueBtn)
        continueBtn->onClick.Subscribe([this] {
            gameObject()->SetActive(false);
            if (GamePanel::instance) GamePanel::instance->StartCoroutine(GamePanel::instance->OpenPressed());
        });
    if (closeBtn)
        closeBtn->onClick.Subscribe([this] {
            // InputListener raises OnRelease only while canPressed is true, so without this no
            // ball could be dropped.
            if (GameManager* manager = GameManager::Instance()) manager->canPressed = true;
            gameObject()->SetActive(false);
        });
}

void LevelUpPanel::OnEnable() {
    // Read on enabling, not in Start, so a reopened panel shows the current level.
    if (levelNum && GameDate::instance) levelNum->text = "Lv." + std::to_string(GameDate::instance->level);
}
