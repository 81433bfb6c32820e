#pragma once
// ObjectIndex: the live game objects by one text of theirs (their name, or their tag), so that a
// search for a text that no object or a single object has is answered without walking the scenes.
// Objects are listed in no particular order; the searches that need hierarchy order walk.
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class GameObject;

class ObjectIndex {
public:
    void Add(const std::string& key, GameObject* object);
    void Remove(const std::string& key, GameObject* object);
    // The objects with this text, or nullptr when there is none.
    const std::unordered_set<GameObject*>* Find(const std::string& key) const;

private:
    std::unordered_map<std::string, std::unordered_set<GameObject*>> _objects;
};

}  // namespace engine
