/*
 * Looks up a builder by path and runs it inside a Lifecycle batch, then names and parents the
 * result before that batch closes. The overload with a placement wraps the plain one and adds
 * position and rotation.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, Resources::Builder>& Templates() {
    static std::map<std::string, Resources::Builder> templates;
    return templates;
}
}  // namespace

void Resources::Register(const std::string& path, Builder builder) { Templates()[path] = std::move(builder); }

bool Resources::Exists(const std::string& path) { return Templates().count(path) != 0; }

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        LogWarning("no template at resource path ", path);
        return nullptr;
    }
    Lifecycle::Batch batch;
    GameObject* object = it->second();
    if (!object) return nullptr;
    const size_t slash = path.rfind('/');
    // "Prefabs/Ball" becomes "Ball(Clone)"; a path without a slash is used whole.
    object->SetName((slash == std::string::npos ? path : path.substr(slash + 1)) + "(Clone)");
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

GameObject* Resources::Instantiate(const std::string& path, Vec3 position, float eulerZ, Transform* parent) {
    // This outer batch keeps the inner Instantiate's batch from being the outermost, so Awake does
    // not run until position and rotation are set.
    Lifecycle::Batch batch;
    GameObject* object = Instantiate(path, parent);
    if (!object) return nullptr;
    object->transform()->SetPosition(position);
    object->transform()->SetEulerZ(eulerZ);
    return object;
}

}  // namespace engine
