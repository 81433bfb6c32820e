#pragma once
// WindowManager: the window registry of one scene. When it is created it makes every window of
// the scene from windowTemplates, inactive, under the inactive container, one window per class;
// it then shows and hides windows by class. Shown windows live under the active container in the
// order they were shown, the last one on top. The containers are the UiManager's, which outlive
// the scene, so each scene's manager first clears what the last scene left in them.
//
// The back key (Escape) hides the top window when that window may be hidden. A press it used
// that way is spent: HasTakenBackKey() tells the game manager to ignore the host's relay of the
// same press, which arrives a frame later.
//
// Misuse is reported through DebugWrapper and otherwise ignored: an unknown class shows nothing,
// a second template of a registered class keeps its object but loses its window behaviour, and
// showing a window that is already shown adds it to the shown list a second time.
#include <cstdint>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/SingletonBehaviourGeneric.h"
#include "game/shell/BaseWindow.h"

class WindowManager : public SingletonBehaviourGeneric<WindowManager> {
public:
    engine::Event<BaseWindow*> OnSomeWindowVisible;  // shown, or on top again after a hide
    engine::Event<BaseWindow*> OnSomeWindowHide;
    std::vector<std::string> windowTemplates;        // template paths, set in the scene

    template <class T>
    T* ShowWindow() {
        return static_cast<T*>(ShowWindow(std::type_index(typeid(T))));
    }
    template <class T>
    void HideWindow() {
        HideWindow(std::type_index(typeid(T)));
    }
    template <class T>
    T* GetWindow() const {
        return static_cast<T*>(GetWindow(std::type_index(typeid(T))));
    }
    BaseWindow* ShowWindow(std::type_index type);
    void HideWindow(std::type_index type);
    void HideWindow(BaseWindow* window);
    BaseWindow* GetWindow(std::type_index type) const;

    bool IsHaveTopWindow() const;
    BaseWindow* TopWindow() const;
    // The shown windows in the order they were shown (the top one last).
    std::vector<BaseWindow*> ShownWindows() const;
    // Whether the back key pressed in this frame or the one before hid a window.
    bool HasTakenBackKey() const;

    engine::Transform* activeContainer() const { return _activeContainer; }
    engine::Transform* inactiveContainer() const { return _inactiveContainer; }

    void Awake() override;
    void Update() override;

private:
    void CreateWindows();

    engine::Transform* _canvas = nullptr;
    engine::Transform* _activeContainer = nullptr;
    engine::Transform* _inactiveContainer = nullptr;
    std::unordered_map<std::type_index, engine::Ref<BaseWindow>> _registry;
    std::vector<engine::Ref<BaseWindow>> _shown;
    int64_t _backKeyFrame = -2;
};
