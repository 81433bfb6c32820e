/*
 * Runs the sign-in task and the one cash-out it earns as an exchange with the native host: a press
 * sends a message, and a callback registered in Awake carries on from the answer. A sign-in goes
 * from SingInClick through VideoCallback to onCompleteCallBack, which alone raises the count; a
 * cash-out goes from TiXianClick to onTXCallBack. Apart from these, onTaskCallBack takes the
 * host's record and switches the view. The views write isReceive through StoreState, and
 * TiXianClick reads it together with moneyIndex to decide whether to ask for money.
 */
#include "game/rewards/WithdrawalPanel.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/AppSettings.h"
#include "game/host/BrevantUtility.h"
#include "game/host/TimeTools.h"
#include "game/play/CashOutRows.h"
#include "game/play/GameManager.h"
#include "game/play/MoneyText.h"
#include "game/rewards/PanelBackKey.h"
#include "game/rewards/SuperPanel.h"
#include "game/rewards/TaskJsonDate.h"

using engine::Prefs;

namespace {

constexpr const char* kSuss = "suss";
// What SignState holds after today's sign-in. STATE_READY has the same text but is stored under
// IsReceiveState, so the two are not interchangeable.
constexpr const char* kTrue = "True";
constexpr int kFirstAmount = 0, kSecondAmount = 1;
constexpr int kVideoTask = 2;  // the super red-envelope chain's video task

// The task line's two layouts: beside the sign-in button, or alone across the task area.
constexpr engine::Vec2 kNarrowSize{290, 167};
constexpr float kNarrowX = -52;
constexpr engine::Vec2 kWideSize{448, 167};
constexpr float kWideX = 17;

// Returns nothing, so a handler can return a Tip call to give its reason and stop in one
// statement. Without a GameManager the text is dropped.
void Tip(const std::string& text) {
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip(text);
}

// Null is skipped in both overloads, so a view switches whichever widgets the panel was given.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// "2024-03-05 09:07:30": the date, a blank, and the time, every field two digits or more.
std::string Stamp(const engine::DateTime& t) {
    // The example above is 19 characters and takes 20 bytes with its terminator; snprintf cuts
    // longer text to the buffer instead of writing past it.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

}  // namespace

// The object's name is part of each stored key, as in WithdrawalPanelTime for an object named
// WithdrawalPanel, so renaming the object leaves its saved progress unread.
std::string WithdrawalPanel::Key(const char* suffix) const { return gameObject()->name() + suffix; }

void WithdrawalPanel::Awake() {
    instance = this;
    RegisterMessage("VideoCallback", [this](const std::string& text) {
        // Take decides from the object's name and the text whether this message answers the
        // panel's own showVideo; any other is dropped here and credits no sign-in.
        if (_videoAnswer.Take(gameObject()->name(), text)) VideoCallback(text);
    });
    RegisterMessage("onCompleteCallBack", [this](const std::string& text) { onCompleteCallBack(text); });
    RegisterMessage("onTXCallBack", [this](const std::string& text) { onTXCallBack(text); });
    RegisterMessage("onTaskCallBack", [this](const std::string& text) { onTaskCallBack(text); });
    // The flag is passed by reference: a press already used is left alone, and a panel closed here
    // marks the press as used.
    _events.Subscribe(PlayEvents::backKey, [this](bool& closed) {
        if (!closed && instance.Get() == this) closed = CloseOpenPanel(this);
    });
    _events.Subscribe(PlayEvents::cashOutPressed, [this] {
        if (instance.Get() == this) SetActive(true);
    });
}

// The event handlers hold the panel as a plain pointer, so they must be gone before the panel is.
void WithdrawalPanel::OnDestroy() { _events.Drop(); }

void WithdrawalPanel::Start() {
    BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
    const bool online = engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    Show(tip, online);
    if (!online) engine::LogInfo("当前没有网络！");

    isReceive = Prefs::GetString(Key("IsReceiveState"));
    singInCount = Prefs::GetInt(Key("SingInCount"));
    // A new day frees the sign-in button but keeps singInCount, since the sign-ins fall on
    // different days. Within the same day the stored mark greys the button again after a restart.
    if (TimeTools::GetTimeState(0)) {
        isSignIn = false;
        Prefs::SetString(Key("SignState"), "");
    } else if (Prefs::GetString(Key("SignState")) == kTrue) {
        isSignIn = true;
        SignInButton(true);
    }
    if (item_Time) item_Time->text = Prefs::GetString(Key("Time"));
    MoneyClick(moneyIndex);  // one amount shows as chosen from the start: the one a cash-out asks for

    if (singInBtn) singInBtn->onClick.Subscribe([this] { SingInClick(); });
    CashOutRows::ConsentUnlocks(toggle, tiXianBtn);
    if (tiXianBtn) tiXianBtn->onClick.Subscribe([this] { TiXianClick(); });
}

void WithdrawalPanel::SetActive(bool open) {
    transform()->SetLocalPosition({open ? 0.f : CLOSED_X, 0, 0});
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = !open;
}

// SetActive writes exactly 0 or CLOSED_X with no movement in between, so the comparison needs no
// tolerance.
bool WithdrawalPanel::isOpen() const { return transform()->localPosition().x == 0; }

// ---- Sign-in --------------------------------------------------------------------------------

void WithdrawalPanel::SingInClick() {
    // The full count is tested before today's mark, so after the second sign-in the player reads
    // that the cash-out is open, not that one more day is needed.
    if (singInCount >= SIGN_INS) return Tip("签到次数已满，可立即提现");
    if (isSignIn) return Tip("明日再签到1次可立即提现！");
    if (!BrevantUtility::isAd) return;
    if (BrevantUtility::GetMessageToAnroid("isCarpPlayable") == kSuss) {
        // Noted before the request goes out, so that even an answer given during the call finds
        // the question already asked.
        _videoAnswer.Asked();
        BrevantUtility::SendMessageToAnroid("showVideo", gameObject()->name());
        return;
    }
    // With no video to play, initVideo is sent again as in Start. Nothing is counted, so the
    // player can simply press once more.
    BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
    Tip("广告加载失败，请重试！");
}

// A watched video is not yet a sign-in: completeSignIn tells the host, whose answer reaches
// onCompleteCallBack. The super panel's video task is credited here already and stays credited if
// the sign-in then fails.
void WithdrawalPanel::VideoCallback(const std::string& suss) {
    if (suss != kSuss) return;
    if (SuperPanel* super = SuperPanel::instance.Get()) super->AddTaskValue(kVideoTask);
    BrevantUtility::SendMessageToAnroid("completeVideo");
    BrevantUtility::SendMessageToAnroid("completeSignIn", gameObject()->name());
}

void WithdrawalPanel::onCompleteCallBack(const std::string& suss) {
    if (suss != kSuss) return Tip("签到失败");
    isSignIn = true;
    singInCount += 1;
    SignInButton(true);
    Prefs::SetInt(Key("SingInCount"), singInCount);
    Prefs::SetString(Key("SignState"), kTrue);
}

// Grey and still means used today, white and pulsing means free. Only the looks change here; it is
// SingInClick that refuses a second press.
void WithdrawalPanel::SignInButton(bool used) {
    if (!singInBtn) return;
    if (auto* image = singInBtn->gameObject()->GetComponent<engine::Image>())
        image->color = used ? n_color : engine::Color::white();
    if (auto* pulse = singInBtn->gameObject()->GetComponent<engine::Animator>()) pulse->SetEnabled(!used);
}

// ---- The host's task record -------------------------------------------------------------------

void WithdrawalPanel::onTaskCallBack(const std::string& json) {
    engine::LogInfo("回调方法", json);
    const std::optional<TaskJsonDate> record = TaskJsonDate::FromJson(json);
    // The host promises a record with a task; anything else is its fault and changes nothing here.
    if (!record || record->TxTask.empty()) {
        engine::LogWarning("WithdrawalPanel: onTaskCallBack without a task record, ignored: ", json);
        return;
    }
    // Only the first task is read. Status 0, 1 and 3 pick the task, ready and done views; another
    // value leaves the view and the stored state as they are.
    const TxTask& task = record->TxTask.front();
    switch (task.Status) {
        case 0: TaskView(task); break;
        case 1: ReadyView(); break;
        case 3:
            DoneView();
            KeepCashOutTime();
            break;
        default: break;
    }
}

void WithdrawalPanel::StoreState(const char* code) {
    isReceive = code;
    Prefs::SetString(Key("IsReceiveState"), isReceive);
}

// With total 2 and done 1 the line reads 连续签到2次可提现(1/2), the bracketed part in red.
std::string WithdrawalPanel::ContentLine(const std::string& total, int done) {
    return "连续签到" + total + "次可提现<color=#FF0024>(" + std::to_string(done) + "/" + total + ")</color>";
}

// Measured from the centre of the task area, the narrow line covers -197 to 93 and stops short of
// the sign-in button, which starts at 105. The wide one covers -207 to 241, over the button's
// place, so it is used only with the button hidden.
void WithdrawalPanel::ContentLayout(bool wide) {
    if (!contentText) return;
    engine::RectTransform::Of(contentText->gameObject())->SetSizeDelta(wide ? kWideSize : kNarrowSize);
    contentText->transform()->SetLocalPosition({wide ? kWideX : kNarrowX, 0, 0});
}

void WithdrawalPanel::TaskView(const TxTask& task) {
    StoreState(STATE_SIGNING_IN);
    Show(taskBg, true);
    Show(tixianBg, false);
    Show(contentText, true);
    Show(videoText, false);
    Show(singInBtn, true);
    MoneyClick(kFirstAmount);

    const std::string current = std::to_string(task.NeedCount);
    const std::string total = std::to_string(task.TotalCount);
    // Two sign-ins still needed means that none has counted yet, so today's mark is dropped and
    // the button freed.
    if (current == "2") {
        singInCount = 0;
        isSignIn = false;
        Prefs::SetString(Key("SignState"), "");
        SignInButton(false);
    }
    if (task.NeedCount == 1) {
        // One sign-in is left. If today's is already made, the button goes and the line takes its
        // place until tomorrow; otherwise the button stays and the line shows one sign-in done.
        if (isSignIn) {
            const char* signedToday = "今日已签到，明日签到可提现";
            if (tipText) tipText->text = signedToday;
            if (contentText) contentText->text = signedToday;
            ContentLayout(true);
            Show(singInBtn, false);
        } else {
            ContentLayout(false);
            if (tipText) tipText->text = "请<color=#F1FF00>签到</color>提现";
            if (contentText) contentText->text = ContentLine(total, 1);
            Show(singInBtn, true);
        }
    } else if (task.NeedCount == 2) {
        ContentLayout(false);
        if (tipText) tipText->text = "连续<color=#F1FF00>签到</color>" + current + "次即可提现";
        if (contentText) contentText->text = ContentLine(total, 0);
        Show(singInBtn, true);
    }
}

// Choosing the newcomer amount here lets the next press of the cash-out button ask for it without
// the player selecting it first.
void WithdrawalPanel::ReadyView() {
    StoreState(STATE_READY);
    Show(taskBg, false);
    if (angleText) angleText->text = "可提现";
    MoneyClick(kFirstAmount);
    if (tipText) tipText->text = "请立即<color=#F1FF00>提现</color>";
    Show(tixianBg, true);
}

// Reached both from the host's record and from onTXCallBack, so it may run more than once for one
// cash-out; its steps set fixed states and can be repeated.
void WithdrawalPanel::DoneView() {
    StoreState(STATE_CASHED_OUT);
    Show(taskBg, false);
    Show(tixianBg, false);
    MoneyClick(kSecondAmount);
    // What is left to the next amount, from the host's balance (the HUD's chip may still be
    // waiting for an amount on its way to it).
    const GameManager* manager = GameManager::Instance();
    // With a balance of 37.5 the hint names 62.5 as the rest up to CASH_OUT_GOAL; without a
    // GameManager it names the whole 100.
    const float balance = manager ? manager->bonusAmount : 0.f;
    if (tipText)
        tipText->text = "还差<color=#F1FF00>" + MoneyText::TwoDecimals(CASH_OUT_GOAL - balance) + "</color>元即可提现";
    if (!moneysBtns.empty() && moneysBtns.front())
        if (auto* image = moneysBtns.front()->gameObject()->GetComponent<engine::Image>()) image->color = n_color;
    if (angleText && angleText->transform()->parent()) angleText->transform()->parent()->gameObject()->SetActive(false);
}

// ---- Amounts and the cash-out -----------------------------------------------------------------

void WithdrawalPanel::MoneyClick(int index) {
    // moneyIndex follows only a choice that CashOutRows::Choose accepted, so a refused index
    // leaves the earlier amount as the one TiXianClick acts on.
    if (CashOutRows::Choose(moneysBtns, sp, index)) moneyIndex = index;
}

// Money is asked for in one case only: the state is ready and the newcomer amount is chosen. The
// other combinations of the three states tested here answer with a tip, and a state outside them
// does nothing.
void WithdrawalPanel::TiXianClick() {
    const bool first = moneyIndex == kFirstAmount;
    if (isReceive == STATE_READY) {
        if (first) {
            // The moment asked for reaches the disk before the host can pay: should the game end
            // between the host's booking and its answer, the record the host shows on the next
            // start still gets its time (onTaskCallBack).
            Prefs::SetString(Key("AskTime"), Stamp(engine::LocalClock::Now()));
            Prefs::Save();
            return BrevantUtility::SendMessageToAnroid("wxtx", gameObject()->name());
        }
        return Tip("请先提现0.3元新人专享");
    }
    if (isReceive == STATE_SIGNING_IN) return Tip(first ? "请先完成签到任务" : "请先提现0.3元新人专享");
    if (isReceive == STATE_CASHED_OUT) return Tip(first ? "该金额只能提现1次" : "余额不足，请继续合成球获得红包");
}

void WithdrawalPanel::onTXCallBack(const std::string& suss) {
    if (suss != kSuss) return Tip("提现失败");
    // This leaves the ready state, so from here on another press brings a tip instead of a second
    // wxtx.
    DoneView();
    const std::string stamp = Stamp(engine::LocalClock::Now());
    if (item_Time) item_Time->text = stamp;
    engine::LogInfo(stamp);
    Prefs::SetString(Key("Time"), stamp);
    Tip("已提现成功");
}

// Runs with each done record but fills the time only while none is stored. If the game ended after
// asking at 09:07:30, the next done record stores that moment, and later ones stop at the first
// check. Without an AskTime the record line stays as it is.
void WithdrawalPanel::KeepCashOutTime() {
    if (!Prefs::GetString(Key("Time")).empty()) return;
    const std::string asked = Prefs::GetString(Key("AskTime"));
    if (asked.empty()) return;
    engine::LogInfo("WithdrawalPanel: the cash-out asked for at ", asked, " was paid; its answer never came");
    Prefs::SetString(Key("Time"), asked);
    if (item_Time) item_Time->text = asked;
}

void WithdrawalPanel::TiXianRecord() {
    if (isReceive == STATE_CASHED_OUT) return Show(tixianUI, true);
    Tip("无提现记录");
}

void WithdrawalPanel::TextBtnClick(int index) {
    // Index 0 is the same document as index 0 of the display-only cash-out panel.
    const AppSettings& settings = AppSettings::Current();
    // Any index but 1 opens the privacy policy.
    engine::Application::OpenURL(index == 1 ? settings.userAgreementUrl : settings.privacyPolicyUrl);
}
