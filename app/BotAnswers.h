#pragma once
// BotAnswers: what the bot does about whatever lies over the game, one frame at a time, pressing
// through the same finger's tap as a script (so it only presses what a player could reach):
// - the host's own screens: it sits through a rewarded video or closes it at once (as its model
//   draws), closes a card advert, and stays when the host asks whether to quit;
// - the game's panels and dialogs: the result panels with the button that plays on (restart after
//   a defeat, continue after a victory or a level-up, cancel a restart), the credited panel's
//   close, the red-envelope offer taken or closed by a draw once its close button is there;
// - what only a player's own tap opens (the shell's windows, the settings panel, the reward games,
//   the host's task screen) is looked at for a while first, then resumed or closed;
// - the floating bubble and compensation red envelopes: each one shown is taken or left by a draw;
// - a visit the bot itself made (Visit): the wheel is spun once and the cash-out panel's 提现
//   pressed once, before the screen is looked at and closed like any other.
// A screen with nothing a finger can press yet (a pop-in, a close button still hidden) is waited
// on; one that stays so for long gets the back key.
#include <cstdint>
#include <random>
#include <string>

#include "app/BotModel.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

class BotAnswers {
public:
    enum class Outcome {
        Clear,    // nothing in the way: play on
        Waiting,  // something is open and nothing on it can be pressed yet
        Pressed,  // a widget was tapped (or the back key pressed)
    };

    BotAnswers(std::mt19937_64& random, const BotModel& model) : _random(random), _model(model) {}

    // `idle`: the bot holds no ball, so it may reach for a floating envelope too.
    Outcome Answer(bool idle);
    // The bot's own visit to a reward screen: taps its HUD button; false when it cannot be reached.
    enum class Visit { Wheel, CashOut };
    bool Start(Visit visit);
    int pressed() const { return _pressed; }

private:
    // Frames a screen the player opened is looked at before it is closed.
    static constexpr int kLookFrames = 120;
    // Frames something may stay open with nothing to press before the back key goes.
    static constexpr int kStuckFrames = 600;

    Outcome Host();
    Outcome Windows();
    Outcome Panels();
    Outcome Envelopes();
    bool Tap(engine::Selectable* widget);
    bool Chance(double p);
    bool Looked() const { return _waitingFrames >= kLookFrames; }

    std::mt19937_64& _random;
    BotModel _model;
    int _pressed = 0;
    bool _visiting = false;  // a screen the bot opened itself: its one action is still to come
    bool _videoSeen = false, _videoWatched = true;
    int _waitingFrames = 0;
    struct Choice {
        bool seen = false, take = false;
    };
    Choice _offer, _bubble, _compensation;
};
