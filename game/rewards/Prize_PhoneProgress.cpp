/*
 * Keeps a fragment count and the fill of its bar in step. The first enabling loads both from Prefs
 * and derives how much fill one fragment is worth; AddValues then raises both, runs the popup and
 * writes both back. Count and fill are stored under separate keys, so neither is recomputed from
 * the other. AddValues relies on the enabling having come first: before it, increaseValue is 0 and
 * the bar would not move.
 */
#include "game/rewards/Prize_PhoneProgress.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balls/ToolsMath.h"
#include "game/play/GameManager.h"
#include "game/rewards/StoredProgress.h"
#include "game/rewards/WheelBarPopup.h"

void Prize_PhoneProgress::OnEnable() {
    if (_loaded) return;
    _loaded = true;
    // With target 100 one fragment is 0.01 of the bar, so grade 1 moves it by 0.01 * 5 = 0.05.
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
    Popup().Show(this);
    engine::Prefs::SetFloat(gameObject()->name() + "phone", phone);
    engine::Prefs::SetFloat(gameObject()->name() + "Img_Progress", img_Progress ? img_Progress->fillAmount() : 0.f);
}

void Prize_PhoneProgress::OnAddressClick() {
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip("请集齐手机碎片");
}

WheelBarPopup Prize_PhoneProgress::Popup() const { return {phoneUI, addPhone, phoneText, FLY_TO}; }

void Prize_PhoneProgress::OnDisable() { Popup().PutAway(); }
