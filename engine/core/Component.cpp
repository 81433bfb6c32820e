/*
 * Forwards transform and name to the owning GameObject, and turns a real change of the enabled
 * switch into wake, enable or disable steps.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Transform* Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }

void Behaviour::SetEnabled(bool on) {
    if (_enabled == on) return;
    _enabled = on;
    auto* mb = dynamic_cast<MonoBehaviour*>(this);
    // During a batch only the flag changes; Activated reads it once the batch ends.
    if (!mb || !gameObject()->activeInHierarchy() || Lifecycle::InBatch()) return;
    if (on) {
        Lifecycle::Wake(mb);
        Lifecycle::Enable(mb);
    } else {
        Lifecycle::Disable(mb);
    }
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && gameObject()->activeInHierarchy(); }

}  // namespace engine
