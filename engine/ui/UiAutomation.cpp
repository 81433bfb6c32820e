#include "engine/ui/UiAutomation.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

void CollectNamed(Transform* t, const std::string& name, std::vector<Selectable*>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (go->name() == name)
        if (auto* s = go->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) out.push_back(s);
    for (Transform* child : t->children()) CollectNamed(child, name, out);
}

}  // namespace

Selectable* UiAutomation::Find(const std::string& path) {
    if (path.find('/') != std::string::npos) {
        GameObject* go = GameObject::Find(path);
        Selectable* s = go ? go->GetComponent<Selectable>() : nullptr;
        return s && s->isActiveAndEnabled() ? s : nullptr;
    }
    std::vector<Selectable*> found;
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        for (GameObject* root : scene->GetRootGameObjects()) CollectNamed(root->transform(), path, found);
    if (found.size() > 1) LogWarning("UI click: more than one active widget is named ", path);
    return found.size() == 1 ? found.front() : nullptr;
}

bool UiAutomation::Click(const std::string& path) {
    Selectable* s = Find(path);
    return s && s->Click();
}

}  // namespace engine
