#pragma once
// SuperPanel: the super red-envelope panel. A chain of three tasks (balls dropped, login days, videos)
// is worked through in order; each step comes from elsewhere through AddTaskValue, and only the
// task in progress takes steps. Once the chain is done, the receive button asks the host for a
// red envelope, once a day: every new day (by the network time, else the device's day) renews it.
// The panel also carries the invented withdrawal records list, refreshed when it opens: on a new
// day, or 30 minutes after the last refresh.
//
// Stored under the object's name + "isTask" ("True" once the chain is done), "TaskIndex",
// "TotalTask" (the chain as JSON), "SuperTime" (the day of the last start), "SuperDate" (the
// latest date counted: days count only forward) and "IsReceive" ("True" when today's envelope
// was received); the records' refresh under "UserTime" (minutes
// since midnight) and "UserDay".
//
// The panel is never deactivated: it is shown at scale 1 and hidden at scale 0, and the drop
// input is off while it is shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/LocalClock.h"
#include "game/play/PlayEvents.h"
#include "game/rewards/TotalTask.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine
class UserItem;

class SuperPanel : public engine::MonoBehaviour {
public:
    static inline engine::Ref<SuperPanel> instance;

    static constexpr int REFRESH_MINUTES = 30;
    static constexpr const char* RECEIVED_LINE = "今日已经领奖，请明日再来。";
    static constexpr const char* DATE_SUFFIX = "SuperDate";  // the latest day counted, yyyymmdd

    std::vector<UserItem*> userItems;  // the withdrawal records list
    TotalTask taskItems;               // the chain; the scene's unless one is stored
    int taskIndex = 0;
    engine::Text* taskText = nullptr;
    engine::Image* taskImg = nullptr;  // the progress bar
    engine::Button* receiveBtn = nullptr;
    engine::Image* tip = nullptr;           // the receive button's badge
    std::shared_ptr<engine::Sprite> sp[2];  // the badge: idle, ready
    bool isReceive = false;
    bool isTask = false;
    int today = 0;
    bool isRefresh = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetActive(bool open);
    bool isOpen() const;
    // One step of task t (0 balls dropped, 1 login days, 2 videos), taken only while it is in progress.
    void AddTaskValue(int t);
    void ReceiveClick();

private:
    std::string Key(const char* suffix) const;
    void TakeProgress(const TotalTask& stored);
    void OnToday(const engine::DateTime& date);
    void ShowTask();
    void BadgeReady();
    void BadgeIdle();
    void RefreshRecords();
    void StoreChain();

    PlayEventTokens _events;
};
