#include "game/play/GameManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/balls/ToolsMath.h"
#include "game/balls/WinEffect.h"
#include "game/foundation/DialogClose.h"
#include "game/foundation/Yielders.h"
#include "game/host/BrevantUtility.h"
#include "game/play/Ball.h"
#include "game/play/BallData.h"
#include "game/play/BallItemControl.h"
#include "game/play/GameDate.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "game/play/MoneyText.h"
#include "game/play/OfferQueue.h"
#include "game/play/PlayEvents.h"
#include "game/play/ResultPanels.h"
#include "game/play/SettingPanel.h"
#include "game/play/StorageNotice.h"
#include "game/play/TextValueChange.h"
#include "game/shell/SettingsWindow.h"
#include "game/shell/VictoryWindow.h"
#include "game/shell/WindowManager.h"

using engine::Prefs;

void GameManager::Awake() {
    if (!InitializeInstance()) return;
    engine::Application::SetVSyncCount(1);
    // On a later load in host mode input stays shut until LoadAcive opens it.
    canPressed = !BrevantUtility::isAd;
    BrevantUtility::isAd = isAD_Main;
    addlevel = GameDate::ReadInRange("LockBall", 0, INT32_MAX - 7);
    RegisterMessage("VessaBackPressed", [this](const std::string& type) { VessaBackPressed(type); });
    RegisterMessage("MoneyCallback", [this](const std::string& curtotal) { MoneyCallback(curtotal); });
    RegisterMessage("HBCallback", [this](const std::string& content) { HBCallback(content); });
    _leavingGame = SettingsWindow::leavingGame.Subscribe([this] {
        if (Instance() != this) return;
        SaveBallToLocal();
        if (BallItemControl* field = BallItemControl::instance.Get()) field->SetValueJson();
    });
}

void GameManager::OnDestroy() { SettingsWindow::leavingGame.Unsubscribe(_leavingGame); }

void GameManager::Start() {
    if (BrevantUtility::isAd) {
        userId = BrevantUtility::GetMessageToAnroid("getUid");
        const std::string money = BrevantUtility::GetMessageToAnroid("getMoney");
        if (const std::optional<float> balance = MoneyText::TryParseBalance(money)) {
            bonusAmount = *balance;
        } else {
            // No balance: the host's wallet is unavailable. The player is told, and sees no
            // made-up "0.00", until a balance message brings a real one.
            engine::LogWarning("GameManager: the host's \"getMoney\" answer \"", money, "\" is no balance; the wallet is unavailable");
            walletAvailable = false;
            if (StorageNotice* notice = StorageNotice::instance.Get()) notice->Tell(StorageNotice::WALLET_DOWN);
        }
        BrevantUtility::SendMessageToAnroid("setMoneyChangedListener", gameObject()->name());
    }
    BrevantUtility::SendMessageToAnroid("openGame");

    const std::string saved = Prefs::GetString("ItemRoot");
    if (!saved.empty()) BallItemControl::instance->LayBack(ItemRoot::Restore(saved, BallItemControl::instance->box));
    ValidateCriteria();
    lineCanShow = true;
    if (GamePanel* hud = GamePanel::instance.Get()) {
        if (hud->moneyTxt) hud->moneyTxt->text = walletAvailable ? ToolsMath::FloatText(bonusAmount) : NO_BALANCE_TEXT;
        if (hud->w_UserId) hud->w_UserId->text = "ID:" + userId;
    }
    StartCoroutine(LoadAcive());
}

engine::Routine GameManager::LoadAcive() {
    co_await Yielders::WaitForSeconds(1);
    canPressed = true;
    if (ItemSpawner* spawner = ItemSpawner::Instance()) spawner->isRelease = true;
    engine::LogInfo("input open: the held ball takes presses");
}

std::vector<uint32_t> GameManager::GetCriteriaRangeToSpawn() const {
    return dataBase.ballData->GetCriteriaRangeToSpawn(rangeToSpawnCount);
}

void GameManager::CompleteTarget() {
    _targetsReached = std::max(0, _targetsReached - 1);
    if (GameFieldManager* field = GameFieldManager::Instance()) field->ChangeLockBall();
    ValidateCriteria();
}

void GameManager::ValidateCriteria() {
    const BallData& kinds = *dataBase.ballData;
    // A stored step is outside input: keep the index arithmetic out of overflow.
    const int64_t next = std::clamp<int64_t>(int64_t{addlevel} + 7, 0, INT32_MAX);
    const uint32_t low = kinds.GetData(2).criteria;
    const uint32_t target = kinds.GetData(static_cast<int32_t>(next)).criteria;
    const uint32_t top = kinds.GetMaxCriteriaAvailable();
    if (isCustomWinCriteria) {
        targetCriteria = static_cast<uint32_t>(std::clamp(static_cast<float>(targetCriteria), static_cast<float>(low),
                                                          static_cast<float>(target)));
        winCriteria = static_cast<uint32_t>(
            std::clamp(static_cast<float>(winCriteria), static_cast<float>(low), static_cast<float>(top)));
    } else {
        winCriteria = top;
        targetCriteria = target;
    }
}

