#pragma once
// LevelLoader: loads the next scene behind the loading cover and tells the window layer which
// scene came. LoadLevel loads the scene in the background with its activation held, slides the
// cover in, lets the scene activate only once the cover is in place, then slides the cover out.
// The loading routine runs on the RoutineTicker, so the scene change that ends the old scene does
// not end it.
//
// onSceneLoaded is raised for every load the engine reports of the main menu (build index 1) or
// the game (2), by this loader or not (a new game reloads "Game" directly, without the cover);
// the logo scene (0) raises nothing. The loader listens from the moment it is created, so a run
// opened straight into a later scene announces that scene too.
//
// One load at a time: LoadLevel while a load (cover in, scene change, cover out) is under way is
// ignored, since the handle of the first would be lost and its scene never let in.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "game/foundation/SingletonBehaviourPersistentGeneric.h"
#include "game/shell/SceneIndexes.h"

class LevelLoader : public SingletonBehaviourPersistentGeneric<LevelLoader> {
public:
    static inline engine::Event<Constants::SceneIndexes> onSceneLoaded;

    void LoadLevel(Constants::SceneIndexes scene);
    // A load is under way: from LoadLevel until the cover has left the screen again.
    bool IsLoading() const { return _loading; }
    // The handle of the load in progress, or of the last one.
    static const std::shared_ptr<engine::AsyncOperation>& asyncOperation() { return _asyncOperation; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine LoadSceneAsynchronously(engine::Ref<LevelLoader> self, int sceneIndex);
    void OnLoadingAnimationDone();
    static void OnEngineSceneLoaded(engine::Scene* scene);

    static inline std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    bool _loading = false;
    engine::EventToken _sceneLoadedToken = 0;
    engine::EventToken _animationDoneToken = 0;
};
