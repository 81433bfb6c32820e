#pragma once
// WithdrawalPanel_Fake: the cash-out panel the HUD opens while the native host is present. It is
// for display only and says so on its face: it shows the balance and the id, lets the player
// pick an amount and read the two documents, but its cash-out button only ever answers
// "余额不足，请继续合成球获得红包" and its record button "无提现记录". It never asks the host for
// anything. While it is shown the drop input is off.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Button;
class Toggle;
struct Sprite;
}  // namespace engine

class WithdrawalPanel_Fake : public engine::MonoBehaviour {
public:
    static constexpr const char* NO_BALANCE_TIP = "余额不足，请继续合成球获得红包";
    static constexpr const char* NO_RECORD_TIP = "无提现记录";

    // Amount buttons, each with its selection mark as its second child.
    std::vector<engine::Button*> moneysBtns;
    std::shared_ptr<engine::Sprite> sp[2];  // an amount button's picture: normal, selected
    engine::Toggle* toggle = nullptr;       // consent: the cash-out button works only while on
    engine::Button* tiXianBtn = nullptr;
    engine::Button* recordBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* docBtns[2] = {nullptr, nullptr};  // TextBtnClick(0) and (1)
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;

    void Start() override;

    // Shows or hides the panel; the drop input is its opposite.
    void SetActive(bool on);
    void MoneyClick(int index);
    void TiXianRecord();
    // 1: the user agreement; 0: the privacy policy.
    void TextBtnClick(int index);

    int selected() const { return _selected; }

private:
    int _selected = 0;
};
