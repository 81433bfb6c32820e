/*
 * Shows the hand hint to a new player, then watches the manager's lineCanShow each frame and hides
 * the hint when that gate closes after having been open. The component disables itself once the
 * hint is over or was not needed.
 */
#include "game/play/HandHint.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/play/GameManager.h"

bool HandHint::IsNewPlayer() {
    return engine::Prefs::GetInt("HighestScore") == 0 && engine::Prefs::GetString("ItemRoot").empty();
}

void HandHint::Start() {
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->hand || !IsNewPlayer()) {
        SetEnabled(false);
        return;
    }
    manager->ShowHand();
    if (swaying) {
        const engine::Vec3 rest = swaying->localPosition();
        swaying->SetLocalPosition({rest.x - SWAY, rest.y, rest.z});
        // A hand resting at x 0 starts at -160 and swings to 160 and back without end, until
        // Update kills the tween.
        engine::Tweens::DOLocalMoveX(swaying, rest.x + SWAY, SWAY_SECONDS).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void HandHint::Update() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // The gate opens at the scene's start and with every new ball; only a drop closes it.
    if (manager->lineCanShow) {
        _aimOpened = true;
        return;
    }
    if (!_aimOpened) return;
    if (manager->hand) manager->hand->SetActive(false);
    if (swaying) engine::Tweens::Kill(swaying);
    SetEnabled(false);
}
