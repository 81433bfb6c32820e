#include "game/rewards/GetHbPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/Yielders.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameManager.h"

void GetHbPanel::OnEnable() {
    if (isOne || !closerBtn) return;
    closerBtn->gameObject()->SetActive(false);
    StartCoroutine(ShowCloserLater());
}

engine::Routine GetHbPanel::ShowCloserLater() {
    co_await Yielders::WaitForSeconds(CLOSE_DELAY);
    if (closerBtn) closerBtn->gameObject()->SetActive(true);
}

void GetHbPanel::Start() {
    if (openBtn) openBtn->onClick.Subscribe([this] { Open(); });
    if (closerBtn) closerBtn->onClick.Subscribe([this] { Close(); });
}

void GetHbPanel::Open() {
    if (BrevantUtility::isAd) {
        if (GameManager* manager = GameManager::Instance()) manager->isTips = true;
        BrevantUtility::SendMessageToAnroid("startHBVideo", "true");
    }
    gameObject()->SetActive(false);
}

void GetHbPanel::Close() {
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("closeEvent");
    if (GameManager* manager = GameManager::Instance()) manager->HBCallback("");
    gameObject()->SetActive(false);
}
