#pragma once
// BotModel: how a bot answers what the game offers, as chances from 0 to 1, and how often it
// visits the reward screens of its own accord. The defaults are the attract-mode bot's: every
// offer a coin toss, every video watched to its end, no visits. A chance of 0 or 1 takes no draw,
// so a model that leaves the defaults plays the same game as before for the same seed.
struct BotModel {
    double takeOffer = 0.5;         // the red-envelope offer panel: opened rather than closed
    double takeBubble = 0.5;        // the floating bubble red envelope: tapped
    double takeCompensation = 0.5;  // the compensation red envelope: tapped
    double watchVideo = 1;          // a rewarded video: watched to its end rather than closed at once
    double wheelPerMinute = 0;      // visits to the lucky wheel per minute of play (a spin each)
    double cashOutPerMinute = 0;    // visits to the cash-out panel per minute of play (a press of 提现 each)
};
