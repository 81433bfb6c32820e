#pragma once
// HostScreens: the desktop host's own object in the persistent scene and the screens it shows
// over the game:
//   "HostVideoOverlay"    the rewarded video, a full-screen card "模拟激励视频": the seconds left
//                         in a ring that empties, a bar that fills, and "Close", which ends it
//                         early without the reward;
//   "HostCardAdOverlay"   the interstitial, a card tagged "模拟广告" inside the panel that asked
//                         for it, with its "Close" cross;
//   "HostNativeAdOverlay" the native advert, a strip tagged "模拟广告" over the credited panel's
//                         lower part; it does not take the pointer, so the panel's buttons under
//                         it keep working;
//   "HostQuitConfirm"     the host's quit question with "Quit" and "Stay".
// Every frame it runs the host's clock in unscaled time (a video keeps counting while the game
// is paused) and hands the back key (Escape) to the host. It shakes the main camera for
// "Vibrate". Going away, it takes its screens with it.
#include <memory>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace nativehost {

class DesktopHost;

class HostScreens : public engine::MonoBehaviour {
public:
    explicit HostScreens(std::weak_ptr<DesktopHost> host) : _host(std::move(host)) {}

    // Shows what the host shows now; the host calls it after every change.
    void Refresh();
    // A short shake of the main camera, larger for a larger strength ("Vibrate" 10 … 70).
    void Shake(float strength);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildVideo();
    void BuildCardAd();
    void BuildNativeAd();
    void BuildQuitConfirm();

    std::weak_ptr<DesktopHost> _host;
    engine::Ref<engine::Canvas> _video, _cardAd, _nativeAd, _quitConfirm;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Image> _videoRing, _videoBar;
    std::optional<float> _videoLength;
    engine::Ref<engine::RectTransform> _nativeAdBox;
    engine::Tween _shake;
};

}  // namespace nativehost
