#pragma once
// Bot: a player without hands, for attract mode, soak runs, crash tests and benchmarks. Called
// once before every frame, it plays through the same injected pointer and UI clicks a script
// uses: as soon as input is open it presses the held ball, drags it to its chosen column and
// lets go; whatever lies over the game (panels, dialogs, windows, the host's screens) is answered
// as BotAnswers says, and play resumes. It draws from its own generator, so the game's draws stay
// the game's, and the same seed with the same frames gives the same game.
//
// Its answers to offers and its own visits to the reward screens follow its BotModel.
//
// Policies:
// - Random: any column the drag can reach.
// - Greedy: straight above a resting ball of the held number that nothing covers from above,
//   the highest such one; when there is none, the column whose pile is lowest.
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "app/BotAnswers.h"
#include "engine/core/Math.h"

class Ball;

class Bot {
public:
    enum class Policy { Random, Greedy };

    Bot(Policy policy, uint64_t seed, const BotModel& model = {});

    // "random" or "greedy".
    static std::optional<Policy> ParsePolicy(std::string_view name);

    // One frame of play; call it before Engine::Frame.
    void Tick();

    // Balls let go so far, and panels answered.
    int drops() const { return _drops; }
    int panelsAnswered() const { return _answers.pressed(); }

private:
    enum class Phase { Waiting, Pressed, Dragging };

    void StartDrop(Ball* held);
    void Steer(Ball* held);
    float ChooseColumn(const Ball* held);
    float GreedyColumn(const Ball* held, float low, float high);
    // The next visit of each kind in game seconds, drawn as a steady rate; none at a rate of 0.
    void Visit(BotAnswers::Visit visit, double perMinute, double& due);

    Policy _policy;
    std::mt19937_64 _random;
    Phase _phase = Phase::Waiting;
    float _targetX = 0;
    float _pressX = 0;
    int _framesInPhase = 0;
    int _panelCooldown = 0;
    int _drops = 0;
    BotModel _model;
    double _wheelDue = -1, _cashOutDue = -1;
    BotAnswers _answers{_random, _model};
};
