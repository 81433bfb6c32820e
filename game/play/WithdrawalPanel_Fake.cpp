#include "game/play/WithdrawalPanel_Fake.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/play/GameManager.h"

namespace {
void Tip(const char* text) {
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip(text);
}
}  // namespace

void WithdrawalPanel_Fake::Start() {
    MoneyClick(0);
    for (size_t i = 0; i < moneysBtns.size(); ++i)
        if (moneysBtns[i]) moneysBtns[i]->onClick.Subscribe([this, i] { MoneyClick(static_cast<int>(i)); });
    if (toggle && tiXianBtn) {
        tiXianBtn->interactable = toggle->isOn();
        toggle->onValueChanged.Subscribe([this](bool on) { tiXianBtn->interactable = on; });
    }
    if (tiXianBtn) tiXianBtn->onClick.Subscribe([] { Tip(NO_BALANCE_TIP); });
    if (recordBtn) recordBtn->onClick.Subscribe([this] { TiXianRecord(); });
    if (closeBtn) closeBtn->onClick.Subscribe([this] { SetActive(false); });
    for (int i = 0; i < 2; ++i)
        if (docBtns[i]) docBtns[i]->onClick.Subscribe([this, i] { TextBtnClick(i); });
}

void WithdrawalPanel_Fake::SetActive(bool on) {
    gameObject()->SetActive(on);
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = !on;
}

void WithdrawalPanel_Fake::MoneyClick(int index) {
    if (index < 0 || index >= static_cast<int>(moneysBtns.size())) return;
    _selected = index;
    for (size_t i = 0; i < moneysBtns.size(); ++i) {
        engine::Button* button = moneysBtns[i];
        if (!button) continue;
        const bool chosen = static_cast<int>(i) == index;
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->sprite = sp[chosen ? 1 : 0];
        if (button->transform()->childCount() > 1) button->transform()->GetChild(1)->gameObject()->SetActive(chosen);
    }
}

void WithdrawalPanel_Fake::TiXianRecord() { Tip(NO_RECORD_TIP); }

void WithdrawalPanel_Fake::TextBtnClick(int index) {
    engine::Application::OpenURL(index == 1 ? userAgreementUrl : privacyPolicyUrl);
}
