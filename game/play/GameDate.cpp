/*
 * Loads the stored progress into fields when the object awakes, pulling out-of-range values back,
 * and rewrites the stored run for a restart. StartNewGame changes keys rather than these fields,
 * so the new values arrive through Awake after the reload.
 */
#include "game/play/GameDate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/play/GameManager.h"
#include "game/play/ItemSpawner.h"

using engine::Prefs;

namespace {
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// The level bar's fill, 0 to 1; anything else (NaN, infinities, out of range) reads as the
// nearest end, an unreadable one as empty.
float ReadFill(const char* key) {
    const float stored = Prefs::GetFloat(key);
    // NaN is tested first because clamp would pass it through; 1.5 becomes 1 and is logged.
    const float fill = std::isnan(stored) ? 0.f : std::clamp(stored, 0.f, 1.f);
    if (!(fill == stored)) engine::LogWarning("GameDate: stored ", key, " ", stored, " is not a bar fill; using ", fill);
    return fill;
}
}  // namespace

int32_t GameDate::SaturatingAdd(int32_t value, int32_t step) {
    // Widening before the addition keeps the sum exact: 2147483647 + 1 is clamped back to
    // 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + step, std::numeric_limits<int32_t>::min(), kTop));
}

int32_t GameDate::ReadInRange(const char* key, int32_t low, int32_t high) {
    const int32_t stored = Prefs::GetInt(key);
    const int32_t value = std::clamp(stored, low, high);
    if (value != stored) engine::LogWarning("GameDate: stored ", key, " ", stored, " is out of range; using ", value);
    return value;
}

void GameDate::Awake() {
    instance = this;
    score = ReadInRange("Score", 0, kTop);
    highestScore = ReadInRange("HighestScore", 0, kTop);
    // Any value but "false", a missing key included, counts as a first run. The defaults must be
    // stored before the reads below pick them up.
    if (Prefs::GetString("FistGame") != "false") {
        Prefs::SetInt("ColorBallCount", 3);
        Prefs::SetInt("10tBallCount", 3);
        Prefs::SetString("FistGame", "false");
        Prefs::SetInt("Level", 1);
        Prefs::SetFloat("LevelProcess", 0);
    }
    colorBallCount = ReadInRange("ColorBallCount", 0, kTop);
    t10BallCount = ReadInRange("10tBallCount", 0, kTop);
    level = ReadInRange("Level", 1, kTop);
    levelProcess = ReadFill("LevelProcess");
}

void GameDate::StartNewGame() {
    // Step 0 puts the target at kind index 0 + 7 = 7 in GameManager.
    Prefs::SetInt("LockBall", 0);
    Prefs::SetInt("NewBall", 8);
    Prefs::SetInt(ItemSpawner::NEXT_BALL_KEY, 0);  // the new game draws its own
    Prefs::SetString("ItemRoot", "");
    engine::SceneManager::LoadScene("Game");  // happens at the end of this frame
    // Still in time for the reloaded scene, since the load waits for the frame's end.
    Prefs::SetInt("Score", 0);
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = true;
}
