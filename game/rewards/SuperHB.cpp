/*
 * Counts merges, login days and videos and turns them into three chained task flags. Play events
 * raise the counts, Update reads the day once, and JudgeTask recomputes the flags on a tap, on a
 * balance message and after the day is read. TaskText and TaskCallBack work from the flags as
 * JudgeTask last left them, so it has to run before them.
 */
#include "game/rewards/SuperHB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/host/BrevantUtility.h"
#include "game/host/TimeTools.h"
#include "game/play/GameManager.h"

using engine::Prefs;

namespace {
constexpr const char* kSent = "true";
}

void SuperHB::Awake() {
    instance = this;
    RegisterMessage("TaskCallBack", [this](const std::string& text) { TaskCallBack(text); });
    _events.Subscribe(PlayEvents::mergeScored, [this] {
        // A later button takes over instance in Awake; the check keeps an earlier one that is
        // still subscribed from counting the same merge.
        if (instance.Get() == this) BallCountAdd();
    });
    _events.Subscribe(PlayEvents::balanceCredited, [this](bool watched) {
        if (instance.Get() == this) BalanceCredited(watched);
    });
}

void SuperHB::OnDestroy() { _events.Drop(); }

void SuperHB::Start() {
    _spin = engine::Tweens::DORotate(transform(), 360, SPIN_SECONDS).SetEase(engine::Ease::Linear).SetLoops(-1);
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("setTaskCompleteListener", gameObject()->name());
    if (superHB) superHB->onClick.Subscribe([this] { SuperHbClick(); });
    days = Prefs::GetInt(LOGIN_DAY_KEY);
    adClikCount = Prefs::GetInt("AdCount");
}

void SuperHB::Update() {
    if (timehavevalue) return;
    timeCount += engine::Time::deltaTime();
    if (timeCount <= DAY_DELAY) return;
    const engine::DateTime now = engine::LocalClock::Now();
    today = now.day;
    date = now;
    // Set before JudgeTask, which counts no login day while this is false.
    timehavevalue = true;
    JudgeTask();
}

void SuperHB::JudgeTask() {
    hasSendA = hasSendB = hasSendC = true;
    taskAIsCom = taskBIsCom = taskCIsCom = false;
    // The early returns chain the tasks: B needs 80 merges as well as 3 days, and C needs both
    // plus 11 videos.
    if (matchCount < MERGES) return;
    taskAIsCom = true;
    // Before the day is read (a balance message in the first seconds) no day is counted: day 0
    // would count as a new one and then as none stored.
    if (timehavevalue) CountLoginDay();
    if (days < LOGIN_DAYS) return;
    taskBIsCom = true;
    taskCIsCom = adClikCount >= VIDEOS;
}

void SuperHB::CountLoginDay() {
    const int lastDay = Prefs::GetInt("TimeDay");
    if (lastDay == 0) {
        days = 1;
        Prefs::SetInt(LOGIN_DAY_KEY, days);
        Prefs::SetInt(LOGIN_DATE_KEY, TimeTools::DateNumber(date));
    } else if (TimeTools::IsLaterDay(date, LOGIN_DATE_KEY, lastDay)) {
        days += 1;
        Prefs::SetInt(LOGIN_DAY_KEY, days);
        // The third counted day keeps the video count; from the fourth on, a newly counted day
        // starts it again from 0.
        if (days > LOGIN_DAYS) {
            adClikCount = 0;
            Prefs::SetInt("AdCount", 0);
        }
    }
    engine::LogInfo("今天", today);
    Prefs::SetInt("TimeDay", today);
}

// The first number tells how many tasks follow, each given as title, progress and target: with B
// done and 4 videos the text is 1,观看11次广告(4/11),4,11. The flags are tested from C back to A
// because a later one implies the earlier ones.
std::string SuperHB::TaskText() const {
    const std::string videos = std::to_string(adClikCount);
    if (taskCIsCom) return "0";
    if (taskBIsCom) return "1,观看11次广告(" + videos + "/11)," + videos + ",11";
    if (taskAIsCom) {
        const std::string login = std::to_string(days);
        return "2,连续登陆3天(" + login + "/3)," + login + ",3,观看11次广告(0/11)," + videos + ",11";
    }
    const std::string merges = std::to_string(matchCount);
    return "2,合成80次球(" + merges + "/80)," + merges + ",80,连续登陆3天(1/3),1,3";
}

void SuperHB::SuperHbClick() {
    if (!BrevantUtility::isAd) return;
    BrevantUtility::SendMessageToAnroid("customerEvent", "superhb");
    JudgeTask();
    // The host's task screen lies over the game until it reports back through TaskCallBack.
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = false;
    BrevantUtility::SendMessageToAnroid("startBigHB", TaskText());
}

void SuperHB::TaskCallBack(const std::string& text) {
    if (text != "onTaskCompleted") {
        if (GameManager* manager = GameManager::Instance()) manager->canPressed = true;
        return;
    }
    const struct {
        bool complete;
        bool& sent;
        const char* key;
    } tasks[] = {{taskAIsCom, hasSendA, "HasSendA"}, {taskBIsCom, hasSendB, "HasSendB"}, {taskCIsCom, hasSendC, "HasSendC"}};
    // sent is a reference to the button's own flag, so writing through the const entry still sets
    // hasSendA, hasSendB or hasSendC.
    for (const auto& task : tasks) {
        if (!task.complete) continue;
        task.sent = true;
        Prefs::SetString(task.key, kSent);
    }
}

void SuperHB::BallCountAdd() {
    matchCount += 1;
    Prefs::SetInt("MatchCount", matchCount);
}

void SuperHB::BalanceCredited(bool watched) {
    // Judging first brings in a newly counted day, which may clear the videos before this one is
    // added: 7 becomes 0, then 1. The 11th video completes task C at the next judging, as the
    // count rises after this one.
    JudgeTask();
    if (taskBIsCom && watched && hasSendB) {
        adClikCount += 1;
        Prefs::SetInt("AdCount", adClikCount);
    }
}
