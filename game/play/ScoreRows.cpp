/*
 * Keeps two score texts current, rewriting each only when its number differs from the one last
 * written.
 */
#include "game/play/ScoreRows.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/play/GameDate.h"

void ScoreRows::OnEnable() {
    // Forgets what was written, so the call below fills the texts at once.
    _score = _highScore = -1;
    LateUpdate();
}

void ScoreRows::LateUpdate() {
    const GameDate* progress = GameDate::instance.Get();
    if (!progress) return;
    // The number is remembered only when there is a text to write it to.
    if (progress->score != _score && scoreTxt) scoreTxt->text = std::to_string(_score = progress->score);
    if (progress->highestScore != _highScore && highScoreTxt)
        highScoreTxt->text = std::to_string(_highScore = progress->highestScore);
}
