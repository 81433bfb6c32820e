#pragma once
// SuperHB: the spinning super red-envelope button on the HUD. It follows three tasks of its own,
// A: 80 merges in this scene, B: 3 days played (a day counts once task A is done on it),
// C: 11 videos watched once task B is done, and when tapped hands their progress as text to the
// native host ("startBigHB"), whose own screen shows the tasks and pays. The day is read from the
// device 3 s after the button is made.
//
// Stored: the login-day count under "LoginDay" (apart from the red-envelope rain's "Day"), the
// day of the last evaluation under "TimeDay", the latest date counted under "LoginDate" (a day
// counts only when its date is later: a clock set back counts nothing), the video count under "AdCount", the merge count
// under "MatchCount" (never read back: every scene starts counting merges from 0) and the host's
// confirmations under "HasSendA" … "HasSendC".
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/LocalClock.h"
#include "engine/tween/Tween.h"
#include "game/play/PlayEvents.h"

namespace engine {
class Button;
}

class SuperHB : public engine::MonoBehaviour {
public:
    static inline engine::Ref<SuperHB> instance;

    static constexpr int MERGES = 80;
    static constexpr int LOGIN_DAYS = 3;
    static constexpr int VIDEOS = 11;
    static constexpr float DAY_DELAY = 3;
    static constexpr float SPIN_SECONDS = 2.5f;
    static constexpr const char* LOGIN_DAY_KEY = "LoginDay";
    static constexpr const char* LOGIN_DATE_KEY = "LoginDate";

    engine::Button* superHB = nullptr;
    int today = 0;
    engine::DateTime date;  // today's date, read with `today`
    bool taskAIsCom = false, taskBIsCom = false, taskCIsCom = false;
    bool hasSendA = false, hasSendB = false, hasSendC = false;
    int days = 0;
    int adClikCount = 0;
    int matchCount = 0;
    float timeCount = 0;
    bool timehavevalue = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SuperHbClick();
    // Evaluates the three tasks; counts a new login day once task A is done.
    void JudgeTask();
    // The host: "onTaskCompleted" when its screen paid, any other text when it was closed.
    void TaskCallBack(const std::string& text);
    // One scoring merge.
    void BallCountAdd();
    // The host's balance message; `watched`: it credits a video the game asked for.
    void BalanceCredited(bool watched);
    // The text "startBigHB" gets for the tasks as they stand.
    std::string TaskText() const;

private:
    void CountLoginDay();

    engine::Tween _spin;
    PlayEventTokens _events;
};
