#pragma once
// GameManager: the game scene's manager. It greets the native host, restores the field saved on
// the last run, computes the current target ball and, one second after the scene starts, opens
// input and spawning. During play it holds the gates that input, spawner, balls and panels read
// and write (canPressed: input accepted; canProP: boosters accepted; lineCanShow: the aim line
// may show), the target and its step, the merge counter and the toast, and it answers the host's
// back key.
//
// Its money side: the balance the host reports at start and with every later change
// (MoneyCallback). A credit the player earned through a red-envelope offer (isTips set just
// before asking the host to pay) opens the credited panel with the amount and what is left to
// cash-out; any other change flies the amount up to the balance, which then rolls to its new
// value. After a declined offer it shows the compensation red envelope for a few seconds, and
// every few merges (StartHB) it offers a red envelope.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/SingletonBehaviourGeneric.h"
#include "game/host/ConfigData.h"
#include "game/play/DataBase.h"

namespace engine {
class Text;
}
class SettingPanel;

class GameManager : public SingletonBehaviourGeneric<GameManager> {
public:
    // Scene settings.
    bool isAD_Main = false;
    DataBase dataBase;
    int32_t rangeToSpawnCount = 4;
    bool isCustomWinCriteria = false;
    uint32_t winCriteria = 0;
    uint32_t targetCriteria = 0;
    engine::Transform* middlePos = nullptr;
    engine::Transform* lockPos = nullptr;
    engine::GameObject* tipWindow = nullptr;
    engine::Text* tipText = nullptr;
    engine::GameObject* otherPanel = nullptr;    // its direct children are the panels the back key closes
    engine::GameObject* settingPanel = nullptr;  // the settings panel, closed by the back key when fully shown
    engine::GameObject* tipPanel = nullptr;      // the credited panel
    engine::Text* obtainText = nullptr;          // its amount line
    engine::Text* currentText = nullptr;         // its balance line
    engine::Text* obTtargetText = nullptr;       // its cash-out line
    engine::GameObject* getHbPanel = nullptr;    // the red-envelope offer
    engine::GameObject* hand = nullptr;          // the hand hint: how to drag and drop

    // Gates.
    bool canPressed = false;
    bool canProP = true;
    bool lineCanShow = false;
    bool IsWin = false;

    // Progress of this scene.
    int32_t addlevel = -2;
    int32_t adCount = 0;
    int32_t levelInterval = ConfigData::DEFAULT_LEVEL_INTERVAL;
    float xpValue = 1.0f / ConfigData::DEFAULT_LEVEL_INTERVAL;

    // What the host told at start.
    std::string userId;
    float bonusAmount = 0;
    // False while the host gives no balance (its wallet is unavailable): the HUD shows
    // NO_BALANCE_TEXT instead of an amount.
    bool walletAvailable = true;
    static constexpr const char* NO_BALANCE_TEXT = "--";

    // Money display.
    static constexpr float CASH_OUT_THRESHOLD = 100;  // yuan
    static constexpr float FLIGHT_PAUSE = 1.3f;
    static constexpr float FLIGHT_SECONDS = 1.5f;
    static constexpr float COMPENSATION_DELAY = 0.8f;
    static constexpr float COMPENSATION_SHOWN = 5;
    float changeMoney = 0;    // the change carried by the last balance message
    float oldMoney = 0;       // the balance shown before it
    float curremtMony = 0;    // the balance after it
    bool isTips = false;      // the next non-zero credit opens the credited panel

    int32_t RangeToSpawnCount() const { return rangeToSpawnCount; }
    uint32_t WinCriteria() const { return winCriteria; }
    uint32_t TargetCriteria() const { return targetCriteria; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The spawn range of the kinds table from the spawner's offset on.
    std::vector<uint32_t> GetCriteriaRangeToSpawn() const;
    // The target ball was made: the next target, its lock ball and a save later.
    void CompleteTarget();
    void ValidateCriteria();
    // Stores the target step and the number of the ball held at the drop point. A target made
    // but not yet completed counts as done: the stored step is the one the game is heading for.
    void SaveBallToLocal();
    // A merge that makes the target has started: the step it leads to and the field without its
    // two balls are stored at once. ForgetReachedTarget takes it back when the target rose
    // before that merge ended.
    void SaveReachedTarget();
    void ForgetReachedTarget();
    // A two-second toast.
    void ShowTip(const std::string& content);
    // The host's balance message "change,balance,flag"; a malformed one is ignored with a warning.
    void MoneyCallback(const std::string& curtotal);
    // The credited amount flies to the balance, which then rolls to its new value.
    void HongBaoCountTween();
    // A red-envelope offer was declined (the argument is ignored): the compensation envelope
    // shows 0.8 s later for 5 s when the host can pay one.
    void HBCallback(const std::string& content);
    void StopCallBackHongbao();
    // Every ADconfig merges: the red-envelope offer, at the next calm moment (IsCalm) and in its
    // turn among the reward panels (OfferQueue), when the host can pay one then. A cue while one
    // waits or is open adds nothing.
    void StartHB();
    bool IsCalm() const;
    // The host's back key (the argument is ignored).
    void VessaBackPressed(const std::string& type);

    // For the scene to bind; nothing in the game's own code calls them.
    // Shows the hand hint (the scene hides it again).
    void ShowHand();
    // Stops every routine the manager runs: the toast timer, the money flight, the compensation
    // envelope's timer (and input's opening, while it is still to come).
    void StopIenm();
    // The game is won: no new ball after a release, contacts no longer merge; the win
    // celebration plays at the middle of the box and the victory window comes up.
    void WinGame();

private:
    engine::EventToken _leavingGame = 0;  // SettingsWindow::leavingGame
    engine::Routine LoadAcive();
    engine::Routine CloseTip();
    engine::Routine AddMoneyToTop(float from, float to);
    engine::Routine CallBackHongbao();
    // The credited panel's texts and the panel itself; `balance` is the host's, after the credit.
    void ShowObtainTips(float balance);
    SettingPanel* Settings() const;

    engine::Coroutine _callBackHongbao;
    int32_t _targetsReached = 0;  // merges that made the target, their CompleteTarget still to come
};