void GameManager::SaveBallToLocal() {
    Prefs::SetInt("LockBall", addlevel + _targetsReached);
    ItemSpawner* spawner = ItemSpawner::Instance();
    Ball* held = spawner ? spawner->HeldBall() : nullptr;
    // An empty hand was stored when the ball was let go; before the first ball comes, the stored
    // one is still to be held.
    if (held && held->Data()) Prefs::SetInt("NewBall", static_cast<int32_t>(held->Data()->Criteria()));
}

void GameManager::SaveReachedTarget() {
    _targetsReached += 1;
    SaveBallToLocal();
    if (BallItemControl* field = BallItemControl::instance.Get()) field->WriteField();
}

void GameManager::ForgetReachedTarget() {
    _targetsReached = std::max(0, _targetsReached - 1);
    SaveBallToLocal();
    if (BallItemControl* field = BallItemControl::instance.Get()) field->WriteField();
}

void GameManager::ShowTip(const std::string& content) {
    if (tipText) tipText->text = content;
    if (tipWindow) tipWindow->SetActive(true);
    StartCoroutine(CloseTip());
}

engine::Routine GameManager::CloseTip() {
    co_await Yielders::WaitForSeconds(2);
    if (tipWindow) tipWindow->SetActive(false);
}

void GameManager::VessaBackPressed(const std::string&) {
    // The host relays the same back key the window layer reads; a press that closed a window ends there.
    if (WindowManager* windows = WindowManager::Instance(); windows && windows->HasTakenBackKey()) return;
    bool closed = false;
    PlayEvents::backKey.Invoke(closed);
    if (closed) return;
    if (otherPanel) {
        for (engine::Transform* child : otherPanel->transform()->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            // A dialog with a close path closes the way its close button does, or not at all.
            if (DialogClose* close = child->gameObject()->GetComponent<DialogClose>()) {
                close->Close();
                return;
            }
            canPressed = true;
            child->gameObject()->SetActive(false);
            return;
        }
    }
    if (SettingPanel* settings = Settings(); settings && settings->IsShown()) {
        canPressed = true;
        settings->ColsePanel();
        return;
    }
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("onBackPressed");
}

void GameManager::ShowHand() {
    if (hand) hand->SetActive(true);
}

void GameManager::StopIenm() { StopAllCoroutines(); }

void GameManager::WinGame() {
    IsWin = true;
    WinEffect::Play(middlePos ? middlePos->position() : transform()->position());
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow<VictoryWindow>();
}

SettingPanel* GameManager::Settings() const {
    return settingPanel ? settingPanel->GetComponent<SettingPanel>() : nullptr;
}

// ---- Money ---------------------------------------------------------------------------------


void GameManager::MoneyCallback(const std::string& curtotal) {
    const std::optional<MoneyText::Change> change = MoneyText::ParseChange(curtotal);
    if (!change) {
        engine::LogWarning("GameManager: a balance message that is not \"change,balance,flag\" is ignored");
        return;
    }
    GamePanel* hud = GamePanel::instance.Get();
    walletAvailable = true;
    bonusAmount = change->bonusAmount;
    if (change->changeMoney < 0) {
        // Money taken out (a cash-out): the balance shows it, and nothing is credited or flown.
        curremtMony = bonusAmount;
        if (hud && hud->w_MoneyTxt) hud->w_MoneyTxt->text = MoneyText::TwoDecimals(curremtMony);
        if (hud && hud->moneyTxt) hud->moneyTxt->text = ToolsMath::FloatText(curremtMony);
        return;
    }
    changeMoney = change->changeMoney;
    oldMoney = hud && hud->moneyTxt ? MoneyText::Parse(hud->moneyTxt->text) : 0;
    curremtMony = bonusAmount;
    if (hud && hud->w_MoneyTxt) hud->w_MoneyTxt->text = MoneyText::TwoDecimals(curremtMony);
    if (hud && hud->addMoney) hud->addMoney->text = ToolsMath::FloatText(changeMoney);
    // The super red envelope counts the credits that came with a watched video: one for each
    // credit the game asked for, however often the host repeats its message.
    const bool asked = changeMoney > 0 && BrevantUtility::TakeAskedCredit();
    const bool watched = change->watched && asked;
    if (change->watched && !asked) engine::LogWarning("GameManager: a balance message for a video the game did not ask for counts no video");
    PlayEvents::balanceCredited.Invoke(watched);
    if (watched) PlayEvents::videoCredited.Invoke();
    if (!isTips) return HongBaoCountTween();
    if (changeMoney == 0) return;  // isTips waits for the next credit
    isTips = false;
    // The panel may wait its turn: it shows this credit's amounts whatever came since.
    const float credit = changeMoney, before = oldMoney, after = curremtMony, balance = bonusAmount;
    OfferQueue::Add(OfferQueue::Kind::Credited, [this, credit, before, after, balance] {
        changeMoney = credit;
        oldMoney = before;
        curremtMony = after;
        BrevantUtility::SendMessageToAnroid("loadCardAd");
        ShowObtainTips(balance);
    });
}

