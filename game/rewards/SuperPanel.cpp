/*
 * Advances a chain of three tasks and, once it is complete, asks the host for one red envelope per
 * counted day. Start restores the chain and then requests the date; drop and video events and the
 * login found by OnToday all go through AddTaskValue, which moves taskIndex forward, redraws and
 * stores. isTask stays set once the chain is finished, while isReceive is renewed by a later day.
 * ReceiveClick reads the chain itself rather than isTask, so the completion marks and the flag
 * have to agree.
 */
#include "game/rewards/SuperPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/BrevantUtility.h"
#include "game/host/TimeTools.h"
#include "game/play/GameManager.h"
#include "game/rewards/PanelBackKey.h"
#include "game/rewards/UserItem.h"

using engine::Prefs;

namespace {

constexpr const char* kTrue = "True";
constexpr int kLoginTask = 1;
constexpr int kLastTask = static_cast<int>(TotalTask::TASKS) - 1;

void Tip(const std::string& text) {
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip(text);
}

void Event(const char* name) { BrevantUtility::SendMessageToAnroid("customerEvent", name); }

void Pulse(engine::Button* button, bool on) {
    if (!button) return;
    if (auto* pulse = button->gameObject()->GetComponent<engine::Animator>()) pulse->SetEnabled(on);
}

}  // namespace

// An object named Panel stores under PanelTaskIndex and so on, so renaming the object in the scene
// leaves its stored progress behind.
std::string SuperPanel::Key(const char* suffix) const { return gameObject()->name() + suffix; }

void SuperPanel::Awake() {
    instance = this;
    _events.Subscribe(PlayEvents::ballDropped, [this] {
        if (instance.Get() == this) AddTaskValue(0);
    });
    _events.Subscribe(PlayEvents::videoCredited, [this] {
        if (instance.Get() == this) AddTaskValue(2);
    });
    _events.Subscribe(PlayEvents::backKey, [this](bool& closed) {
        // closed is shared by the listeners of one key press: this panel stays open if another
        // listener has already used the press.
        if (!closed && instance.Get() == this) closed = CloseOpenPanel(this);
    });
}

void SuperPanel::OnDestroy() { _events.Drop(); }

void SuperPanel::Start() {
    isTask = Prefs::GetString(Key("isTask")) == kTrue;
    if (receiveBtn) receiveBtn->onClick.Subscribe([this] { ReceiveClick(); });

    taskIndex = Prefs::GetInt(Key("TaskIndex"));
    if (taskIndex < 0 || taskIndex > kLastTask) {
        engine::LogWarning("SuperPanel: stored task index ", taskIndex, " is not a task, starting from task 0");
        taskIndex = 0;
    }
    const std::string stored = Prefs::GetString(Key("TotalTask"));
    if (!stored.empty()) {
        if (std::optional<TotalTask> chain = TotalTask::FromJson(stored))
            TakeProgress(*chain);
        else
            engine::LogWarning("SuperPanel: the stored task chain is unreadable, keeping the scene's: ", stored);
    }
    if (taskItems.totalTask.size() != TotalTask::TASKS)
        engine::LogError("SuperPanel: the task chain has ", taskItems.totalTask.size(), " tasks instead of ",
                         TotalTask::TASKS);
    // Comes last because OnToday may add a login step to the chain and index restored above.
    StartCoroutine(TimeTools::LoadServerTime([this](engine::DateTime date) { OnToday(date); }));
}

// The steps' names and targets are the scene's, so a chain stored by an older build shows the
// steps as they are now; what the player has done (progress, completion) is the stored one.
void SuperPanel::TakeProgress(const TotalTask& stored) {
    // FromJson returns three tasks, so the lengths differ when the scene's chain has another
    // number; then the stored one is taken whole, names and targets included.
    if (taskItems.totalTask.size() != stored.totalTask.size()) {
        taskItems = stored;
        return;
    }
    for (size_t i = 0; i < stored.totalTask.size(); ++i) {
        taskItems.totalTask[i].isComplete = stored.totalTask[i].isComplete;
        taskItems.totalTask[i].needCount = stored.totalTask[i].needCount;
    }
}

void SuperPanel::OnToday(const engine::DateTime& date) {
    today = date.day;
    // A day counts only forward: a clock set back, or a device a day behind the service, counts
    // no login and renews nothing.
    if (TimeTools::IsLaterDay(date, Key(DATE_SUFFIX), Prefs::GetInt(Key("SuperTime")))) {
        Prefs::SetInt(Key("SuperTime"), today);
        isRefresh = true;
        // Counts when the login task is the current one; a login during task 0 or 2 adds no step.
        AddTaskValue(kLoginTask);
        if (isTask) {
            isReceive = false;
            Pulse(receiveBtn, true);
            Prefs::SetString(Key("IsReceive"), "");
            BadgeReady();
        }
    } else if (Prefs::GetString(Key("IsReceive")) == kTrue) {
        isReceive = true;
        BadgeIdle();
    }
    ShowTask();
}

