/*
 * Carries a spin from the button press to the prize. StartPrizeClick either calls VideoCallback
 * directly for a free spin or asks the host for a video whose answer leads there; VideoCallback
 * counts and stores the spin, draws the grade and builds the walk. Update then plays that walk
 * step by step, and EndSpin pays the grade drawn at the start, so the highlight only shows a
 * result already fixed. isClick is the lock between them: cleared when a spin is accepted, set
 * again when its walk has ended.
 */
#include "game/rewards/PrizePanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/rewards/General.h"
#include "game/rewards/MoneyFly.h"
#include "game/rewards/Prize_HbProgress.h"
#include "game/rewards/Prize_PhoneProgress.h"
#include "game/rewards/SuperPanel.h"

using engine::Prefs;

namespace {
void SetCanPressed(bool on) {
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = on;
}

// A booster prize: one more in the progress record and its key, and the HUD shows the count.
void AddBooster(int32_t GameDate::*count, const char* key) {
    // The live record is the source when there is one and the stored key only the fallback; the
    // new count goes to both so that they agree.
    GameDate* progress = GameDate::instance.Get();
    const int32_t now = GameDate::SaturatingAdd(progress ? progress->*count : Prefs::GetInt(key), 1);
    if (progress) progress->*count = now;
    Prefs::SetInt(key, now);
    if (GamePanel* hud = GamePanel::instance.Get()) hud->UpdateProperty();
}
}  // namespace

// Host answers pass through _videoAnswer first, which StartPrizeClick prepares with Asked. Free
// spins call VideoCallback directly and skip this check.
void PrizePanel::Awake() {
    RegisterMessage("VideoCallback", [this](const std::string& str) {
        if (_videoAnswer.Take(gameObject()->name(), str)) VideoCallback(str);
    });
}

// The allowance is read on the first opening only; later openings keep the count in memory, so a
// day change while the game runs does not refill it.
void PrizePanel::OnEnable() {
    if (_allowanceRead) return;
    _allowanceRead = true;
    prize_Day = engine::LocalClock::Now().day;
    playerDay = Prefs::GetInt(Key("Day"));
    if (playerDay == 0) {
        Prefs::SetInt(Key("Day"), prize_Day);
        clickCount = 0;
        if (titleText) titleText->text = TitleFor(clickCount);
    } else if (playerDay != prize_Day) {
        clickCount = 0;
        Prefs::SetInt(Key("Day"), prize_Day);
        Prefs::SetInt(Key("ClickCount"), clickCount);
    } else {
        const int32_t stored = Prefs::GetInt(Key("ClickCount"));
        // A stored 25 becomes 10 and leaves no spins; a stored -3 becomes 0.
        clickCount = std::clamp(stored, 0, DAILY_SPINS);
        if (clickCount != stored)
            engine::LogWarning(Key("ClickCount"), " = ", stored, " is not a day's spin count; using ", clickCount);
        if (clickCount >= FREE_SPINS && btn) btn->sprite = btnSp[1];
        // From 9 used spins on, the button no longer pulses. VideoCallback tests the same point,
        // written as clickCount > DAILY_SPINS - 2.
        if (clickCount >= DAILY_SPINS - 1) QuietSpinButton();
        if (titleText) titleText->text = TitleFor(clickCount);
    }
    BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
}

// Nothing is counted here: a video that is unavailable or never answered costs no spin. Without
// adverts the button does nothing once the free spins are used.
void PrizePanel::StartPrizeClick() {
    if (!isClick || clickCount >= DAILY_SPINS) return;
    if (clickCount < FREE_SPINS) {
        VideoCallback("");
        return;
    }
    if (!BrevantUtility::isAd) return;
    if (BrevantUtility::GetMessageToAnroid("isCarpPlayable") == "suss") {
        // Noted before the message goes out, so even an answer arriving during the call is
        // expected.
        _videoAnswer.Asked();
        BrevantUtility::SendMessageToAnroid("showVideo", gameObject()->name());
        return;
    }
    BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip("广告加载失败，请重试！");
}

