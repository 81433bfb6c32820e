/*
 * Offers a new game and starts it once VideoCallback hears "suss". With adverts on, OnOk asks the
 * host whether a video is playable, then either shows it or sends "initVideo" again and tells the
 * player to retry. With adverts off, OnOk calls VideoCallback itself, so both ways end in the same
 * code.
 */
#include "game/play/RestartPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"

void RestartPanel::Awake() {
    RegisterMessage("VideoCallback", [this](const std::string& result) { VideoCallback(result); });
}

void RestartPanel::Start() {
    if (okBtn) okBtn->onClick.Subscribe([this] { OnOk(); });
    if (closeBtn)
        closeBtn->onClick.Subscribe([this] {
            // ResultPanels cleared canPressed when it showed this panel, so closing it without a
            // restart has to set it again.
            if (GameManager* manager = GameManager::Instance()) manager->canPressed = true;
            gameObject()->SetActive(false);
        });
}

void RestartPanel::OnEnable() {
    if (const GameDate* progress = GameDate::instance.Get()) {
        if (scoreTxt) scoreTxt->text = std::to_string(progress->score);
        if (highScoreTxt) highScoreTxt->text = std::to_string(progress->highestScore);
    }
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
}

void RestartPanel::OnOk() {
    if (!BrevantUtility::isAd) {
        VideoCallback("suss");
        return;
    }
    if (BrevantUtility::GetMessageToAnroid("isCarpPlayable") == "suss") {
        BrevantUtility::SendMessageToAnroid("showVideo", gameObject()->name());
        return;
    }
    BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip("广告加载失败，请重试！");
}

void RestartPanel::VideoCallback(const std::string& result) {
    // On another answer the panel stays open, and the player can press again or close it.
    if (result != "suss") return;
    gameObject()->SetActive(false);
    GameDate::StartNewGame();
}
