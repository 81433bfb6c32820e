#pragma once
// HostScreens: the desktop host's own object in the persistent scene. Every frame it runs the
// host's clock in unscaled time (a video keeps counting while the game is paused), hands the
// back key (Escape) to the host, and shows the host's screens over the game.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace nativehost {

class DesktopHost;

class HostScreens : public engine::MonoBehaviour {
public:
    explicit HostScreens(std::weak_ptr<DesktopHost> host) : _host(std::move(host)) {}

    // A short shake of the main camera, larger for a larger strength ("Vibrate" 10 … 70).
    void Shake(float strength);

    void Update() override;

private:
    std::weak_ptr<DesktopHost> _host;
};

}  // namespace nativehost
