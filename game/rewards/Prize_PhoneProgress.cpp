#include "game/rewards/Prize_PhoneProgress.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balls/ToolsMath.h"
#include "game/foundation/Yielders.h"
#include "game/play/GameManager.h"
#include "game/rewards/StoredProgress.h"

void Prize_PhoneProgress::OnEnable() {
    if (_loaded) return;
    _loaded = true;
    increaseValue = 1 / target;
    phone = StoredProgress::Read(gameObject()->name() + "phone", 0, 100);
    const float fill = StoredProgress::Read(gameObject()->name() + "Img_Progress", 0, 1);
    if (img_Progress) img_Progress->SetFillAmount(fill);
    if (text_Progress) text_Progress->text = ToolsMath::FloatText(phone) + "/100";
}

void Prize_PhoneProgress::AddValues(int32_t value) {
    float gain = 0;
    const char* popup = nullptr;
    switch (value) {
        case 1: gain = 5, popup = "X5"; break;
        case 3: gain = 3, popup = "X3"; break;
        case 5: gain = 1, popup = "X1"; break;
        default: break;
    }
    if (popup) {
        phone += gain;
        if (img_Progress) img_Progress->SetFillAmount(img_Progress->fillAmount() + increaseValue * gain);
        if (phoneText) phoneText->text = popup;
    }
    if (text_Progress) text_Progress->text = ToolsMath::FloatText(phone) + "/100";
    Popup();
    engine::Prefs::SetFloat(gameObject()->name() + "phone", phone);
    engine::Prefs::SetFloat(gameObject()->name() + "Img_Progress", img_Progress ? img_Progress->fillAmount() : 0.f);
}

void Prize_PhoneProgress::OnAddressClick() {
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip("请集齐手机碎片");
}

void Prize_PhoneProgress::Popup() {
    if (phoneUI) phoneUI->SetActive(true);
    if (phoneText) phoneText->gameObject()->SetActive(true);
    if (addPhone) engine::Tweens::DOScale(addPhone->transform(), 1.f, 1.f);
    StartCoroutine(FlyToBar());
}

engine::Routine Prize_PhoneProgress::FlyToBar() {
    co_await Yielders::WaitForSeconds(1.f);
    if (!addPhone) co_return;
    engine::Ref<Prize_PhoneProgress> self(this);
    engine::Tweens::DOLocalMove(addPhone->transform(), FLY_TO, 1.f).OnComplete([self] {
        if (Prize_PhoneProgress* bar = self.Get()) bar->PutPopupAway();
    });
}

void Prize_PhoneProgress::OnDisable() { PutPopupAway(); }

void Prize_PhoneProgress::PutPopupAway() {
    if (addPhone) {
        engine::Tweens::Kill(addPhone->transform());
        addPhone->transform()->SetLocalScale({0, 0, 0});
        addPhone->transform()->SetLocalPosition({0, 0, 0});
    }
    if (phoneUI) phoneUI->SetActive(false);
    if (phoneText) phoneText->gameObject()->SetActive(false);
}