// The conditions of StartPrizeClick are tested again because isClick stays true while a video is
// pending, and a spin may have started or the count run out before the answer comes.
void PrizePanel::VideoCallback(const std::string& str) {
    if (!isClick || clickCount >= DAILY_SPINS) {
        engine::LogWarning(gameObject()->name(), ": a spin asked for ", isClick ? "after the day's last" : "while one plays",
                           " is refused");
        return;
    }
    // A free spin arrives with an empty string and skips the task step and the video messages.
    if (str == "suss") {
        if (SuperPanel* tasks = SuperPanel::instance.Get()) tasks->AddTaskValue(2);
        BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
        BrevantUtility::SendMessageToAnroid("completeVideo");
    }
    BrevantUtility::SendMessageToAnroid("customerEvent", "choujiang");

    ++clickCount;
    isClick = false;
    if (clickCount > DAILY_SPINS - 2) QuietSpinButton();
    Prefs::SetInt(Key("ClickCount"), clickCount);
    if (titleText) titleText->text = TitleFor(clickCount);

    const float money = prize_HbProgress ? prize_HbProgress->money : 0.f;
    const float phone = prize_PhoneProgress ? prize_PhoneProgress->phone : 0.f;
    random = GetPrize(ChooseTable(money, phone));
    targetIndex = numbers[static_cast<size_t>(random)];
    // Light darkens only the neighbour behind the lit slot, and a new walk begins at slot 0, so
    // the slot left lit by the last spin must be darkened here.
    SetSlotPicture(index, 0);
    m_pieceList = BuildWalk(static_cast<int>(rewardList.size()), targetIndex, startLoopTime, startDur, durationVal, loopTimes);
    m_isStart = true;
}

// Open and close the wheel through this method: calling it on the game object alone would leave
// canPressed unchanged.
void PrizePanel::SetActive(bool isOpen) {
    if (isOpen) BrevantUtility::SendMessageToAnroid("customerEvent", "iPhone");
    gameObject()->SetActive(isOpen);
    SetCanPressed(!isOpen);
}

// At most one step is played per frame, and the time restarts from 0 after it, so waits shorter
// than a frame stretch to one frame each. The spin ends on the update after the last step.
void PrizePanel::Update() {
    if (!m_isStart) return;
    m_time += engine::Time::deltaTime();
    if (m_playIdx >= static_cast<int32_t>(m_pieceList.size())) {
        EndSpin();
        return;
    }
    const StepData& step = m_pieceList[static_cast<size_t>(m_playIdx)];
    if (m_time < step.waitTime) return;
    m_time = 0;
    ++m_playIdx;
    Light(step.index);
}

// Cash is tested first. Cash 92 with phone 70 gets hb_90, which still offers phone grades; def,
// with boosters only, needs cash at 90 or more and phone at 95 or more.
const PrizePanel::Table& PrizePanel::ChooseTable(float money, float phone) const {
    if (money < 90) {
        if (phone < 60) return area;
        return phone < 95 ? phone_65 : phone_95;
    }
    return phone < 95 ? hb_90 : def;
}

// Lays the weights end to end and finds the stretch that holds a random point. In area the edges
// run 0.01, 0.06, 0.11, 0.18, so 0.15 falls to grade 3. The range is scaled by the sum, so weights
// need not add up to 1. An empty or all-zero table gives 0.
int32_t PrizePanel::GetPrize(std::span<const float> prob) {
    double sum = 0;
    for (float p : prob) sum += p;
    const int n = static_cast<int>(static_cast<float>(sum) * 10000);
    if (n <= 0) return 0;
    const float x = static_cast<float>(engine::Random::Range(0, n)) / 10000;
    float low = 0;
    for (size_t i = 0; i < prob.size(); ++i) {
        const float high = low + prob[i];
        if (low <= x && x < high) return static_cast<int32_t>(i);
        low = high;
    }
    return 0;
}

