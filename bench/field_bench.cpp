// F: the play field under the bot, as `pellix --headless --bot --host none --seed N` plays it:
// the game scene, no host, the shipped settings, frames of 1/60 s, the bot drawing from the seed.
// For each seed: how long each game lasted (from its start to its defeat panel; the last game of
// a run is cut off by the end of the run) and what the merges did to the balls around them
// (MergeWatch: the worst wall clearance and the worst neighbour moves, over the balls' radii).
// Then the median first game over the seeds (and of all finished games) and the worst merge
// figures over all runs.
//
//   field_bench [--policy greedy|random] [--seeds FIRST-LAST] [--seconds S] [--assets DIR]
// (--assets: the authored assets from another folder, to try a tuning of them side by side.)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/play/GamePanel.h"
#include "support/BotGameRun.h"
#include "support/MergeWatch.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct Run {
    std::vector<double> games;  // lengths of the games that ended in a defeat
    double lastGame = 0;        // the game the run's end cut off
    MergeWatch::Figures merges;
};

Run Play(Bot::Policy policy, uint64_t seed, double seconds) {
    BotGameRun game("pellix-field-bench", "none", seed, false);

    Bot bot(policy, seed);
    MergeWatch watch;
    Run run;
    double gameStart = 0;
    bool defeated = false;
    const engine::Scene* scene = nullptr;
    const int frames = static_cast<int>(seconds / kFrame);
    for (int n = 0; n < frames; ++n) {
        bot.Tick();
        engine::Engine::Frame(kFrame);
        const double now = engine::Time::unscaledTimeAsDouble();
        if (engine::SceneManager::GetActiveScene() != scene) {  // a restart loads the scene again
            scene = engine::SceneManager::GetActiveScene();
            watch.Flush();
        }
        watch.Observe(now);
        const GamePanel* hud = GamePanel::instance.Get();
        const bool defeat = hud && hud->defeatPanel && hud->defeatPanel->activeInHierarchy();
        if (defeat && !defeated) {
            run.games.push_back(now - gameStart);
            gameStart = now;
        }
        defeated = defeat;
    }
    watch.Flush();
    run.lastGame = frames * kFrame - gameStart;
    run.merges = watch.figures();

    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    Bot::Policy policy = Bot::Policy::Greedy;
    int first = 1, last = 10;
    double seconds = 1200;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--policy" && Bot::ParsePolicy(value)) policy = *Bot::ParsePolicy(value);
        else if (arg == "--seeds") std::sscanf(value.c_str(), "%d-%d", &first, &last);
        else if (arg == "--seconds") seconds = std::atof(value.c_str());
        else if (arg == "--assets") engine::Assets::SetRoots(value, "");
    }
    std::vector<double> firstGames, allGames;
    MergeWatch::Figures worst;
    worst.worstClearance = worst.worstPressed = INFINITY;
    std::printf("seed  games (s, defeat to defeat; + the run's unfinished last)   merges  clearance  pressed  move  push\n");
    for (int seed = first; seed <= last; ++seed) {
        const Run run = Play(policy, static_cast<uint64_t>(seed), seconds);
        std::string games;
        for (double g : run.games) games += std::to_string(static_cast<int>(g)) + " ";
        games += "+" + std::to_string(static_cast<int>(run.lastGame));
        const MergeWatch::Figures& m = run.merges;
        std::printf("%4d  %-58s %6d  %9.3f  %7.3f  %4.2f  %4.2f\n", seed, games.c_str(), m.merges, m.worstClearance,
                    m.worstPressed, m.worstMove, m.worstPush);
        // A run with no defeat counts its whole length: the game lasted at least that long.
        firstGames.push_back(run.games.empty() ? run.lastGame : run.games.front());
        allGames.insert(allGames.end(), run.games.begin(), run.games.end());
        worst.merges += m.merges;
        worst.measured += m.measured;
        worst.intoBox += m.intoBox;
        worst.pressed += m.pressed;
        worst.worstPressed = std::min(worst.worstPressed, m.worstPressed);
        worst.movedFar += m.movedFar;
        worst.worstClearance = std::min(worst.worstClearance, m.worstClearance);
        worst.worstMove = std::max(worst.worstMove, m.worstMove);
        worst.worstPush = std::max(worst.worstPush, m.worstPush);
    }
    std::printf("median first game: %.0f s (%.1f min); median of all %zu finished games: %.0f s (%.1f min)\n",
                Median(firstGames), Median(firstGames) / 60, allGames.size(), Median(allGames), Median(allGames) / 60);
    std::printf("merges: %d (%d with neighbour figures); worst wall clearance %.3f radii (%d merges below %.1f), "
                "of balls near the pair %.3f (%d merges); worst neighbour move %.2f radii, push %.2f (%d merges above %.1f)\n",
                worst.merges, worst.measured, worst.worstClearance, worst.intoBox, MergeWatch::WALL_CLEARANCE,
                worst.worstPressed, worst.pressed, worst.worstMove, worst.worstPush, worst.movedFar,
                MergeWatch::NEIGHBOUR_MOVE);
    std::printf("RESULT field median_first_game_s=%.0f worst_clearance=%.3f worst_push=%.2f\n", Median(firstGames),
                worst.worstClearance, worst.worstPush);
    return 0;
}
