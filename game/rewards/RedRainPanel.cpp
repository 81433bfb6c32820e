/*
 * Runs the rain as coroutines timed against a clock in Update. Rain shows the intro and
 * count-down, sets isStart and spawns envelopes until it sees isIns, which Update sets once the
 * clock passes RAIN_SECONDS. Both flags belong to the panel, so rains running together share one
 * clock and stop together. A rain of index 1 goes on to the payment and ends in Close.
 */
#include "game/rewards/RedRainPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/Yielders.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameManager.h"

namespace {
void SetTips() {
    if (GameManager* manager = GameManager::Instance()) manager->isTips = true;
}
}  // namespace

void RedRainPanel::Awake() {
    // The panel never sends "showVideo", so no VideoCallback from the host answers it: each one
    // would pay for a video nobody watched.
    RegisterMessage("VideoCallback", [this](const std::string& str) {
        engine::LogWarning(gameObject()->name(), ": VideoCallback \"", str, "\" for no video it asked for is ignored");
    });
}

void RedRainPanel::OnEnable() {
    if (!_firstRainStarted) {
        _firstRainStarted = true;
        StartHbRain(0);
    }
    BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
}

void RedRainPanel::Update() {
    if (!isStart) return;
    time += engine::Time::deltaTime();
    if (time > RAIN_SECONDS) {
        isStart = false;
        isIns = true;
        time = 0;
    }
}

void RedRainPanel::StartHbRain(int32_t i) {
    gameObject()->SetActive(true);
    // A finished rain leaves isIns true; without this the spawn loop of the next one would end
    // before its first envelope.
    isIns = false;
    StartCoroutine(Rain(i));
}

void RedRainPanel::VideoCallback(const std::string& str) {
    if (str != "suss") return;
    if (BrevantUtility::isAd) {
        SetTips();
        BrevantUtility::SendMessageToAnroid("getHB");
    }
    StartCoroutine(Close());
}

engine::Routine RedRainPanel::Rain(int32_t i) {
    // The intro, then the count-down 3, 2, 1 and "go".
    std::vector<std::pair<engine::GameObject*, float>> pictures{{startImgs, 2.f}};
    // With the intro this makes 2 + 3 * 1 + 0.8 = 5.8 seconds before the first envelope. A null
    // picture still takes its wait; an index past the end of numbers is dropped together with its
    // wait.
    for (size_t n : {2u, 1u, 0u, 3u})
        if (n < numbers.size()) pictures.emplace_back(numbers[n], n == 3 ? 0.8f : 1.f);
    for (auto [picture, seconds] : pictures) {
        if (picture) picture->SetActive(true);
        co_await Yielders::WaitForSeconds(seconds);
        if (picture) picture->SetActive(false);
    }

    isStart = true;
    // isIns is looked at once per half second, so the loop can end about that much after the
    // clock; ten seconds give some twenty envelopes.
    while (!isIns) {
        const engine::Vec3 at{static_cast<float>(engine::Random::Range(-470, 470)), 1200, 0};
        if (engine::GameObject* envelope = engine::Resources::Instantiate(obj, transform())) {
            envelope->transform()->SetLocalPosition(at);
            envelope->transform()->SetLocalEulerZ(static_cast<float>(engine::Random::Range(0, 360)));
        }
        co_await Yielders::WaitForSeconds(0.5f);
    }
    co_await Yielders::WaitForSeconds(1.f);

    if (i != 1) co_return;
    if (engine::Prefs::GetInt("ClickCount") == 1) {
        VideoCallback("suss");  // the day's first rain is paid without a video
        // VideoCallback has already started Close; going on would start a second one and raise
        // closed twice.
        co_return;
    }
    if (BrevantUtility::isAd) {
        SetTips();
        if (BrevantUtility::GetMessageToAnroid("isHbAvailable") == "true")
            BrevantUtility::SendMessageToAnroid("startHBVideo", "false");
    }
    StartCoroutine(Close());
}

engine::Routine RedRainPanel::Close() {
    co_await Yielders::WaitForSeconds(1.5f);
    closed.Invoke();
    gameObject()->SetActive(false);
}
