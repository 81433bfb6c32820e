#pragma once
// HostOverlay: the building blocks of the desktop host's own screens over the game (video, card
// advert, native advert, quit confirmation). Each screen is a root canvas of its own in the
// persistent scene, drawn above every canvas of the game, and starts hidden. Sizes are canvas
// units of the 1080 × 2160 reference screen.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace nativehost {

class HostOverlay {
public:
    HostOverlay() = delete;

    // Sorting orders: the host's screens lie above the game's, the later ones on top.
    static constexpr int kNativeAdOrder = 1000;
    static constexpr int kCardAdOrder = 1010;
    static constexpr int kVideoOrder = 1020;
    static constexpr int kQuitConfirmOrder = 1030;

    // A hidden persistent root canvas `name` filled with `background` (which takes the pointer
    // unless it is fully clear).
    static engine::Canvas* Create(const std::string& name, int sortingOrder, engine::Color background);
    // A plain coloured rectangle between the given anchors of `parent`.
    static engine::RectTransform* AddBox(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                                         engine::Vec2 anchorMax, engine::Color color);
    // A centred line of text filling `parent`, or the part of it between the anchors.
    static engine::Text* AddLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                                  int fontSize, engine::Vec2 anchorMin = {0, 0}, engine::Vec2 anchorMax = {1, 1});
    // A button `name` of `size` centred on `anchor` of `parent`, labelled `caption`.
    static void AddButton(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size,
                          const std::string& caption, std::function<void()> onClick);
};

}  // namespace nativehost
