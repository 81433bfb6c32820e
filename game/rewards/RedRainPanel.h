#pragma once
// RedRainPanel: the red-envelope rain. After a two-second intro and a count-down of 3, 2, 1 and
// "go", envelopes fall across the screen for ten seconds, one every half second, and the player
// may tap them (only for show). A rain started by the entry button (index 1) then asks the host
// for one red envelope: the day's first rain has it credited at once ("getHB"), a later one goes
// through the host's red-envelope video ("startHBVideo"); 1.5 s later the entry button starts
// its cool-down and the panel hides. A rain of any other index pays nothing and closes nothing.
//
// The panel starts hidden; its first enabling adds an unpaid rain of its own (index 0) beside the
// button's, in step with it, so the first rain of a run shows two streams.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class RedRainPanel : public engine::MonoBehaviour {
public:
    static constexpr float RAIN_SECONDS = 10;
    // The rain's panel closed, 1.5 s after its last envelope: the rain button's cool-down starts.
    static inline engine::Event<> closed;

    std::string obj;                          // template path of one falling envelope (a RedItem)
    std::vector<engine::GameObject*> numbers;  // count-down: [2], [1], [0] a second each, then [3]
    engine::GameObject* startImgs = nullptr;   // the intro
    bool isStart = false;                      // the ten-second clock runs
    float time = 0;
    bool isIns = false;                        // spawning must stop

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void StartHbRain(int32_t i);
    // "suss": the red envelope is asked for at once; then the rain closes. Only the rain itself
    // calls it: a VideoCallback from the host answers no video of this panel and is refused.
    void VideoCallback(const std::string& str);

private:
    engine::Routine Rain(int32_t i);
    engine::Routine Close();
    bool _firstRainStarted = false;
};
