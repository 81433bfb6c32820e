/*
 * Keeps the cash total and the bar's fill as two separate stored values. OnEnable loads both once
 * and sets increaseValue, which AddValues needs to turn a gain into fill; AddValues then updates
 * the total, fill and texts, shows the popup and stores the result. OnDisable puts away whatever
 * popup is still showing.
 */
#include "game/rewards/Prize_HbProgress.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/balls/ToolsMath.h"
#include "game/play/GameManager.h"
#include "game/rewards/StoredProgress.h"
#include "game/rewards/WheelBarPopup.h"

namespace {
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}
}  // namespace

// Multiplies in double so the product is not rounded to float before lround: 89.99998 gives
// 899.9998, then 900 tenths, then 90.
float Prize_HbProgress::WholeTenths(float value) {
    return static_cast<float>(std::lround(static_cast<double>(value) * 10)) / 10.f;
}

void Prize_HbProgress::OnEnable() {
    if (_loaded) return;
    _loaded = true;
    // With the default target of 100 this is 0.01, so a gain of 0.3 adds 0.003 to the fill.
    increaseValue = 1 / target;
    money = WholeTenths(StoredProgress::Read(gameObject()->name() + "Money", 0, 100));
    const float fill = StoredProgress::Read(gameObject()->name() + "Img_Progress", 0, 1);
    if (img_Progress) img_Progress->SetFillAmount(fill);
    if (text_Progress) text_Progress->text = (money > 0 ? OneDecimal(money) : ToolsMath::FloatText(money)) + "/100";
}

// The text has exactly one decimal, so testing the first digit after the point is enough to drop a
// ".0".
std::string Prize_HbProgress::ProgressText(float money) {
    const std::string text = OneDecimal(money);
    const size_t point = text.find('.');
    if (point == std::string::npos) return text + "/100";
    const std::string whole = text.substr(0, point), fraction = text.substr(point + 1);
    if (fraction.front() != '0') return whole + "." + fraction + "/100";
    return whole + "/100";
}

void Prize_HbProgress::AddValues(int32_t value) {
    float gain = 0;
    const char* popup = nullptr;
    switch (value) {
        case 0: gain = 10, popup = "10"; break;
        case 2: gain = 1, popup = "1"; break;
        case 4: gain = 0.3f, popup = "0.3"; break;
        default: break;
    }
    if (popup) {
        money = WholeTenths(money + gain);
        if (img_Progress) img_Progress->SetFillAmount(img_Progress->fillAmount() + increaseValue * gain);
        if (moneyText) moneyText->text = popup;
        if (text_Progress) text_Progress->text = ProgressText(money);
    }
    Popup().Show(this);
    // Stored right after the popup is started, not when the player closes the wheel, so closing it
    // early loses no gain.
    engine::Prefs::SetFloat(gameObject()->name() + "Money", money);
    engine::Prefs::SetFloat(gameObject()->name() + "Img_Progress", img_Progress ? img_Progress->fillAmount() : 0.f);
}

void Prize_HbProgress::OnTiXianClick() {
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip("未达到提现要求");
}

// Built anew from the scene references on each call, so Show and PutAway work on the same objects
// without a stored popup.
WheelBarPopup Prize_HbProgress::Popup() const { return {moneyUI, addHongbao, moneyText, FLY_TO}; }

void Prize_HbProgress::OnDisable() { Popup().PutAway(); }
