#pragma once
// PrizeBanner: the two-line winner ticker. Every five seconds one line scrolls up out of its
// frame while the other scrolls in from below; the line that left comes back below with a new
// announcement. The announcements are invented on the spot (a random four-digit id, a cash-out
// of 100 yuan or, one time in a hundred, a phone); the frame says so ("模拟播报").
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Text;
}

class PrizeBanner : public engine::MonoBehaviour {
public:
    static constexpr float LINE_HEIGHT = 70;

    engine::Text* contentText = nullptr;
    engine::Text* contentText_2 = nullptr;
    float target_1 = LINE_HEIGHT;  // where each line moves next: LINE_HEIGHT (out above) or 0 (in view)
    float target_2 = 0;

    // Enabling starts over from the first placement with two new announcements.
    void OnEnable() override;
    void OnDisable() override;

    static std::string RandomID();

private:
    engine::Routine Scroll();
    void Move(engine::Text* line, float* target);
};
