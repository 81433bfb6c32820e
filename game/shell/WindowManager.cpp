/*
 * Creates the scene's windows from templates, keeps one per class in a registry, and tracks the
 * shown ones in a list whose last living entry is the top window. ShowWindow appends to the list
 * and moves the window to the active container; HideWindow takes it out, moves it back and
 * announces the window that is now on top. Update sends the Escape key to the top window. Both
 * collections hold references that can go empty, so each use checks them.
 */
#include "game/shell/WindowManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/StackTrace.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/DebugWrapper.h"
#include "game/foundation/Extensions.h"
#include "game/shell/UiManager.h"

namespace {

// The demangler allocates its result with malloc, hence the deleter calling free. If it fails, the
// raw type name is returned.
std::string ClassName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

// The calling frames, one a line; only worth making when the development log is on.
std::string StackTrace() { return DebugWrapper::Enabled() ? engine::StackTrace() : std::string(); }

// Null when no root holds a canvas; Container then passes a null parent on.
engine::Transform* FirstCanvasOfScene() {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (auto* canvas = root->GetComponentInChildren<engine::Canvas>(true)) return canvas->transform();
    return nullptr;
}

engine::Transform* Container(engine::Transform* given, engine::Transform* canvas, const char* name) {
    if (given) return given;
    return Extensions::AddRectChild(canvas ? canvas->gameObject() : nullptr, name)->transform();
}

}  // namespace

void WindowManager::Awake() {
    // A duplicate stops here, before it can clear the containers the first manager is using.
    if (!InitializeInstance()) return;
    CreateWindows();
}

void WindowManager::CreateWindows() {
    if (UiManager* ui = UiManager::Instance()) {
        _canvas = ui->canvas;
        _activeContainer = ui->activeWindowsContainer;
        _inactiveContainer = ui->inactiveWindowsContainer;
    } else {
        _canvas = FirstCanvasOfScene();
    }
    _activeContainer = Container(_activeContainer, _canvas, "ActiveWindowsContainer");
    _inactiveContainer = Container(_inactiveContainer, _canvas, "InactiveWindowsContainer");

    // What the last scene's windows left behind.
    for (engine::Transform* container : {_activeContainer, _inactiveContainer})
        for (engine::Transform* child : container->children()) engine::Object::Destroy(child->gameObject());

    for (const std::string& path : windowTemplates) {
        engine::GameObject* object = Extensions::AddChild(_inactiveContainer->gameObject(), path);
        if (!object) continue;
        BaseWindow* window = object->GetComponent<BaseWindow>();
        // Done before the check below, so an object without a BaseWindow stays out of sight too.
        object->SetActive(false);
        if (!window) continue;
        // Dereferencing gives the object's real class, not BaseWindow, so each derived window gets
        // its own key.
        const std::type_index type(typeid(*window));
        if (_registry.count(type)) {
            DebugWrapper::LogError("This window type is already registered: " + ClassName(type), this);
            // The first template of a class keeps the entry; the later one loses its window
            // component.
            engine::Object::Destroy(window);
            continue;
        }
        _registry.emplace(type, window);
    }
}

BaseWindow* WindowManager::GetWindow(std::type_index type) const {
    const auto it = _registry.find(type);
    // Null both for a class never registered and for a window that has been destroyed since.
    return it == _registry.end() ? nullptr : it->second.Get();
}

BaseWindow* WindowManager::ShowWindow(std::type_index type) {
    BaseWindow* window = GetWindow(type);
    if (!window) {
        DebugWrapper::LogError("This window type is not registered: " + ClassName(type), this);
        return nullptr;
    }
    if (window->IsShown()) DebugWrapper::LogError("This window is already shown: " + ClassName(type) + "\n" + StackTrace(), this);
    _shown.emplace_back(window);
    // Raised before OnShow, so for a window coming from hidden IsShown is still false in the
    // listeners.
    OnSomeWindowVisible.Invoke(window);
    window->OnShow();
    window->transform()->SetParent(_activeContainer, false);
    // The last sibling is drawn over the others, which matches its place at the end of the list.
    window->transform()->SetAsLastSibling();
    return window;
}

void WindowManager::HideWindow(std::type_index type) {
    BaseWindow* window = GetWindow(type);
    if (!window) {
        DebugWrapper::LogError("This window type is not registered: " + ClassName(type), this);
        return;
    }
    HideWindow(window);
}

void WindowManager::HideWindow(BaseWindow* window) {
    if (!window || !window->isCanHideWindow) return;
    const auto it = std::find_if(_shown.begin(), _shown.end(), [window](const auto& shown) { return shown.Get() == window; });
    // A window that is not in the list is left alone, so hiding it a second time raises no events.
    if (it == _shown.end()) return;
    // Removed before OnHide and the events, so TopWindow already answers with the window that
    // remains.
    _shown.erase(it);
    window->OnHide();
    window->transform()->SetParent(_inactiveContainer, false);
    OnSomeWindowHide.Invoke(window);
    // With the menu and then the settings shown, hiding the settings announces the menu. Hiding
    // the lower of two announces the upper one again.
    if (BaseWindow* top = TopWindow()) OnSomeWindowVisible.Invoke(top);
}

bool WindowManager::IsHaveTopWindow() const { return TopWindow() != nullptr; }

BaseWindow* WindowManager::TopWindow() const {
    for (auto it = _shown.rbegin(); it != _shown.rend(); ++it)
        if (BaseWindow* window = it->Get()) return window;
    return nullptr;
}

// Ordered from the first shown to the last, without destroyed windows.
std::vector<BaseWindow*> WindowManager::ShownWindows() const {
    std::vector<BaseWindow*> shown;
    for (const auto& ref : _shown)
        if (BaseWindow* window = ref.Get()) shown.push_back(window);
    return shown;
}

// If the key was taken in frame 100, this is true in frames 100 and 101 and false from 102. The
// extra frame covers callers that ask before this Update has run.
bool WindowManager::HasTakenBackKey() const { return engine::Time::frameCount() - _backKeyFrame <= 1; }

void WindowManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    BaseWindow* top = TopWindow();
    // A top window that cannot be hidden leaves the key untaken, and the windows below it are not
    // tried.
    if (!top || !top->isCanHideWindow) return;
    top->Hide();
    _backKeyFrame = engine::Time::frameCount();
}
