/*
 * Fills both score labels from the in-memory progress each time the panel is enabled; the restart
 * button, bound once in Start, hides the panel before asking for a new game.
 */
#include "game/play/DefeatPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/GameDate.h"

void DefeatPanel::Start() {
    if (restartBtn)
        restartBtn->onClick.Subscribe([this] {
            gameObject()->SetActive(false);
            GameDate::StartNewGame();
        });
}

void DefeatPanel::OnEnable() {
    // Without a progress object both labels keep their previous text.
    const GameDate* progress = GameDate::instance.Get();
    if (!progress) return;
    if (scoreTxt) scoreTxt->text = std::to_string(progress->score);
    if (highScoreTxt) highScoreTxt->text = std::to_string(progress->highestScore);
}
