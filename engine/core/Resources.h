#pragma once
// Resources: object templates by resource path ("Prefabs/Ball"). A template is a function that
// builds the object tree; Instantiate runs it as one batch, so the tree's components wake up
// (Awake, OnEnable) only after every authored field has been set.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

class Resources {
public:
    using Builder = std::function<GameObject*()>;

    static void Register(const std::string& path, Builder builder);
    static bool Exists(const std::string& path);

    // A new object from the template, named after its path's last element plus "(Clone)",
    // placed under `parent` with the template's local placement. nullptr (and a warning) when
    // no template has that path.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& path, Vec3 position, float eulerZ, Transform* parent = nullptr);
};

}  // namespace engine
