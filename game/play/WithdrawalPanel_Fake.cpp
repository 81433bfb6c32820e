/*
 * Wires the panel's buttons to fixed tips, document links and a local amount choice. Start selects
 * the first amount and subscribes the handlers; the shared CashOutRows helper handles selection
 * and consent.
 */
#include "game/play/WithdrawalPanel_Fake.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/play/CashOutRows.h"
#include "game/play/GameManager.h"

namespace {
void Tip(const char* text) {
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip(text);
}
}  // namespace

void WithdrawalPanel_Fake::Start() {
    MoneyClick(0);
    // The index is captured by value, so each handler keeps its own; empty slots are skipped but
    // still count.
    for (size_t i = 0; i < moneysBtns.size(); ++i)
        if (moneysBtns[i]) moneysBtns[i]->onClick.Subscribe([this, i] { MoneyClick(static_cast<int>(i)); });
    CashOutRows::ConsentUnlocks(toggle, tiXianBtn);
    if (tiXianBtn) tiXianBtn->onClick.Subscribe([] { Tip(NO_BALANCE_TIP); });
    if (recordBtn) recordBtn->onClick.Subscribe([this] { TiXianRecord(); });
    if (closeBtn) closeBtn->onClick.Subscribe([this] { SetActive(false); });
    for (int i = 0; i < 2; ++i)
        if (docBtns[i]) docBtns[i]->onClick.Subscribe([this, i] { TextBtnClick(i); });
}

// Closing must come through here: deactivating the object directly would leave the drop input off.
void WithdrawalPanel_Fake::SetActive(bool on) {
    gameObject()->SetActive(on);
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = !on;
}

void WithdrawalPanel_Fake::MoneyClick(int index) {
    // The selection moves only when Choose accepts the index; otherwise the previous one stays.
    if (CashOutRows::Choose(moneysBtns, sp, index)) _selected = index;
}

void WithdrawalPanel_Fake::TiXianRecord() { Tip(NO_RECORD_TIP); }

void WithdrawalPanel_Fake::TextBtnClick(int index) {
    engine::Application::OpenURL(index == 1 ? userAgreementUrl : privacyPolicyUrl);
}
