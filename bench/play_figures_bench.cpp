// Play figures: the bot plays long games without a host, greedy and random, over a range of
// seeds, and every frame is watched for what a player would call a false or unfair end:
// - each defeat: how many balls lay in the box, and how far the top of the pile's second-highest
//   ball was from the over-line (negative: below it), so a defeat with a near-empty box shows;
// - frames with two result panels open at once (defeat, restart, victory, level-up);
// - frames on which the score changed while the defeat panel was open;
// - on the simulated host (--host sim): frames on which game time moved, and defeats that came,
//   while the host's video or advert or the pause window was up; frames with two reward panels
//   open at once (the offer, the credited panel, the result panels, the red-envelope rain); and
//   reward panels (offer, credited, level-up) that opened under the host's video or advert.
// Usage: play_figures_bench [--seconds S] [--seeds FIRST-LAST] [--policy greedy|random|both]
//                           [--host none|sim]
// One line per game, then a total line; nothing is asserted.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/GamePause.h"
#include "game/play/ItemSpawner.h"
#include "support/BotGameRun.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct Defeat {
    int balls = 0;
    float secondTopToLine = 0;  // the second-highest ball's top minus the over-line's height
};

struct Figures {
    std::vector<Defeat> defeats;
    int overlapFrames = 0;         // two or more result panels open
    int scoreChangesInDefeat = 0;  // frames whose score differed from the one at the defeat
    int drops = 0;
    int bestScore = 0;
    int defeatsUnderCover = 0;     // the defeat came while a host screen or the pause window was up
    int rewardOverlapFrames = 0;   // two or more reward panels open
    int opensUnderHostScreen = 0;  // an offer, credited or level-up panel opened under the host's screen
    int videos = 0;                // host videos shown
    int clockUnderCover = 0;       // frames on which game time moved under a host screen or the pause window
};

Defeat LookAtTheBox() {
    Defeat d;
    const ItemSpawner* spawner = ItemSpawner::Instance();
    const GameFieldManager* field = GameFieldManager::Instance();
    if (!spawner || !spawner->parent || !field || !field->overLine) return d;
    const engine::GameObject* held = spawner->newBall.Get();
    std::vector<float> tops;
    for (engine::Transform* child : spawner->parent->children()) {
        const Ball* ball = child->gameObject()->GetComponent<Ball>();
        if (!ball || !ball->Record() || !child->gameObject()->activeInHierarchy()) continue;
        // The held ball hanging at the drop point is not in the box.
        if (child->gameObject() == held && child->localPosition().y > ItemSpawner::DEFEAT_HEIGHT) continue;
        tops.push_back(child->position().y + ball->Radius());
    }
    d.balls = static_cast<int>(tops.size());
    std::sort(tops.begin(), tops.end(), std::greater<>());
    const float line = field->overLine->transform()->position().y;
    d.secondTopToLine = tops.size() >= 2 ? tops[1] - line : NAN;
    return d;
}

bool Shown(const engine::GameObject* panel) { return panel && panel->activeInHierarchy(); }
bool Shown(const char* name) { return Shown(engine::GameObject::Find(name)); }

