/*
 * Keeps one process-wide list of announced scenes, filled by a subscription to the level loader.
 */
#include "app/SceneLoadLog.h"

#include "game/shell/LevelLoader.h"

namespace {
std::vector<int>& Log() {
    static std::vector<int> scenes;
    return scenes;
}
}  // namespace

void SceneLoadLog::Start() {
    // The static makes the subscription happen once; a second Start only empties the list, so no
    // scene is logged twice.
    static const bool started = [] {
        LevelLoader::onSceneLoaded.Subscribe([](Constants::SceneIndexes scene) { Log().push_back(static_cast<int>(scene)); });
        return true;
    }();
    (void)started;
    Log().clear();
}

const std::vector<int>& SceneLoadLog::Scenes() { return Log(); }
