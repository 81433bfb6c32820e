/*
 * Keeps a registry of scene builders and one shared state: the active scene, the persistent scene
 * and the loads still waiting. Load requests are only recorded; ProcessLoads later carries them
 * out through Activate, which tears down the old scene, builds the new one and then raises
 * sceneLoaded. LoadSceneNow calls Activate directly.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registration {
    std::string name;
    SceneManager::Builder builder;
};

// Ordered by build index, which is why FirstBuildIndex can take the first entry as the lowest.
std::map<int, Registration>& Registry() {
    static std::map<int, Registration> registry;
    return registry;
}

struct Scenes {
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    int pendingLoad = -1;  // a plain LoadScene waiting for the end of the frame
};

Scenes& State() {
    static Scenes s;
    return s;
}

// Reads the root list afresh on each pass because destroying an object changes it. The loop ends
// only because DestroyNow takes the object out of the list.
void DestroyRoots(Scene& scene) {
    while (!scene.GetRootGameObjects().empty()) Lifecycle::DestroyNow(scene.GetRootGameObjects().back());
}

}  // namespace

Event<Scene*, LoadSceneMode> SceneManager::sceneLoaded;

void Scene::AddRoot(GameObject* object) {
    object->_scene = this;
    _roots.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    _roots.erase(std::remove(_roots.begin(), _roots.end(), object), _roots.end());
    object->_scene = nullptr;
}

void SceneManager::Register(int buildIndex, const std::string& name, Builder builder) {
    Registry()[buildIndex] = {name, std::move(builder)};
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

int SceneManager::BuildIndexOf(const std::string& name) {
    for (auto& [index, reg] : Registry())
        if (reg.name == name) return index;
    return -1;
}

bool SceneManager::IsRegistered(int buildIndex) { return Registry().count(buildIndex) != 0; }

int SceneManager::FirstBuildIndex() { return Registry().empty() ? -1 : Registry().begin()->first; }

Scene* SceneManager::GetActiveScene() {
    auto& s = State();
    if (!s.active) {
        s.active = std::make_unique<Scene>();
        s.active->_name = "Untitled";
    }
    return s.active.get();
}

Scene* SceneManager::PersistentScene() {
    auto& s = State();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>();
        s.persistent->_name = "DontDestroyOnLoad";
    }
    return s.persistent.get();
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Registry().count(buildIndex)) {
        LogError("no scene with build index ", buildIndex);
        return;
    }
    // One slot, not a queue: a later LoadScene before the next ProcessLoads replaces this request.
    State().pendingLoad = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        LogError("no scene named ", name);
        return;
    }
    LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->_buildIndex = buildIndex;
    if (!Registry().count(buildIndex)) {
        LogError("no scene with build index ", buildIndex);
        // An unknown index returns a handle that is already done, with progress 0, so a caller
        // waiting on isDone does not wait forever.
        op->_done = true;
        return op;
    }
    State().loads.push_back(op);
    return op;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (!Registry().count(buildIndex)) {
        LogError("no scene with build index ", buildIndex);
        return;
    }
    Activate(buildIndex);
}

void SceneManager::Activate(int buildIndex) {
    auto& s = State();
    if (s.active) {
        // Cleared before the roots go, so code run by their destruction sees isLoaded() as false.
        s.active->_loaded = false;
        DestroyRoots(*s.active);
    }
    const Registration& reg = Registry().at(buildIndex);
    // Installed before the builder runs, so GetActiveScene() returns the new scene while its
    // objects are being made.
    s.active = std::make_unique<Scene>();
    s.active->_name = reg.name;
    s.active->_buildIndex = buildIndex;
    {
        // The block closes the batch before sceneLoaded fires, so unless an outer batch is open,
        // listeners find the objects already awake.
        Lifecycle::Batch batch;
        reg.builder();
    }
    sceneLoaded.Invoke(s.active.get(), LoadSceneMode::Single);
}

void SceneManager::ProcessLoads() {
    auto& s = State();
    if (s.pendingLoad >= 0) {
        const int index = s.pendingLoad;
        // Cleared before Activate, so a LoadScene made during activation survives until the next
        // ProcessLoads.
        s.pendingLoad = -1;
        Activate(index);
    }
    // A background load "reads" for one frame, then waits at 0.9 for activation.
    for (size_t i = 0; i < s.loads.size();) {
        auto op = s.loads[i];
        // The first pass sets 0.5 and moves on. The second sets 0.9 and, if activation is allowed,
        // finishes in that same pass with progress 1.
        if (op->_framesWaited++ < 1) {
            op->_progress = 0.5f;
            ++i;
            continue;
        }
        op->_progress = 0.9f;
        if (!op->allowSceneActivation) {
            ++i;
            continue;
        }
        // Erased before Activate, because code run there may add to loads; the local op keeps the
        // handle alive. The index stays put since the next load moves into this position.
        s.loads.erase(s.loads.begin() + static_cast<long>(i));
        Activate(op->_buildIndex);
        op->_progress = 1;
        op->_done = true;
    }
}

void SceneManager::UnloadAll() {
    auto& s = State();
    s.loads.clear();
    s.pendingLoad = -1;
    if (s.active) DestroyRoots(*s.active);
    if (s.persistent) DestroyRoots(*s.persistent);
    s.active.reset();
    s.persistent.reset();
    Lifecycle::FlushDestroys();
}

}  // namespace engine
