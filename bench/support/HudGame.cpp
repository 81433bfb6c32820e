/*
 * Brings up a headless Game scene in a fixed state and plays it in equal frames, with clock, seed,
 * store and host mode set before the scene loads.
 */
#include "bench/support/HudGame.h"

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/AppSettings.h"
#include "game/scenes/GameContent.h"

HudGame::HudGame(const std::string& name)
    : _data(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_data);
    engine::LocalClock::Fix({2024, 3, 5, 9, 7, 30});
    engine::Random::InitState(0);
    engine::Prefs::Open(_data.string());
    AppSettings::Current().hostMode = "none";
    engine::Engine::Init();
    RegisterGameContent();
    engine::SceneManager::LoadSceneNow(engine::SceneManager::BuildIndexOf("Game"));
    Run(1.1);
}

HudGame::~HudGame() {
    // The engine goes down while the store is still open, and the folder is removed only after the
    // store is closed.
    engine::Engine::Shutdown();
    engine::Prefs::Close();
    engine::LocalClock::UseSystem();
    std::filesystem::remove_all(_data);
}

void HudGame::Run(double seconds) {
    // A part of a frame is played as a whole one: 0.02 s runs two frames.
    for (double t = 0; t < seconds; t += FRAME) engine::Engine::Frame(FRAME);
}
