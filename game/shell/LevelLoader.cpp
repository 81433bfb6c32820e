/*
 * Runs a scene change as an exchange between a loading coroutine and the cover's end-of-slide
 * event. LoadLevel sets the busy flag and starts the coroutine, which begins the load with
 * activation held; OnLoadingAnimationDone releases it through the shared static handle. The
 * coroutine then sees the load finish, sends the cover out and clears the flag. Apart from that,
 * the engine's own scene event is passed on as onSceneLoaded.
 */
#include "game/shell/LevelLoader.h"

#include "engine/core/GameObject.h"
#include "game/foundation/DebugWrapper.h"
#include "game/foundation/RoutineTicker.h"
#include "game/shell/SceneTransitionManager.h"

using Constants::SceneIndexes;

void LevelLoader::Awake() {
    if (!InitializeInstance()) return;
    _sceneLoadedToken = engine::SceneManager::sceneLoaded.Subscribe(
        [](engine::Scene* scene, engine::LoadSceneMode) { OnEngineSceneLoaded(scene); });
}

void LevelLoader::Start() {
    if (Instance() != this) return;
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        _animationDoneToken = transition->onLoadingAnimationDone.Subscribe([this] { OnLoadingAnimationDone(); });
}

void LevelLoader::OnDestroy() {
    if (_sceneLoadedToken == 0) return;  // a duplicate that never took part
    engine::SceneManager::sceneLoaded.Unsubscribe(_sceneLoadedToken);
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        transition->onLoadingAnimationDone.Unsubscribe(_animationDoneToken);
    _asyncOperation.reset();
}

void LevelLoader::LoadLevel(SceneIndexes scene) {
    if (_loading) {
        DebugWrapper::LogWarning("LoadLevel ignored: a scene is loading already", this);
        return;
    }
    _loading = true;
    RoutineTicker::TryStartRoutineOnTicker(this, LoadSceneAsynchronously(this, static_cast<int>(scene)));
}

// Static, with the loader held through a Ref: the loader may be destroyed while this waits, and
// then only the clearing of the flag at the end is skipped.
engine::Routine LevelLoader::LoadSceneAsynchronously(engine::Ref<LevelLoader> self, int sceneIndex) {
    auto sliding = [] {
        SceneTransitionManager* t = SceneTransitionManager::Instance();
        return t && t->isLoadingAnimationPlaying();
    };
    // The cover may still be on its way out from the last load; the next slide waits for it.
    co_await engine::WaitWhile(sliding);

    _asyncOperation = engine::SceneManager::LoadSceneAsync(sceneIndex);
    // This copy keeps the operation alive for the waits below, even if OnDestroy resets the static
    // handle meanwhile.
    const std::shared_ptr<engine::AsyncOperation> operation = _asyncOperation;
    operation->allowSceneActivation = false;
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        transition->PlayLoadingScreenAnimation(true);
    // Without a cover to wait for, nothing would ever let the scene in.
    if (!sliding()) operation->allowSceneActivation = true;

    auto loaded = [operation] { return operation->isDone(); };
    co_await engine::WaitUntil(loaded);
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        transition->PlayLoadingScreenAnimation(false);
    // The busy flag stays set until the cover is out, so a new LoadLevel cannot ask for a slide
    // that would be dropped.
    co_await engine::WaitWhile(sliding);
    if (LevelLoader* loader = self.Get()) loader->_loading = false;
}

void LevelLoader::OnLoadingAnimationDone() {
    // The slide out raises the same event; by then activation is already allowed, so setting it
    // again changes nothing.
    if (_asyncOperation) _asyncOperation->allowSceneActivation = true;
}

void LevelLoader::OnEngineSceneLoaded(engine::Scene* scene) {
    const int index = scene->buildIndex();
    if (index == static_cast<int>(SceneIndexes::MainMenu) || index == static_cast<int>(SceneIndexes::Game))
        onSceneLoaded.Invoke(static_cast<SceneIndexes>(index));
}
