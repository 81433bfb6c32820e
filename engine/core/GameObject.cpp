/*
 * Keeps the nodes of the scene trees and finds them by name or tag. Two process-wide indexes
 * follow each object's name and tag from constructor to destructor, so a search walks the trees
 * only when several candidates are active. Each object owns its components and stores whether it
 * is active in the hierarchy, a state that SetActive pushes down to the children. Whenever a
 * component comes or goes, the remembered lookups are dropped and the stamp is renewed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectIndex.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Kept to the end of the process: objects may still go while statics are torn down.
ObjectIndex& Names() {
    static auto* index = new ObjectIndex;
    return *index;
}
ObjectIndex& Tags() {
    static auto* index = new ObjectIndex;
    return *index;
}
}  // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {
    // The Transform is added directly, not through Attach, so it takes the first slot and
    // Lifecycle gets no ComponentAttached call for it.
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    _transform->_gameObject = this;
    _components.push_back(std::move(transform));
    ComponentsChanged();
    Names().Add(_name, this);
    Tags().Add(_tag, this);
}

GameObject::~GameObject() {
    // Components go in reverse order of attachment; the Transform (first) goes last.
    while (!_components.empty()) {
        // Lookups hold raw pointers. Clearing before each removal also drops what the previous
        // component's destructor may have looked up, so the next one cannot be handed a component
        // already gone.
        _lookups.clear();
        _components.pop_back();
        ComponentsChanged();
    }
    Names().Remove(_name, this);
    Tags().Remove(_tag, this);
}

void GameObject::SetName(std::string name) {
    // The index is keyed by the name, so the old entry has to go before _name changes.
    Names().Remove(_name, this);
    _name = std::move(name);
    Names().Add(_name, this);
}

void GameObject::SetTag(std::string tag) {
    Tags().Remove(_tag, this);
    _tag = std::move(tag);
    Tags().Add(_tag, this);
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto* go = new GameObject(name);
    // The object is first a root of the active scene, and Lifecycle hears of it there, before it
    // moves under its parent.
    SceneManager::GetActiveScene()->AddRoot(go);
    Lifecycle::ObjectCreated(go);
    if (parent) go->_transform->SetParent(parent, false);
    return go;
}

// The scene is read from the root of the tree, so a child's own _scene is not consulted.
Scene* GameObject::scene() const { return _transform->root()->gameObject()->_scene; }

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // An earlier GetComponent that found nothing is remembered too; without this clear it would go
    // on hiding the new component.
    _lookups.clear();
    ComponentsChanged();
    Lifecycle::ComponentAttached(this, raw);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* parent = _transform->parent();
    // A root has no parent to hold it back, so it counts as having an active one.
    UpdateActiveInHierarchy(parent ? parent->gameObject()->_activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    // Stops where the effective state stays the same: switching on a child of an inactive parent
    // gives false && true, still false, so only _activeSelf changes and no callbacks run.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Children change first on deactivation; on activation, the parent wakes first.
    if (!now) {
        // Indexed, with the size read again each time, because callbacks further down may change
        // the list of children.
        for (size_t i = 0; i < _transform->_children.size(); ++i)
            _transform->_children[i]->gameObject()->UpdateActiveInHierarchy(false);
        if (!Lifecycle::InBatch()) Lifecycle::Deactivated(this);
    } else {
        // During a batch the flags still spread through the tree, but the callbacks are left out
        // here.
        if (!Lifecycle::InBatch()) Lifecycle::Activated(this);
        if (!_activeInHierarchy) return;  // a component deactivated it while waking
        for (size_t i = 0; i < _transform->_children.size(); ++i)
            _transform->_children[i]->gameObject()->UpdateActiveInHierarchy(true);
    }
}

namespace {
// Depth first, parent before children. An inactive object ends the search of its whole branch.
GameObject* FindIn(Transform* t, const std::string& name) {
    if (!t->gameObject()->activeInHierarchy()) return nullptr;
    if (t->gameObject()->name() == name) return t->gameObject();
    for (Transform* child : t->children())
        if (GameObject* found = FindIn(child, name)) return found;
    return nullptr;
}
void FindTagsIn(Transform* t, const std::string& tag, std::vector<GameObject*>& found) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (t->gameObject()->tag() == tag) found.push_back(t->gameObject());
    for (Transform* child : t->children()) FindTagsIn(child, tag, found);
}
// Tries the roots of the active scene before the persistent ones, and the first result that is not
// null ends the search.
template <class F>
GameObject* SearchScenes(F&& f) {
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        for (size_t i = 0; i < scene->GetRootGameObjects().size(); ++i)
            if (GameObject* found = f(scene->GetRootGameObjects()[i]->transform())) return found;
    return nullptr;
}
// Whether a walk of the scenes reaches the object: active, in a searched scene.
bool Reachable(const GameObject* object) {
    if (!object->activeInHierarchy()) return false;
    const Scene* scene = object->scene();
    return scene == SceneManager::GetActiveScene() || scene == SceneManager::PersistentScene();
}
// The one object of the index a walk would reach; `several` when it would reach more than one.
GameObject* OnlyReachable(const std::unordered_set<GameObject*>* indexed, bool& several) {
    // Null with `several` false means none was found; null with `several` true means the caller
    // must walk, since an unordered set cannot tell which comes first. Of three objects sharing a
    // name with one active, that one is returned without a walk.
    GameObject* only = nullptr;
    several = false;
    if (!indexed) return nullptr;
    for (GameObject* object : *indexed) {
        if (!Reachable(object)) continue;
        if (only) {
            several = true;
            return nullptr;
        }
        only = object;
    }
    return only;
}
}  // namespace

// Without a path, the index answers when no object or one object can be found; only when several
// are active does the walk decide which comes first.
GameObject* GameObject::Find(const std::string& name) {
    const size_t slash = name.find('/');
    if (slash == std::string::npos) {
        bool several = false;
        GameObject* only = OnlyReachable(Names().Find(name), several);
        if (!several) return only;
        return SearchScenes([&](Transform* t) { return FindIn(t, name); });
    }
    // Only the first slash splits: "a/b/c" looks for an active root "a", then asks its Transform
    // for "b/c". If that root has no active match, the search goes on to the next root.
    const std::string head = name.substr(0, slash), rest = name.substr(slash + 1);
    return SearchScenes([&](Transform* t) -> GameObject* {
        if (t->gameObject()->name() != head || !t->gameObject()->activeInHierarchy()) return nullptr;
        Transform* found = t->Find(rest);
        return found && found->gameObject()->activeInHierarchy() ? found->gameObject() : nullptr;
    });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    bool several = false;
    GameObject* only = OnlyReachable(Tags().Find(tag), several);
    if (!several) return only;
    return SearchScenes([&](Transform* t) -> GameObject* {
        std::vector<GameObject*> found;
        FindTagsIn(t, tag, found);
        // The list is in walk order, so its front is the first match under this root.
        return found.empty() ? nullptr : found.front();
    });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    bool several = false;
    GameObject* only = OnlyReachable(Tags().Find(tag), several);
    if (!several) return only ? std::vector<GameObject*>{only} : std::vector<GameObject*>{};
    std::vector<GameObject*> found;
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        for (size_t i = 0; i < scene->GetRootGameObjects().size(); ++i)
            FindTagsIn(scene->GetRootGameObjects()[i]->transform(), tag, found);
    return found;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->_transform->parent()) {
        LogWarning("DontDestroyOnLoad only works for root objects: ", object->name());
        return;
    }
    // Leaves the old scene's root list first, so that scene no longer counts it among its roots
    // when it is unloaded.
    if (object->_scene) object->_scene->RemoveRoot(object);
    SceneManager::PersistentScene()->AddRoot(object);
}

bool GameObject::SendMessage(const std::string& method, const std::string& text) {
    bool handled = false;
    // Receivers are gathered before any is called, because a handler may add or destroy components
    // and so upset a loop over _components. The Ref gives null for one that has gone by its turn.
    std::vector<Ref<MonoBehaviour>> receivers;
    for (auto& c : _components)
        if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) receivers.emplace_back(mb);
    for (auto& ref : receivers)
        if (MonoBehaviour* mb = ref.Get()) handled |= mb->ReceiveMessage(method, text);
    return handled;
}

}  // namespace engine
