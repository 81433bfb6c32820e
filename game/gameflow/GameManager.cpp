/*
 * Runs the game scene from loading to the back key. Awake takes the stored target step, then Start
 * questions the host, puts the saved balls back, works out the target and begins the one-second
 * wait that ends with input and spawning open. The step in `addlevel` is the state that lasts:
 * ValidateCriteria derives the target from it and SaveBallToLocal stores it with the held ball's
 * number.
 */
#include "game/gameflow/GameManager.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/balls/Ball.h"
#include "game/balls/BallData.h"
#include "game/foundation/ToolsMath.h"
#include "game/foundation/Yielders.h"
#include "game/gameflow/GameFieldManager.h"
#include "game/gameflow/ItemRoot.h"
#include "game/gameflow/ItemSpawner.h"
#include "game/gameflow/MoneyText.h"
#include "game/host/BrevantUtility.h"
#include "game/rewards/GamePanel.h"
#include "game/shell/WindowManager.h"

using engine::Prefs;

void GameManager::Awake() {
    // A duplicate is about to be destroyed and must neither change the shared isAd flag nor
    // register for the back message.
    if (!InitializeInstance()) return;
    engine::Application::SetVSyncCount(1);
    // On a later load in host mode input stays shut until LoadAcive opens it.
    canPressed = !BrevantUtility::isAd;
    // Has to follow the line above, which needs the flag as it was before this load; swapped, this
    // scene's own isAD_Main would decide whether input starts shut.
    BrevantUtility::isAd = isAD_Main;
    addlevel = Prefs::GetInt("LockBall");
    RegisterMessage("VessaBackPressed", [this](const std::string& type) { VessaBackPressed(type); });
}

void GameManager::Start() {
    // Comes before the HUD is filled below, which shows both values; without a host they keep
    // their defaults, no id and 0.
    if (BrevantUtility::isAd) {
        userId = BrevantUtility::GetMessageToAnroid("getUid");
        bonusAmount = MoneyText::Parse(BrevantUtility::GetMessageToAnroid("getMoney"));
        // The host is given this object's name, so renaming the scene object changes what it
        // receives.
        BrevantUtility::SendMessageToAnroid("setMoneyChangedListener", gameObject()->name());
    }
    BrevantUtility::SendMessageToAnroid("openGame");

    const std::string saved = Prefs::GetString("ItemRoot");
    if (!saved.empty())
        for (const Items& item : ItemRoot::FromJson(saved).itemPos)
            ItemSpawner::Instance()->SpawnOldItem(static_cast<uint32_t>(item.criteria),
                                                  {item.posx, item.posy, item.posz}, item.isHbBall);
    ValidateCriteria();
    lineCanShow = true;
    if (GamePanel* hud = GamePanel::instance.Get()) {
        if (hud->moneyTxt) hud->moneyTxt->text = ToolsMath::FloatText(bonusAmount);
        if (hud->w_UserId) hud->w_UserId->text = "ID:" + userId;
    }
    StartCoroutine(LoadAcive());
}

engine::Routine GameManager::LoadAcive() {
    co_await Yielders::WaitForSeconds(1);
    canPressed = true;
    if (ItemSpawner* spawner = ItemSpawner::Instance()) spawner->isRelease = true;
}

std::vector<uint32_t> GameManager::GetCriteriaRangeToSpawn() const {
    return dataBase.ballData->GetCriteriaRangeToSpawn(rangeToSpawnCount);
}

void GameManager::CompleteTarget() {
    // Goes first because it moves on to the next step, from which ValidateCriteria then derives
    // the target.
    if (GameFieldManager* field = GameFieldManager::Instance()) field->ChangeLockBall();
    ValidateCriteria();
}

// The target is entry `addlevel` + 7 of the kinds table: step 0 picks entry 7, step -2 entry 5,
// and any step below -7 is held at entry 0.
void GameManager::ValidateCriteria() {
    const BallData& kinds = *dataBase.ballData;
    // A stored step is outside input: keep the index arithmetic out of overflow.
    const int64_t next = std::clamp<int64_t>(int64_t{addlevel} + 7, 0, INT32_MAX);
    const uint32_t low = kinds.GetData(2).criteria;
    const uint32_t target = kinds.GetData(static_cast<int32_t>(next)).criteria;
    const uint32_t top = kinds.GetMaxCriteriaAvailable();
    // Custom values are clamped in place, so each call starts from what the last one left: a
    // number once cut down does not grow back when the target rises.
    if (isCustomWinCriteria) {
        targetCriteria = static_cast<uint32_t>(std::clamp(static_cast<float>(targetCriteria), static_cast<float>(low),
                                                          static_cast<float>(target)));
        winCriteria = static_cast<uint32_t>(
            std::clamp(static_cast<float>(winCriteria), static_cast<float>(low), static_cast<float>(top)));
    } else {
        winCriteria = top;
        targetCriteria = target;
    }
}

void GameManager::SaveBallToLocal() {
    // The step is stored even when no ball is held.
    Prefs::SetInt("LockBall", addlevel);
    ItemSpawner* spawner = ItemSpawner::Instance();
    Ball* held = spawner && spawner->newBall ? spawner->newBall->GetComponent<Ball>() : nullptr;
    // A held ball that is gone (a 10t ball on its way out) leaves the stored number as it was.
    if (held && held->Data()) Prefs::SetInt("NewBall", static_cast<int32_t>(held->Data()->Criteria()));
}

void GameManager::ShowTip(const std::string& content) {
    if (tipText) tipText->text = content;
    if (tipWindow) tipWindow->SetActive(true);
    StartCoroutine(CloseTip());
}

engine::Routine GameManager::CloseTip() {
    co_await Yielders::WaitForSeconds(2);
    if (tipWindow) tipWindow->SetActive(false);
}

void GameManager::VessaBackPressed(const std::string&) {
    // The host relays the same back key the window layer reads; a press that closed a window ends there.
    if (WindowManager* windows = WindowManager::Instance(); windows && windows->HasTakenBackKey()) return;
    if (otherPanel) {
        // One press closes one panel, the first active child in order, and opens input again. The
        // host hears of the press only when no panel was active.
        for (engine::Transform* child : otherPanel->transform()->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            canPressed = true;
            child->gameObject()->SetActive(false);
            return;
        }
    }
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("onBackPressed");
}