Figures Play(Bot::Policy policy, uint64_t seed, double seconds, const std::string& host) {
    BotGameRun game("pellix-play-figures-" + std::to_string(seed), host, seed, true);

    Figures f;
    Bot bot(policy, seed);
    bool defeatShown = false, videoShown = false;
    int scoreAtDefeat = 0;
    bool coveredBefore = false;
    double clockBefore = 0;
    int rewardsBefore = 0;
    const int frames = static_cast<int>(seconds / kFrame);
    for (int n = 0; n < frames; ++n) {
        game.TickHost();
        bot.Tick();
        engine::Engine::Frame(kFrame);
        const GamePanel* hud = GamePanel::instance.Get();
        const GameDate* date = GameDate::instance.Get();
        if (!hud || !date) continue;
        const int open = Shown(hud->defeatPanel) + Shown(hud->restartPanel) + Shown(hud->victorPanel) +
                         Shown(hud->levelUpPanel);
        if (open >= 2) ++f.overlapFrames;
        f.bestScore = std::max(f.bestScore, date->score);
        const bool defeat = Shown(hud->defeatPanel);
        // What covered the game during the frame that may have brought the defeat.
        const GamePause* pause = GamePause::Instance();
        const bool video = Shown("HostVideoOverlay");
        const bool covered = video || Shown("HostCardAdOverlay") ||
                             (pause && pause->IsHeld(GamePause::Reason::PauseWindow));
        f.videos += video && !videoShown;
        videoShown = video;
        const GameManager* manager = GameManager::Instance();
        const int rewards = manager ? Shown(manager->getHbPanel) + Shown(manager->tipPanel) : 0;
        const int rewardPanels = rewards + open + Shown("RedRainPanel");
        if (rewardPanels >= 2) ++f.rewardOverlapFrames;
        const double clock = engine::Time::timeAsDouble();
        if (covered && coveredBefore && clock != clockBefore) ++f.clockUnderCover;
        clockBefore = clock;
        const int opening = rewards + Shown(hud->levelUpPanel);
        if (opening > rewardsBefore && (covered || coveredBefore)) ++f.opensUnderHostScreen;
        rewardsBefore = opening;
        if (defeat && !defeatShown) {
            f.defeats.push_back(LookAtTheBox());
            f.defeatsUnderCover += covered || coveredBefore;
            scoreAtDefeat = date->score;
        } else if (defeat && date->score != scoreAtDefeat) {
            ++f.scoreChangesInDefeat;
            scoreAtDefeat = date->score;
        }
        defeatShown = defeat;
        coveredBefore = covered;
    }
    f.drops = bot.drops();

    return f;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 1200;
    int first = 1, last = 10;
    std::vector<Bot::Policy> policies = {Bot::Policy::Greedy, Bot::Policy::Random};
    std::string host = "none";
    for (int a = 1; a + 1 < argc; a += 2) {
        if (!std::strcmp(argv[a], "--seconds")) seconds = std::atof(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--seeds")) std::sscanf(argv[a + 1], "%d-%d", &first, &last);
        else if (!std::strcmp(argv[a], "--policy") && std::strcmp(argv[a + 1], "both"))
            policies = {*Bot::ParsePolicy(argv[a + 1])};
        else if (!std::strcmp(argv[a], "--host")) host = argv[a + 1];
    }
    int defeats = 0, overlap = 0, scoreChanges = 0, emptyish = 0, underCover = 0, rewardOverlap = 0, opensUnder = 0,
        videos = 0, clockUnder = 0;
    for (Bot::Policy policy : policies) {
        for (int seed = first; seed <= last; ++seed) {
            const Figures f = Play(policy, static_cast<uint64_t>(seed), seconds, host);
            std::printf("%-6s seed %2d: drops %4d, best score %5d, defeats %d [", policy == Bot::Policy::Greedy ? "greedy" : "random",
                        seed, f.drops, f.bestScore, static_cast<int>(f.defeats.size()));
            for (size_t i = 0; i < f.defeats.size(); ++i)
                std::printf("%s%d balls, 2nd top %+.2f", i ? "; " : "", f.defeats[i].balls, f.defeats[i].secondTopToLine);
            std::printf("], two panels open %d frames, score changed in defeat %d frames", f.overlapFrames,
                        f.scoreChangesInDefeat);
            if (host != "none")
                std::printf(", videos %d, game time moved under a host screen or the pause window %d frames, defeats "
                            "under them %d, two reward panels open %d frames, reward panels opened under a host screen %d",
                            f.videos, f.clockUnderCover, f.defeatsUnderCover, f.rewardOverlapFrames,
                            f.opensUnderHostScreen);
            std::printf("\n");
            underCover += f.defeatsUnderCover;
            rewardOverlap += f.rewardOverlapFrames;
            opensUnder += f.opensUnderHostScreen;
            videos += f.videos;
            clockUnder += f.clockUnderCover;
            defeats += static_cast<int>(f.defeats.size());
            for (const Defeat& d : f.defeats)
                if (!(d.secondTopToLine > -1.0f)) ++emptyish;
            overlap += f.overlapFrames;
            scoreChanges += f.scoreChangesInDefeat;
        }
    }
    std::printf("TOTAL defeats %d, of them with the second-highest ball more than 1 unit below the line %d; "
                "two panels open %d frames; score changed in defeat %d frames\n",
                defeats, emptyish, overlap, scoreChanges);
    if (host != "none")
        std::printf("TOTAL videos %d; game time moved under a host screen or the pause window %d frames; defeats "
                    "under them %d; two reward panels open %d frames; reward panels opened under a host screen %d\n",
                    videos, clockUnder, underCover, rewardOverlap, opensUnder);
    return 0;
}
