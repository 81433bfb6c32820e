#include "game/play/MergeRewards.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Yielders.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/PlayEvents.h"

namespace {

engine::Routine RedEnvelopeCue() {
    co_await Yielders::WaitForSeconds(0.3f);
    if (GameManager* manager = GameManager::Instance()) manager->StartHB();
}

engine::Routine OpenLevelPanelLater() {
    co_await Yielders::WaitForSeconds(0.5f);
    if (GamePanel* hud = GamePanel::instance.Get()) hud->OpenLevelPanel();
}

}  // namespace

void MergeRewards::Grant(engine::MonoBehaviour& ball) {
    GameDate* date = GameDate::instance.Get();
    GamePanel* hud = GamePanel::instance.Get();
    GameManager* manager = GameManager::Instance();
    if (!date || !hud || !manager) {
        engine::LogWarning("Ball: a merge without progress record, HUD or game manager scores nothing");
        return;
    }
    date->score = GameDate::SaturatingAdd(date->score, SCORE);
    BrevantUtility::SendShakeEvent(SHAKE);
    if (hud->scoreText) hud->scoreText->text = "当前积分" + std::to_string(date->score);
    manager->adCount += 1;
    if (hud->levelProcess) {
        hud->levelProcess->SetFillAmount(hud->levelProcess->fillAmount() + manager->xpValue);
        const bool full = hud->levelProcess->fillAmount() >= 1;
        // A full bar's level is stored raised at once and the bar as the move's end leaves it,
        // empty: a run killed before that end never raises the level twice for one bar.
        engine::Prefs::SetFloat("LevelProcess", full ? 0.f : hud->levelProcess->fillAmount());
        if (full) {
            date->level = GameDate::SaturatingAdd(date->level, 1);
            engine::Prefs::SetInt("Level", date->level);
            if (hud->levelTxt) hud->levelTxt->text = std::to_string(date->level);
        }
    }
    engine::Prefs::SetInt("Score", date->score);
    if (date->score >= date->highestScore) {
        if (hud->highestScoreText) hud->highestScoreText->text = std::to_string(date->score);
        date->highestScore = date->score;
        engine::Prefs::SetInt("HighestScore", date->highestScore);
    }
    PlayEvents::mergeScored.Invoke();
    // A negative interval counts like its absolute value (−1: every merge): the remainder of a
    // positive count is zero for −n exactly when it is for n.
    if (hud->ADconfig != 0 && manager->adCount != 0 && manager->adCount % hud->ADconfig == 0) {
        ball.StartCoroutine(RedEnvelopeCue());
        engine::LogInfo("展示红包!!!!");
    }
}

void MergeRewards::EndMove(engine::MonoBehaviour& ball) {
    GamePanel* hud = GamePanel::instance.Get();
    if (hud && hud->levelProcess && hud->levelProcess->fillAmount() == 1) {
        hud->levelProcess->SetFillAmount(0);
        engine::Prefs::SetFloat("LevelProcess", 0);
        ball.StartCoroutine(OpenLevelPanelLater());
    }
}
