#pragma once
// Scene: a set of root objects built by a registered function; SceneManager loads scenes by build
// index or name (immediately at the end of the frame, or in the background with held activation)
// and keeps the objects marked DontDestroyOnLoad.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    std::string _name;
    int _buildIndex = -1;
    bool _loaded = true;
    std::vector<GameObject*> _roots;
};

enum class LoadSceneMode { Single };

// The handle of a background load. Progress stops at 0.9 until allowSceneActivation is true;
// the scene then replaces the active one at the end of that frame and isDone turns true.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int _buildIndex = -1;
    int _framesWaited = 0;
    float _progress = 0;
    bool _done = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(int buildIndex, const std::string& name, Builder builder);
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name);  // -1 when unknown
    static bool IsRegistered(int buildIndex);
    static int FirstBuildIndex();  // the lowest registered build index, -1 when none

    // Replace the active scene at the end of the current frame.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Replace the active scene right now (start-up, tests).
    static void LoadSceneNow(int buildIndex);

    static Scene* GetActiveScene();
    static Scene* PersistentScene();  // where DontDestroyOnLoad objects live

    static Event<Scene*, LoadSceneMode> sceneLoaded;

    // Frame loop: finishes due loads (end of frame).
    static void ProcessLoads();
    // Destroys every scene and object, persistent ones included; registrations stay.
    static void UnloadAll();

private:
    friend class GameObject;
    static void Activate(int buildIndex);
};

}  // namespace engine
