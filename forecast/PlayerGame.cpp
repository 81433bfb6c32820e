/*
 * Plays one session from start to end and gathers its figures. Document, settings, clock, random
 * seed and host are put in place first, then the engine starts and the game is stepped frame by
 * frame with the bot at the controls. The figures come from three places: GameWatch reads the
 * game's own objects after each frame, CountingHost counts what passes through it, and the desktop
 * host's wallet rows give the money. The last two are read after the engine has shut down.
 */
#include "forecast/PlayerGame.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/Bot.h"
#include "app/GameFrame.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NativeHost.h"
#include "engine/render/SpriteRenderer.h"
#include "forecast/CountingHost.h"
#include "forecast/TextFiles.h"
#include "game/foundation/AppSettings.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemSpawner.h"
#include "game/play/WebGetJson.h"
#include "game/scenes/GameContent.h"

namespace forecast {
namespace {

constexpr double kFps = 60;

// Counts that only the game knows, looked at after every frame. A defeat restarts the scene, and
// with it the game manager's merge counter: a counter that went down has started over.
class GameWatch {
public:
    // Works on changes between one call and the next, so it has to run once per frame on the same
    // object. The defeat panel and the held ball are counted when they appear: a panel that stays
    // up for 100 frames is one defeat.
    void Look(PlayerFigures& f) {
        const GameManager* manager = GameManager::Instance();
        if (manager) Add(f.merges, _merges, manager->adCount);
        if (const GameDate* date = GameDate::instance.Get()) Add(f.levels, _level, date->level);
        const GamePanel* hud = GamePanel::instance.Get();
        const bool defeat = hud && hud->defeatPanel && hud->defeatPanel->activeSelf();
        if (defeat && !_defeatShown) ++f.defeats;
        _defeatShown = defeat;
        // A red-envelope ball is counted once while it hangs at the drop point.
        const ItemSpawner* spawner = ItemSpawner::Instance();
        const Ball* held = spawner && spawner->newBall ? spawner->newBall->GetComponent<Ball>() : nullptr;
        // The ball counts as hanging while its body has no gravity; once gravity is on, the next
        // red-envelope ball can be counted.
        const engine::Rigidbody2D* body = held && held->collisionHandler ? held->collisionHandler->myBody : nullptr;
        const bool hanging = body && body->gravityScale() == 0 && held->hBBall && held->hBBall->gameObject()->activeSelf();
        if (hanging && !_redHeld) ++f.redEnvelopeBalls;
        _redHeld = hanging;
    }

private:
    // Adds the growth since the last look. From 5 to 8 adds 3; from 5 down to 2 adds 2, all of it
    // gathered since the restart.
    static void Add(int& total, int& last, int now) {
        if (last < 0) last = now;  // what the store held before play began is not this session's
        total += now >= last ? now - last : now;
        last = now;
    }
    // The two start differently on purpose: merges count from 0, while -1 makes the first level
    // seen the baseline, so a session that opens at level 4 starts with 0 levels gained.
    int _merges = 0, _level = -1;
    bool _defeatShown = false, _redHeld = false;
};

}  // namespace

// `error` must be empty on entry, because any text in it after the play is taken as a failed
// session.
std::optional<PlayerFigures> PlayPlayer(const PlayerJob& job, std::string& error) {
    const std::filesystem::path folder = job.folder;
    // Joining a path with an absolute one would drop the folder, so the first character of
    // CONFIG_PATH is cut off. The base URL set below names the same "remote" folder, and the two
    // must stay in step.
    if (!WriteWhole(folder / "remote" / std::string(WebGetJson::CONFIG_PATH).substr(1), job.documentText)) {
        error = "cannot write the document into " + folder.string();
        return std::nullopt;
    }
    AppSettings& settings = AppSettings::Current();
    if (!settings.Load(ReadWhole(engine::Assets::Path("settings.json")), error)) return std::nullopt;
    // These two are set after Load, so that the job's values stand over what the settings file
    // holds.
    settings.hostMode = "sim";
    settings.remoteConfigBaseUrl = "file://" + (folder / "remote").string();
    engine::DateTime start;
    if (!engine::LocalClock::ParseIso(job.start, start)) {
        error = "the start \"" + job.start + "\" is no time like 2024-03-05T09:00:00";
        return std::nullopt;
    }
    engine::LocalClock::Fix(start);
    // The same job seed also goes to the host's options and to the bot.
    engine::Random::InitState(job.seed);
    // The progress store and the host's wallet and analytics stay in memory: a session starts from
    // nothing and its figures are read before the process ends, so the disk would only cost time
    // (the game plays the same either way).

    nativehost::DesktopHost::Options options;
    options.videoSeconds = job.host.videoSeconds;
    options.videoFillRate = job.host.videoFillRate;
    options.dailyRedEnvelopeCap = job.host.dailyRedEnvelopeCap;
    options.credit = job.host.credit;
    options.seed = job.seed;
    auto desktop = std::make_shared<nativehost::DesktopHost>(options);
    // The game talks to the counting host, which is given the desktop host. Both pointers are kept
    // here, so the counts and the wallet can still be read after UnregisterAll.
    auto host = std::make_shared<CountingHost>(desktop);
    engine::NativeHost::RegisterClass(nativehost::DesktopHost::kRequestClass, host);
    // Read after the clock is fixed and before play, as the zero point for the times of the wallet
    // rows.
    const int64_t startUnix = engine::LocalClock::UnixNow();

    PlayerFigures f;
    f.document = job.document;
    f.player = job.player;
    f.model = job.model.name;
    {
        engine::NullBackend backend;
        engine::Engine::Init();
        RegisterGameContent();
        engine::SceneManager::LoadSceneNow(engine::SceneManager::BuildIndexOf("Game"));
        // Declared before `frame`, since the tick callback holds a reference to the bot and must
        // not outlive it.
        Bot bot(job.model.policy, job.seed, job.model.answers);
        RunOptions run;
        run.botTick = [&bot] { bot.Tick(); };
        GameFrame frame(run);
        GameWatch watch;
        const double end = job.minutes * 60;
        // Many steps of 1/60 s can add up to a hair less than the end; without the small slack one
        // frame too many would be played.
        while (engine::Time::unscaledTimeAsDouble() < end - 1e-9) {
            if (!frame.Step(1.0 / kFps)) {
                // Leaves the loop instead of returning, so that Shutdown and UnregisterAll still
                // run before the error is looked at.
                error = "the game stopped after " + std::to_string(engine::Time::unscaledTimeAsDouble()) + " s of play";
                break;
            }
            watch.Look(f);
        }
        f.rewardedVideos = desktop->VideosWatched();
        // Called inside the block, while the backend, the bot and the frame still exist.
        engine::Engine::Shutdown();
    }
    engine::NativeHost::UnregisterAll();
    if (!error.empty()) return std::nullopt;
    f.nativeAds = host->nativeAds;
    f.cardAds = host->cardAds;
    f.cashOutAttempts = host->cashOutAttempts;
    f.cashOutRequests = host->cashOutRequests;
    if (host->firstCashOutAttemptSeconds) f.firstCashOutAttemptMinutes = *host->firstCashOutAttemptSeconds / 60;
    // A started minute gets an entry of its own: 2.5 minutes of play give 3.
    f.fenByMinute.assign(static_cast<size_t>(std::ceil(job.minutes)), 0);
    for (const nativehost::LedgerRow& row : desktop->wallet().Rows()) {
        if (row.amountFen <= 0) continue;  // a payout to the player is no credit
        ++f.redEnvelopes;
        f.fenCredited += row.amountFen;
        // Whole minutes since the start, so a credit at 125 s falls at index 2. The loop below
        // adds it to that entry and all later ones, which makes the series cumulative: in a
        // 5-minute session it raises entries 2, 3 and 4.
        const auto minute = static_cast<size_t>(std::max<int64_t>(0, row.at - startUnix) / 60);
        for (size_t m = minute; m < f.fenByMinute.size(); ++m) f.fenByMinute[m] += row.amountFen;
    }
    return f;
}

}  // namespace forecast
