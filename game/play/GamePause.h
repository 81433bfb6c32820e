#pragma once
// GamePause: the game scene's clock. Game time (physics, spawning, the over-line, timed offers
// and bubbles, routines and tweens on scaled time) stands still while the pause window is shown,
// while the application has lost its focus (a screen of the host in front of the game, the
// window inactive or minimised, the page hidden) and while the defeat panel is open. The music
// and sounds pause with it (the defeat panel's music plays on) and drop input is held. Lifting the last reason resumes everything
// exactly where it stopped. Windows' fades, button presses and the host's screens run on
// unscaled time, so they go on meanwhile.
//
// The settings' pauseOnFocusLoss off (attract mode) leaves play running when only the window
// lost its focus; a host screen still pauses it.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/foundation/SingletonBehaviourGeneric.h"

class GamePause : public SingletonBehaviourGeneric<GamePause> {
public:
    enum class Reason : uint8_t { PauseWindow = 1, FocusLost = 2, Defeat = 4 };

    // Adds or lifts one reason.
    void Hold(Reason reason, bool held);
    bool IsHeld(Reason reason) const { return (_reasons & static_cast<uint8_t>(reason)) != 0; }
    bool IsPaused() const { return _reasons != 0; }
    // Whether the live scene's game stands still (false without one).
    static bool Paused();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply();

    uint8_t _reasons = 0;
    engine::EventToken _focusToken = 0;
};
