/*
 * Ties the host's adverts to the panel's visibility: enabling asks for the native advert and
 * starts the delayed card advert, disabling closes the native one, and both depend on isAd.
 */
#include "game/rewards/ObtainTipsPanel.h"

#include "engine/core/GameObject.h"
#include "game/foundation/Yielders.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameManager.h"

void ObtainTipsPanel::OnEnable() {
    if (!BrevantUtility::isAd) return;
    BrevantUtility::SendMessageToAnroid("showHbNativeAd", NATIVE_AD_PLACE);
    StartCoroutine(ShowCardAdLater());
}

engine::Routine ObtainTipsPanel::ShowCardAdLater() {
    co_await Yielders::WaitForSeconds(CARD_AD_DELAY);
    BrevantUtility::SendMessageToAnroid("showCardAd");
}

void ObtainTipsPanel::OnDisable() {
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("closeHbNativeAd");
}

// Deactivating the object is what leads to OnDisable, so the native advert needs no closing call
// here.
void ObtainTipsPanel::CloseBtnClick() {
    if (GameManager* manager = GameManager::Instance()) manager->HongBaoCountTween();
    gameObject()->SetActive(false);
}
