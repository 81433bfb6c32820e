#include "nativehost/HostScreens.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "nativehost/DesktopHost.h"

namespace nativehost {

void HostScreens::Shake(float) {}

void HostScreens::Update() {
    const std::shared_ptr<DesktopHost> host = _host.lock();
    if (!host) return;
    host->Tick(engine::Time::unscaledDeltaTime());
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) host->BackPressed();
}

}  // namespace nativehost
