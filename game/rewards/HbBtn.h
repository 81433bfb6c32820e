#pragma once
// HbBtn: the red-envelope rain's entry button on the game screen. Ready, it reads "免费领取" and
// a press starts a rain; when the rain is over it cools down for 600 seconds, counting "m:ss"
// on its label. The day's rains ("ClickCount"), the day of the month they belong to ("Day") and
// the cool-down left ("GameTime", whole seconds, written every frame while it counts) are
// stored, so a restart on the same day resumes the count-down; another day of the month makes
// the button ready at once. The cool-down counts only while the game runs.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class RedRainPanel;

class HbBtn : public engine::MonoBehaviour {
public:
    static constexpr const char* READY_TEXT = "免费领取";
    static constexpr int32_t COOL_DOWN = 600;

    static inline engine::Ref<HbBtn> instance;

    RedRainPanel* redRainPanel = nullptr;
    float GameTime = 0;  // cool-down left, seconds
    float timer = 0;     // towards the next whole second
    engine::Text* GameCountTimeText = nullptr;
    bool isStartTime = false;  // the cool-down counts
    int32_t clickCount = 0;    // rains started today
    int32_t day = 0;
    int32_t playerDay = 0;
    bool isStart = false;  // ready

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void StartTime(int32_t time);
    // "suss" starts a paying rain. The host's VideoCallback never gets here: the button asks for no
    // video, so every such answer is refused.
    void VideoCallback(const std::string& str);

    // The label while `gameTime` seconds are left: minutes, then two-digit seconds ("10:00").
    static std::string CountdownText(float gameTime);

private:
    void OnRainClick();
    void Ready();
    bool _dayRead = false;
    engine::EventToken _rainClosed = 0;  // RedRainPanel::closed
};
