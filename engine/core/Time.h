/*
 * Holds the clock as static values that Engine, as a friend, updates and other code reads through
 * accessors. The _inFixedStep flag switches deltaTime and time between frame and fixed values,
 * while the unscaled readings ignore it.
 */
#pragma once
// Time: the frame's clock, written only by the frame loop. Inside FixedUpdate and the physics
// callbacks deltaTime reads the fixed step, as the game expects.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return _inFixedStep ? fixedDeltaTime() : static_cast<float>(_deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(_unscaledDeltaTime); }
    static float fixedDeltaTime() { return static_cast<float>(_fixedDeltaTime); }
    static float time() { return static_cast<float>(_inFixedStep ? _fixedTime : _time); }
    // Prefer this for long runs: past 131072 seconds, about 36 hours, neighbouring floats are 1/64
    // s apart, nearly a whole 0.02 step.
    static double timeAsDouble() { return _inFixedStep ? _fixedTime : _time; }
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    static double unscaledTimeAsDouble() { return _unscaledTime; }
    static float fixedTime() { return static_cast<float>(_fixedTime); }
    // Returns the stored unscaled time and reads no system clock, so it does not advance between
    // Engine's updates.
    static float realtimeSinceStartup() { return static_cast<float>(_unscaledTime); }
    static float timeScale() { return static_cast<float>(_timeScale); }
    // Negative scales become 0, so -1 stores 0.
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static float maximumDeltaTime() { return static_cast<float>(_maximumDeltaTime); }
    static int64_t frameCount() { return _frameCount; }
    static bool inFixedTimeStep() { return _inFixedStep; }

private:
    friend class Engine;
    static inline double _deltaTime = 0;
    static inline double _unscaledDeltaTime = 0;
    static inline double _fixedDeltaTime = 0.02;
    static inline double _maximumDeltaTime = 0.3333;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline double _fixedTime = 0;
    static inline double _timeScale = 1;
    static inline int64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

}  // namespace engine
