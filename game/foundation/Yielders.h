#pragma once
// Yielders: shared wait objects, one per length (lengths closer than 0.01 s share one).
#include <cstddef>
#include <unordered_map>

#include "engine/routine/Routine.h"

struct FloatComparer {
    bool operator()(float a, float b) const;  // equal when they differ by less than 0.01
    size_t operator()(float key) const;       // the float's own hash
};

class Yielders {
public:
    static const engine::WaitForSeconds* WaitForSeconds(float seconds);
    static const engine::WaitForEndOfFrame& EndOfFrame() { return _endOfFrame; }
    static const engine::WaitForFixedUpdate& FixedUpdate() { return _fixedUpdate; }

private:
    static std::unordered_map<float, engine::WaitForSeconds, FloatComparer, FloatComparer>& TimeIntervals();
    static inline engine::WaitForEndOfFrame _endOfFrame;
    static inline engine::WaitForFixedUpdate _fixedUpdate;
};
