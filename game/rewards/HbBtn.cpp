/*
 * Alternates between a ready state and a timed wait. OnEnable restores the stored state once; a
 * press handled by OnRainClick starts the rain and counts it, the rain panel's closed event calls
 * StartTime, and Update counts down until it calls Ready. isStart lets a press through, while
 * isStartTime lets Update count. The press switches the game manager's canPressed off and
 * StartTime switches it on again, so it stays off until the closed event.
 */
#include "game/rewards/HbBtn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameManager.h"
#include "game/rewards/RedRainPanel.h"

using engine::Prefs;

void HbBtn::Awake() {
    instance = this;
    // The button never sends "showVideo", so no VideoCallback from the host answers it: each one
    // would start a paying rain for a video nobody watched.
    RegisterMessage("VideoCallback", [this](const std::string& str) {
        engine::LogWarning(gameObject()->name(), ": VideoCallback \"", str, "\" for no video it asked for is ignored");
    });
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe([this] { OnRainClick(); });
    // A later button's Awake takes over instance, so an older one that is still subscribed ignores
    // the event.
    _rainClosed = RedRainPanel::closed.Subscribe([this] {
        if (instance.Get() == this) StartTime(COOL_DOWN);
    });
}

// The handler holds a bare this, so it must not outlive the button.
void HbBtn::OnDestroy() { RedRainPanel::closed.Unsubscribe(_rainClosed); }

void HbBtn::OnEnable() {
    if (_dayRead) return;
    _dayRead = true;
    day = engine::LocalClock::Now().day;
    // 0 is no day of the month, so it marks a first run with nothing stored.
    if (Prefs::GetInt("Day") == 0) {
        Prefs::SetInt("Day", day);
        Ready();
        return;
    }
    playerDay = Prefs::GetInt("Day");
    const int32_t stored = Prefs::GetInt("GameTime");
    if (day != playerDay) {
        clickCount = 0;
        Prefs::SetInt("GameTime", 0);
        Prefs::SetInt("Day", day);
        Prefs::SetInt("ClickCount", 0);
        Ready();
        return;
    }
    clickCount = Prefs::GetInt("ClickCount");
    if (stored < 1) Ready();
    else StartTime(std::min(stored, COOL_DOWN));
}

void HbBtn::Update() {
    if (!isStartTime) return;
    // The label gets the value from before the step: 600 shows as "10:00" after the first second,
    // then 599 as "9:59".
    const float seconds = GameTime;
    timer += engine::Time::deltaTime();
    Prefs::SetInt("GameTime", static_cast<int>(GameTime));
    if (timer >= 1) {
        timer = 0;
        if (GameCountTimeText) GameCountTimeText->text = CountdownText(seconds);
        GameTime -= 1;
    }
    // GameTime reaches -1 only after a full step at 0, so 0 is already stored by then and a
    // restart finds the button ready.
    if (GameTime < 0) {
        isStartTime = false;
        Ready();
    }
}

void HbBtn::StartTime(int32_t time) {
    isStart = false;
    GameTime = static_cast<float>(time);
    isStartTime = true;
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = true;
}

void HbBtn::VideoCallback(const std::string& str) {
    if (str == "suss" && redRainPanel) redRainPanel->StartHbRain(1);
}

// Both parts are cut to whole numbers: 65 gives 1 minute and remainder 5, so "1:05".
std::string HbBtn::CountdownText(float gameTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(gameTime / 60), static_cast<int>(std::fmod(gameTime, 60.f)));
    return text;
}

void HbBtn::OnRainClick() {
    GameManager* manager = GameManager::Instance();
    if (!isStart) {
        if (manager) manager->ShowTip("冷却未结束！");
        return;
    }
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("customerEvent", "hongbaoyu");
    if (manager) manager->canPressed = false;
    if (redRainPanel) redRainPanel->StartHbRain(1);
    ++clickCount;
    Prefs::SetInt("ClickCount", clickCount);
}

void HbBtn::Ready() {
    if (GameCountTimeText) GameCountTimeText->text = READY_TEXT;
    isStart = true;
}
