/*
 * Keeps one set of objects per text and drops a set when it empties, so Find returns null instead
 * of an empty set.
 */
#include "engine/core/ObjectIndex.h"

namespace engine {

void ObjectIndex::Add(const std::string& key, GameObject* object) { _objects[key].insert(object); }

void ObjectIndex::Remove(const std::string& key, GameObject* object) {
    const auto it = _objects.find(key);
    if (it == _objects.end()) return;
    it->second.erase(object);
    if (it->second.empty()) _objects.erase(it);
}

// The pointer is invalid once the key's last object is removed.
const std::unordered_set<GameObject*>* ObjectIndex::Find(const std::string& key) const {
    const auto it = _objects.find(key);
    return it == _objects.end() ? nullptr : &it->second;
}

}  // namespace engine
