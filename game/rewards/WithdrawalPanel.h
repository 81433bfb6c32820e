#pragma once
// WithdrawalPanel: the cash-out panel. The player signs in on two days, each sign-in behind a
// rewarded video; once the native host reports the sign-in task done, the newcomer amount of
// 0.3 yuan may be asked for with "wxtx", once. Larger amounts can be selected but are never
// asked for. The host pushes the task's progress with onTaskCallBack, which switches the panel
// between its task, ready and done views; the last successful cash-out is kept as a one-line
// record.
//
// The cash-out state (isReceive) is stored after every change under the object's name +
// "IsReceiveState": "" nothing known yet, "1" signing in, "True" the newcomer amount may be
// cashed out, "Flase" it was cashed out (spelled so). "SingInCount", "SignState" ("True" when
// signed in today, cleared when the day check reports a new day) and "Time" follow the same rule.
//
// The panel is never deactivated: opening moves it to the centre and turns the drop input off,
// closing moves it out of view and turns the input on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/host/VideoAnswer.h"
#include "game/play/PlayEvents.h"

namespace engine {
class Button;
class Text;
class Toggle;
struct Sprite;
}  // namespace engine
struct TxTask;

class WithdrawalPanel : public engine::MonoBehaviour {
public:
    static inline engine::Ref<WithdrawalPanel> instance;

    static constexpr const char* STATE_UNKNOWN = "";
    static constexpr const char* STATE_SIGNING_IN = "1";
    static constexpr const char* STATE_READY = "True";
    static constexpr const char* STATE_CASHED_OUT = "Flase";
    static constexpr float CLOSED_X = -1300;
    static constexpr int SIGN_INS = 2;
    static constexpr float CASH_OUT_GOAL = 100;  // yuan, for the done view's remainder

    std::vector<engine::Button*> moneysBtns;  // first: the 0.3 yuan newcomer amount; mark = child 1
    std::shared_ptr<engine::Sprite> sp[2];    // an amount button: normal, selected
    engine::Toggle* toggle = nullptr;         // consent to the cash-out terms
    engine::Button* tiXianBtn = nullptr;
    engine::Button* recordBtn = nullptr;
    engine::Button* singInBtn = nullptr;
    engine::Text* contentText = nullptr;  // the task line
    engine::Text* videoText = nullptr;    // hidden by the task view
    engine::Text* tipText = nullptr;      // the hint line
    engine::Text* angleText = nullptr;    // the first amount's badge; its parent is the badge
    engine::Text* item_Time = nullptr;    // time of the last successful cash-out
    engine::GameObject* taskBg = nullptr;
    engine::GameObject* tixianBg = nullptr;
    engine::GameObject* tixianUI = nullptr;  // the record window
    engine::GameObject* tip = nullptr;       // shown only while the device has a network

    bool isSignIn = false;
    int moneyIndex = 0;
    int singInCount = 0;
    std::string isReceive;
    engine::Color n_color{150 / 255.f, 150 / 255.f, 150 / 255.f, 1};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetActive(bool open);
    bool isOpen() const;

    // Host callbacks.
    void VideoCallback(const std::string& suss);
    void onCompleteCallBack(const std::string& suss);
    void onTXCallBack(const std::string& suss);
    void onTaskCallBack(const std::string& json);

    // Bound in the scene.
    void MoneyClick(int index);
    void TiXianRecord();
    void TextBtnClick(int index);

    // Bound at start.
    void SingInClick();
    void TiXianClick();

private:
    std::string Key(const char* suffix) const;
    void StoreState(const char* code);
    void TaskView(const TxTask& task);
    void ReadyView();
    void DoneView();
    // The host's record says the cash-out was paid, but its answer never came (the game ended
    // first): the time of the last cash-out asked for becomes its record.
    void KeepCashOutTime();
    void SignInButton(bool used);
    void ContentLayout(bool wide);
    static std::string ContentLine(const std::string& total, int done);
    VideoAnswer _videoAnswer;  // the host's one answer to this panel's "showVideo"
    PlayEventTokens _events;
};
