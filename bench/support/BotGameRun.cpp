/*
 * Brings one headless game up in a fixed order and takes it down again. The constructor body sets
 * up the host, the backend, the engine and the scene only after FreshDataFolder has run as the
 * first member's initializer, so the settings, seed and progress store are already in place. Those
 * are reached through static calls and not through the object, so two runs must not overlap.
 */
#include "support/BotGameRun.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/HostSetup.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NativeHost.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/AppSettings.h"
#include "game/scenes/GameContent.h"

namespace {
// The bundled settings with the run's host, the seed and (when asked) the fixed clock, and an
// empty data folder with the progress store open in it.
std::filesystem::path FreshDataFolder(const std::string& name, const std::string& host, bool fixClock, uint64_t seed) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    // A folder left by an earlier run of the same name in this process would carry its progress
    // into this one.
    std::filesystem::remove_all(data);
    std::ifstream in(engine::Assets::Path("settings.json"));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    AppSettings::Current().Load(text.str(), error);
    AppSettings::Current().hostMode = host;
    if (fixClock) engine::LocalClock::Fix({2024, 3, 5, 9, 7, 30});
    engine::Random::InitState(seed);
    engine::Prefs::Open(data.string());
    return data;
}
}  // namespace

BotGameRun::BotGameRun(const std::string& name, const std::string& host, uint64_t seed, bool fixClock)
    : _data(FreshDataFolder(name, host, fixClock, seed)), _fixedClock(fixClock) {
    std::string error;
    SetUpHost(host, _data.string(), seed, _hostTick, error);
    _backend.emplace();
    engine::Engine::Init();
    RegisterGameContent();
    engine::SceneManager::LoadSceneNow(engine::SceneManager::BuildIndexOf("Game"));
}

BotGameRun::~BotGameRun() {
    // The engine stops while the hosts and the store are still there, and the folder goes only
    // once the store in it is closed. _backend, a member, is destroyed after this body and so
    // outlives the engine.
    engine::Engine::Shutdown();
    engine::NativeHost::UnregisterAll();
    engine::Prefs::Close();
    if (_fixedClock) engine::LocalClock::UseSystem();
    std::filesystem::remove_all(_data);
}
