#pragma once
// SuperTaskScreen: the desktop host's own super red-envelope screen ("HostTaskScreen"), shown
// over the game after "startBigHB": the open tasks the game listed, or, once none is open, a
// "Receive" button that pays today's super red envelope; "Close" hands the screen back to the
// game. It draws what DesktopHost::TaskScreen() holds; the host calls Refresh after each change.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace nativehost {

class DesktopHost;

class SuperTaskScreen : public engine::MonoBehaviour {
public:
    static constexpr int kRows = 3;
    // Above the card advert, below the video.
    static constexpr int kSortingOrder = 1015;

    explicit SuperTaskScreen(std::weak_ptr<DesktopHost> host) : _host(std::move(host)) {}

    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    std::weak_ptr<DesktopHost> _host;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Text> _rows[kRows];
    engine::Ref<engine::GameObject> _rowBacks[kRows];
    engine::Ref<engine::Text> _note;
    engine::Ref<engine::GameObject> _receive;
};

}  // namespace nativehost