void SuperPanel::AddTaskValue(int t) {
    // Steps for a task that is not current are dropped, not saved up: videos watched during task 0
    // do not count towards task 2.
    if (isTask || t != taskIndex || taskItems.totalTask.size() != TotalTask::TASKS) return;
    TaskItem& task = taskItems.totalTask[static_cast<size_t>(t)];
    task.needCount += 1;
    if (task.needCount >= task.targetCount) {
        if (t == 0) Event("superhb_t1");
        if (t == 1) Event("superhb_t2");
        task.isComplete = true;
        // With a target of 50, step 50 completes task 0 and moves the index to 1. After the last
        // task it would become 3, so it is put back to 2, which Start accepts as a stored index,
        // and isTask takes over as the end mark.
        taskIndex += 1;
        if (taskIndex > kLastTask) {
            Event("superhb_t3");
            taskIndex = kLastTask;
            isTask = true;
            Prefs::SetString(Key("isTask"), kTrue);
            taskItems.totalTask.back().isComplete = true;
            BadgeReady();
        }
    }
    ShowTask();
    StoreChain();
}

void SuperPanel::StoreChain() {
    Prefs::SetString(Key("TotalTask"), taskItems.ToJson());
    Prefs::SetInt(Key("TaskIndex"), taskIndex);
}

// The starting values, full bar and received line, stand once today's envelope was taken. A task
// with 4 of 50 steps shows a fill of 4 / 50 = 0.08; the max keeps a target of 0 from dividing by
// zero.
void SuperPanel::ShowTask() {
    std::string line = RECEIVED_LINE;
    float fill = 1;
    if (isTask) {
        if (!isReceive) line = "请立即领奖";
    } else if (!isReceive && static_cast<size_t>(taskIndex) < taskItems.totalTask.size()) {
        const TaskItem& task = taskItems.totalTask[static_cast<size_t>(taskIndex)];
        line = "任务" + std::to_string(taskIndex + 1) + ":" + task.taskName + "  (<color=#07c060>" +
               std::to_string(task.needCount) + "</color>/" + std::to_string(task.targetCount) + ")";
        fill = static_cast<float>(task.needCount) / static_cast<float>(std::max(1, task.targetCount));
    }
    if (taskText) taskText->text = line;
    if (taskImg) taskImg->SetFillAmount(fill);
}

void SuperPanel::BadgeReady() {
    if (tip) tip->sprite = sp[1];
    Pulse(receiveBtn, true);
}

void SuperPanel::BadgeIdle() {
    if (tip) tip->sprite = sp[0];
    Pulse(receiveBtn, false);
    if (!receiveBtn) return;
    // The pulse may have been stopped mid-beat, so the scale is put back after the animator is
    // off.
    receiveBtn->transform()->SetLocalScale({1, 1, 1});
    receiveBtn->interactable = false;
}

void SuperPanel::ReceiveClick() {
    if (isReceive) return Tip("今日已经领奖，请明日再来");
    const auto& chain = taskItems.totalTask;
    const auto open = std::find_if(chain.begin(), chain.end(), [](const TaskItem& task) { return !task.isComplete; });
    if (open != chain.end()) {
        const bool last = open == chain.end() - 1;
        return Tip(std::string(last ? "请先" : "请") + open->taskName + "<color=#F5FF00>(" +
                   std::to_string(open->needCount) + "/" + std::to_string(open->targetCount) + ")</color>");
    }
    if (GameManager* manager = GameManager::Instance()) manager->isTips = true;
    BrevantUtility::SendMessageToAnroid("getHB");
    Event("superhb_suc");
    // Kept in memory and in Prefs: the first turns away another tap now, the second lets OnToday
    // restore the state after a restart on the same day.
    isReceive = true;
    if (taskText) taskText->text = "今日已领，明日登陆再次领奖";
    Prefs::SetString(Key("IsReceive"), kTrue);
    BadgeIdle();
    SetActive(false);
}

void SuperPanel::SetActive(bool open) {
    if (open) {
        RefreshRecords();
        Event("super");
    }
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = !open;
    const float scale = open ? 1.f : 0.f;
    transform()->SetLocalScale({scale, scale, scale});
}

// There is no separate open flag: the scale set in SetActive is the state, so changing it
// elsewhere changes this answer.
bool SuperPanel::isOpen() const { return transform()->localScale().x > 0; }

void SuperPanel::RefreshRecords() {
    const engine::DateTime now = engine::LocalClock::Now();
    const int minute = now.hour * 60 + now.minute;
    const int storedMinute = Prefs::GetInt("UserTime"), storedDay = Prefs::GetInt("UserDay");
    const bool newDay = storedDay != 0 && storedDay != now.day;
    // Refreshed at 10:00 (minute 600), an opening at 10:29 gives 29 and is not due, one at 10:30
    // gives 30 and is. A stored 0 means no time yet: such an opening is not due but still starts
    // the clock below.
    const bool due = storedMinute != 0 && minute - storedMinute >= REFRESH_MINUTES;
    if (newDay || due) {
        for (UserItem* row : userItems)
            if (row) row->ChangeContent();
    }
    if (newDay || due || storedMinute == 0) {
        Prefs::SetInt("UserTime", minute);
        Prefs::SetInt("UserDay", now.day);
    }
}