void GameManager::ShowObtainTips(float balance) {
    // The panel's three lines agree: the amount, the balance with it, what is left to cash-out.
    // (The HUD's balance catches up when the panel closes and the amount flies to it.)
    if (obtainText) obtainText->text = ToolsMath::FloatText(changeMoney);
    if (currentText) currentText->text = "当前金额:" + ToolsMath::FloatText(curremtMony) + "元";
    if (obTtargetText) obTtargetText->text = "再领取" + MoneyText::TwoDecimals(CASH_OUT_THRESHOLD - balance) + "可提现";
    if (tipPanel) tipPanel->SetActive(true);
}

void GameManager::HongBaoCountTween() {
    if (GamePanel* hud = GamePanel::instance.Get()) {
        if (hud->addMoney) hud->addMoney->gameObject()->SetActive(true);
        if (hud->addHongBaoImg) hud->addHongBaoImg->SetActive(true);
    }
    // Each flight rolls from and to the amounts of its own message.
    StartCoroutine(AddMoneyToTop(oldMoney, curremtMony));
}

engine::Routine GameManager::AddMoneyToTop(float from, float to) {
    co_await Yielders::WaitForSeconds(FLIGHT_PAUSE);
    GamePanel* hud = GamePanel::instance.Get();
    if (!hud || !hud->addMoney) co_return;
    if (hud->addHongBaoImg) hud->addHongBaoImg->SetActive(false);
    engine::Transform* label = hud->addMoney->transform();
    const engine::Vec3 end = hud->addMoneyEndPos ? hud->addMoneyEndPos->position() : label->position();
    engine::Transform* start = hud->addMoneyStartPos;
    engine::Tweens::DOMove(label, end, FLIGHT_SECONDS).SetEase(engine::Ease::InOutStrong).OnComplete([label, start, from, to] {
        label->gameObject()->SetActive(false);
        if (start) label->SetPosition(start->position());
        if (TextValueChange* balance = TextValueChange::instance.Get()) balance->ChangeGold(from, to);
    });
}

void GameManager::HBCallback(const std::string&) {
    if (BrevantUtility::GetMessageToAnroid("isHbAvailable") != "true") return;
    StopCallBackHongbao();  // one compensation offer at a time
    _callBackHongbao = StartCoroutine(CallBackHongbao());
}

engine::Routine GameManager::CallBackHongbao() {
    co_await Yielders::WaitForSeconds(COMPENSATION_DELAY);
    GamePanel* hud = GamePanel::instance.Get();
    if (hud && hud->HBCallBackBall) hud->HBCallBackBall->gameObject()->SetActive(true);
    co_await Yielders::WaitForSeconds(COMPENSATION_SHOWN);
    hud = GamePanel::instance.Get();
    if (hud && hud->HBCallBackBall) hud->HBCallBackBall->gameObject()->SetActive(false);
}

void GameManager::StopCallBackHongbao() { StopCoroutine(_callBackHongbao); }

void GameManager::StartHB() {
    if (!BrevantUtility::isAd || !getHbPanel || getHbPanel->activeSelf()) return;
    if (const OfferQueue* queue = OfferQueue::Instance(); queue && queue->IsWaiting(OfferQueue::Kind::Offer)) return;
    OfferQueue::Add(OfferQueue::Kind::Offer, [this] {
        if (getHbPanel && BrevantUtility::GetMessageToAnroid("isHbAvailable") == "true") getHbPanel->SetActive(true);
    });
}

// The offer never snatches the ball from the player's hand, never covers a dialog and never
// interrupts a reached target: it waits until the pointer is up, the dropped ball lies still (or
// has merged away) and nothing else is open.
bool GameManager::IsCalm() const {
    if (engine::Input::GetMouseButton(0)) return false;
    if (otherPanel)
        for (engine::Transform* child : otherPanel->transform()->children())
            if (child->gameObject()->activeSelf()) return false;
    if (const ResultPanels* panels = ResultPanels::instance.Get(); panels && (panels->Busy() || panels->TargetSequenceRunning()))
        return false;
    if (const SettingPanel* settings = Settings(); settings && settings->IsShown()) return false;
    if (const WindowManager* windows = WindowManager::Instance(); windows && !windows->ShownWindows().empty()) return false;
    const ItemSpawner* spawner = ItemSpawner::Instance();
    const Ball* dropped = spawner && spawner->newBall ? spawner->newBall->GetComponent<Ball>() : nullptr;
    const bool held = dropped && dropped->collisionHandler && dropped->collisionHandler->myBody &&
                      dropped->collisionHandler->myBody->gravityScale() == 0;
    if (!dropped || held || !dropped->gameObject()->activeInHierarchy() || !dropped->Record() ||
        dropped->Record()->IsMatched())
        return true;
    // Let go, it starts from rest above the line: it has landed once it lies still below it.
    return dropped->transform()->localPosition().y <= ItemSpawner::DEFEAT_HEIGHT && dropped->IsResting();
}

