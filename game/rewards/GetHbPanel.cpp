#include "game/rewards/GetHbPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameManager.h"

void GetHbPanel::OnEnable() {
    if (isOne || !closerBtn) return;
    closerBtn->gameObject()->SetActive(false);
    StartCoroutine(ShowCloserLater());
}

// Real seconds: a defeat reached behind the offer stops the game's clock, and the offer must still
// let the player decline it so that the defeat panel can follow.
engine::Routine GetHbPanel::ShowCloserLater() {
    co_await engine::WaitForSecondsRealtime{CLOSE_DELAY};
    if (closerBtn) closerBtn->gameObject()->SetActive(true);
}

void GetHbPanel::Start() {
    if (openBtn) openBtn->onClick.Subscribe([this] { Open(); });
    if (closerBtn) closerBtn->onClick.Subscribe([this] { Close(); });
}

void GetHbPanel::Open() {
    if (BrevantUtility::isAd) {
        // Set before the request leaves, so it already holds when the host replies.
        if (GameManager* manager = GameManager::Instance()) manager->isTips = true;
        BrevantUtility::SendMessageToAnroid("startHBVideo", "true");
    }
    gameObject()->SetActive(false);
}

void GetHbPanel::Close() {
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("closeEvent");
    // Runs without the host too, unlike the closeEvent message.
    if (GameManager* manager = GameManager::Instance()) manager->HBCallback("");
    gameObject()->SetActive(false);
}
