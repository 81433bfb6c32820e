#pragma once
// HostOverlay: the building blocks of the desktop host's own screens over the game (video, card
// advert, native advert, quit confirmation, super task screen). Each screen is a root canvas of
// its own in the persistent scene, drawn above every canvas of the game, and starts hidden. The
// pieces wear the game's panel look (rounded cream cards, red titles, orange actions), so the
// host's screens sit in the game's style; every advert carries the "模拟广告" tag and only
// abstract shapes drawn here, so no one mistakes a test double for a real advert. Sizes are
// canvas units of the 1080 × 2160 reference screen.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Image;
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

    // The palette, the game's own.
    static constexpr engine::Color kDim = engine::Color::Hex(0x000000, 0.6f);
    static constexpr engine::Color kCard = engine::Color::Hex(0xFFF8EC);
    static constexpr engine::Color kRed = engine::Color::Hex(0xD83A2E);
    static constexpr engine::Color kInk = engine::Color::Hex(0x3B2A20);
    static constexpr engine::Color kAction = engine::Color::Hex(0xFF8A3D);
    static constexpr engine::Color kQuiet = engine::Color::Hex(0xB9AC9C);
    static constexpr engine::Color kGold = engine::Color::Hex(0xFFC53D);

    // A hidden persistent root canvas `name` filled with `background` (which takes the pointer
    // unless it is fully clear).
    static engine::Canvas* Create(const std::string& name, int sortingOrder, engine::Color background);
    // A rounded card of `color` between the given anchors of `parent`; it takes no pointer.
    static engine::RectTransform* AddCard(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                                          engine::Vec2 anchorMax, engine::Color color);
    // A picture of `sprite` and `size` centred on `anchor` of `parent`; it takes no pointer.
    static engine::Image* AddPicture(const std::string& name, engine::Transform* parent, const char* sprite,
                                     engine::Vec2 anchor, engine::Vec2 size, engine::Color color);
    // A centred line of text filling `parent`, or the part of it between the anchors.
    static engine::Text* AddLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                                  int fontSize, engine::Vec2 anchorMin = {0, 0}, engine::Vec2 anchorMax = {1, 1});
    // A rounded button `name` of `size` centred on `anchor` of `parent`, its caption in bold white.
    static void AddButton(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size,
                          const std::string& caption, engine::Color color, std::function<void()> onClick);
    // The "模拟广告" tag in the top left corner of an advert's card.
    static void AddAdTag(engine::Transform* card);
    // An advert's picture: overlapping discs (the largest `side` across) on a soft panel between
    // the anchors; no words, no marks.
    static void AddAdArt(engine::Transform* card, engine::Vec2 anchorMin, engine::Vec2 anchorMax, float side);
};

}  // namespace nativehost