// With 8 slots, target 4 and the default timing, laps 1 to 3 give 24 steps of 0.01 s. Laps 4 to 6
// slow down over 24 more, and lap 7 adds slots 0 to 3 before stopping at 4: 52 steps, the last
// lighting slot 3. For target 0 the walk stops as lap 7 begins, resting on slot 7.
std::vector<StepData> PrizePanel::BuildWalk(int slotCount, int32_t targetIndex, int32_t startLoopTime, float startDur,
                                            float durationVal, int32_t loopTimes) {
    std::vector<StepData> steps;
    if (slotCount <= 0) return steps;
    // The second modulo brings negative targets into range: -1 of 8 slots becomes 7.
    const int32_t target = (targetIndex % slotCount + slotCount) % slotCount;
    int32_t laps = 0, slowLaps = 0;
    float slowWait = 0;
    bool previousSlow = false;
    for (int32_t slot = 0;; slot = (slot + 1) % slotCount) {
        if (slot == 0) {
            // Counts finished slow laps only: on entering the first slow lap the step before was
            // still fast.
            if (previousSlow) ++slowLaps;
            ++laps;
        }
        const bool slow = laps >= startLoopTime;
        if (slow) {
            // The stop: the target slot on the last slowing lap (or, with a lap count that
            // can never be met, the first slow step past it).
            if ((slot == target && slowLaps == loopTimes) || slowLaps > loopTimes) break;
            // The wait grows with each slow step, 0.005 s, 0.010 s and so on, reaching 0.14 s at
            // the 28th.
            slowWait += durationVal;
        }
        steps.push_back({slot, slow ? slowWait : startDur});
        previousSlow = slow;
    }
    return steps;
}

std::string PrizePanel::TitleFor(int32_t clickCount) {
    return "剩余免费次数： " + std::to_string(DAILY_SPINS - clickCount) + "/" + std::to_string(DAILY_SPINS);
}

void PrizePanel::Light(int32_t slot) {
    const int32_t count = static_cast<int32_t>(rewardList.size());
    SetSlotPicture(slot == 0 ? count - 1 : slot - 1, 0);
    SetSlotPicture(slot, 1);
    index = slot;
}

// Slots out of range, null or without an Image are skipped, so callers need not check, even with
// an empty list. The picture number is not checked and must be 0 or 1.
void PrizePanel::SetSlotPicture(int32_t slot, int which) {
    if (slot < 0 || slot >= static_cast<int32_t>(rewardList.size()) || !rewardList[static_cast<size_t>(slot)]) return;
    if (auto* image = rewardList[static_cast<size_t>(slot)]->GetComponent<engine::Image>())
        image->sprite = btnSprit[static_cast<size_t>(which)];
}

// m_playIdx must return to 0 or the next walk would count as finished at once. clickCount already
// includes this spin, so the video picture appears after the second one.
void PrizePanel::EndSpin() {
    m_playIdx = 0;
    m_isStart = false;
    isClick = true;
    if (btn) btn->sprite = btnSp[clickCount < FREE_SPINS ? 0 : 1];
    Pay(random);
}

void PrizePanel::Pay(int32_t grade) {
    const bool cash = grade == 0 || grade == 2 || grade == 4;
    const bool phone = grade == 1 || grade == 3 || grade == 5;
    if (cash && prize_HbProgress) prize_HbProgress->AddValues(grade);
    if (phone && prize_PhoneProgress) prize_PhoneProgress->AddValues(grade);
    if (grade == 6) {
        if (general[0]) general[0]->HongBaoCountTween();
        AddBooster(&GameDate::t10BallCount, "10tBallCount");
    }
    if (grade == 7) {
        if (general[1]) general[1]->HongBaoCountTween();
        AddBooster(&GameDate::colorBallCount, "ColorBallCount");
    }
    // The bar's burst: coins or fragments fly from the winning slot onto the bar.
    engine::MonoBehaviour* bar = cash ? static_cast<engine::MonoBehaviour*>(prize_HbProgress)
                                      : phone ? static_cast<engine::MonoBehaviour*>(prize_PhoneProgress) : nullptr;
    // index is the slot the highlight rests on, the one showing the prize. Booster grades leave
    // bar null and so get no burst.
    const bool slotShown = index >= 0 && index < static_cast<int32_t>(rewardList.size()) && rewardList[static_cast<size_t>(index)];
    if (moneyFly && bar && slotShown)
        moneyFly->Fly(transform()->InverseTransformPoint(bar->transform()->position()), phone ? 1 : 0,
                      rewardList[static_cast<size_t>(index)]->transform()->position());
}

// Stopping the animator can leave the button at a size from mid-pulse, so the scale is reset, and
// only afterwards, when the animator no longer drives it.
void PrizePanel::QuietSpinButton() {
    if (!btn) return;
    if (auto* pulse = btn->GetComponent<engine::Animator>()) pulse->SetEnabled(false);
    btn->transform()->SetLocalScale({1, 1, 1});
}

// The object's name is part of the key, so renaming the object starts a fresh allowance.
std::string PrizePanel::Key(const char* suffix) const { return gameObject()->name() + suffix; }
