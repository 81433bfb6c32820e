/*
 * Hands out wait objects from a function-local map, building one when no stored length matches and
 * returning the address of the stored entry.
 */
#include "game/foundation/Yielders.h"

#include <cmath>
#include <functional>

bool FloatComparer::operator()(float a, float b) const { return std::fabs(a - b) < 0.01f; }
size_t FloatComparer::operator()(float key) const { return std::hash<float>{}(key); }

std::unordered_map<float, engine::WaitForSeconds, FloatComparer, FloatComparer>& Yielders::TimeIntervals() {
    static std::unordered_map<float, engine::WaitForSeconds, FloatComparer, FloatComparer> intervals(100);
    return intervals;
}

const engine::WaitForSeconds* Yielders::WaitForSeconds(float seconds) {
    auto& intervals = TimeIntervals();
    auto it = intervals.find(seconds);
    if (it == intervals.end()) it = intervals.emplace(seconds, engine::WaitForSeconds{seconds}).first;
    // This address stays valid while the map grows, because rehashing an unordered_map moves no
    // elements.
    return &it->second;
}
