/*
 * Starts the Game scene from a given saved field, with a fixed clock, a seeded random source, a
 * local config file and stored values the caller can add to. All of it is put in place before the
 * scene is loaded. Destruction resets the shared state that would otherwise carry over into the
 * next game in the process.
 */
#include "bench/support/SavedFieldGame.h"

#include <fstream>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NativeHost.h"
#include "engine/platform/Prefs.h"
#include "game/host/BrevantUtility.h"
#include "game/play/InputListener.h"
#include "game/play/ItemRoot.h"
#include "game/play/WebGetJson.h"
#include "game/scenes/GameContent.h"

namespace {
constexpr const char* kQuietConfig = R"({"config":0,"adicon":30,"redpackball":0,"levelInterval":20})";
}  // namespace

SavedFieldGame::SavedFieldGame(const std::string& name, uint64_t seed, const ItemRoot& field,
                               const std::function<void()>& prefs) {
    engine::Engine::Init();
    engine::Random::InitState(seed);
    _dir = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
    // Joined to "remote" as text, because operator/ with a path that starts with a slash would
    // replace the folder.
    const std::filesystem::path config = _dir / ("remote" + std::string(WebGetJson::CONFIG_PATH));
    std::filesystem::create_directories(config.parent_path());
    // The temporary stream closes at the end of the statement, so the file is written out before
    // the scene loads.
    std::ofstream(config, std::ios::binary) << kQuietConfig;
    engine::LocalClock::Fix({2024, 3, 5, 9, 7, 30});
    AppSettings& settings = AppSettings::Current();
    // Copied before the edits below, for the destructor to put back.
    _savedSettings = settings;
    settings.hostMode = "none";
    settings.remoteConfigBaseUrl = "file://" + (_dir / "remote").string();
    BrevantUtility::isAd = false;
    engine::Prefs::DeleteAll();  // in memory: no store is opened
    if (prefs) prefs();
    // Written after prefs has run, so the given field wins over an ItemRoot set there.
    engine::Prefs::SetString("ItemRoot", field.ToJson());
    RegisterGameContent();
    engine::SceneManager::LoadSceneNow(engine::SceneManager::BuildIndexOf("Game"));
}

SavedFieldGame::~SavedFieldGame() {
    engine::Engine::Shutdown();
    InputListener::OnPress.Clear();
    InputListener::OnDrag.Clear();
    InputListener::OnRelease.Clear();
    engine::NativeHost::UnregisterAll();
    engine::Prefs::DeleteAll();
    engine::LocalClock::UseSystem();
    AppSettings::Current() = _savedSettings;
    std::filesystem::remove_all(_dir);
}
