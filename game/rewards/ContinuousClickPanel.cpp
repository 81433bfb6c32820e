/*
 * Draws a heat's outcome in advance and then plays it back tap by tap, logging the results.
 * DrawHeat fills the position list and sets the progress per catch; RandomForm consumes that list
 * from its end and adds to a total that DrawHeat does not reset.
 */
#include "game/rewards/ContinuousClickPanel.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/play/MoneyText.h"

void ContinuousClickPanel::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) DrawHeat();
}

void ContinuousClickPanel::DrawHeat() {
    if (index >= HEATS) {
        engine::LogInfo("tap race: all ", HEATS, " heats are drawn; Q draws no more");
        return;
    }
    ++index;
    // The upper bound is exclusive, giving 35 to 40 taps.
    clictNumber = engine::Random::Range(35, 41);
    const float base = chance[static_cast<size_t>(index - 1)];
    targetCount = ConversionFloat(engine::Random::Range(base - 3, base + 3));
    // With 35 taps, 21 are caught; a target of 42 then gives 2 per catch.
    sussCount = static_cast<int32_t>(static_cast<float>(clictNumber) * 0.6f);
    progress = ConversionFloat(targetCount / static_cast<float>(sussCount));
    engine::LogInfo("总点击次数为：", clictNumber, "成功的次数为：", sussCount, "目标总进度：", targetCount,
                    "每次成功增加的进度：", progress);
    list.assign(static_cast<size_t>(clictNumber), 0);
    for (int32_t i = 0; i < sussCount; ++i) {
        const int32_t p = GetRandom(clictNumber, list);
        // Storing the position as its own value lets GetRandom find taken positions by searching
        // the values.
        list[static_cast<size_t>(p)] = p;
    }
    std::ostringstream entries;
    for (int32_t entry : list) entries << entry << ' ';
    engine::LogInfo(entries.str());
}

void ContinuousClickPanel::RandomForm() {
    if (clictNumber <= 0) return;
    // Decrementing first turns the count into an index: 35 taps play positions 34 down to 0.
    --clictNumber;
    if (list[static_cast<size_t>(clictNumber)] == 0) {
        engine::LogInfo("手速太慢没有抢到");
        return;
    }
    currentCount += engine::Random::Range(progress - 0.2f, progress + 0.2f);
    engine::LogInfo(MoneyText::TwoDecimals(currentCount));
}

float ContinuousClickPanel::ConversionFloat(float value) {
    return std::strtof(MoneyText::TwoDecimals(value).c_str(), nullptr);
}

int32_t ContinuousClickPanel::GetRandom(int32_t id, const std::vector<int32_t>& index) {
    const auto taken = [&index](int32_t p) { return std::find(index.begin(), index.end(), p) != index.end(); };
    bool anyFree = false;
    // This scan guarantees that the random retry below ends, since at least one free position
    // exists.
    for (int32_t p = 1; p < id && !anyFree; ++p) anyFree = !taken(p);
    if (!anyFree) return 0;  // nothing left to catch: position 0 is never caught
    for (;;) {
        const int32_t p = engine::Random::Range(1, id);
        if (!taken(p)) return p;
    }
}
