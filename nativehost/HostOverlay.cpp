/*
 * Builds overlay screens from two placement helpers: Between stretches a piece with its parent,
 * Around gives it a fixed size at one point, and Rounded paints the panel look onto either. A
 * caller makes the root with Create, hangs pieces on its transform, and activates the canvas
 * object to show it. Pointer handling is decided here as well: a background that is not fully
 * clear and the body of a button take the pointer, and the other pieces let it through.
 */
#include "nativehost/HostOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace nativehost {
namespace {

// With a zero size delta the rect is exactly the part of the parent between the anchors, so it
// follows the parent's size. Anchors 0.12 and 0.88 across a parent 1080 wide give a width of
// 820.8.
engine::RectTransform* Between(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                               engine::Vec2 anchorMax) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// Both anchors are the same point, so the size delta is the whole size and the piece keeps it
// however large the parent is.
engine::RectTransform* Around(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

engine::Image* Rounded(engine::RectTransform* rect, engine::Color color, bool takesPointer) {
    engine::Image* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprites::Get("panel_bg");
    // Slicing keeps the sprite's corners at their own size, so one sprite serves wide strips,
    // cards and small buttons alike.
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = takesPointer;
    return image;
}

}  // namespace

engine::Canvas* HostOverlay::Create(const std::string& name, int sortingOrder, engine::Color background) {
    engine::Canvas* canvas = engine::Canvas::Create(name, sortingOrder);
    engine::GameObject* object = canvas->gameObject();
    // The canvas outlives scene changes, so whoever created it has to destroy it, as HostScreens
    // does in OnDestroy.
    engine::GameObject::DontDestroyOnLoad(object);
    engine::Image* fill = object->AddComponent<engine::Image>();
    fill->color = background;
    // The image covers the whole screen. If a clear one took the pointer, it would block the
    // game's buttons under the native advert strip.
    fill->raycastTarget = background.a > 0;
    object->SetActive(false);
    return canvas;
}

engine::RectTransform* HostOverlay::AddCard(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                                            engine::Vec2 anchorMax, engine::Color color) {
    engine::RectTransform* rect = Between(name, parent, anchorMin, anchorMax);
    Rounded(rect, color, false);
    return rect;
}

engine::Image* HostOverlay::AddPicture(const std::string& name, engine::Transform* parent, const char* sprite,
                                       engine::Vec2 anchor, engine::Vec2 size, engine::Color color) {
    engine::Image* image = Around(name, parent, anchor, size)->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprites::Get(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* HostOverlay::AddLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                                    int fontSize, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    engine::Text* label = Between(name, parent, anchorMin, anchorMax)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

void HostOverlay::AddButton(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size,
                            const std::string& caption, engine::Color color, std::function<void()> onClick) {
    engine::RectTransform* rect = Around(name, parent, anchor, size);
    // This image receives the button's clicks; AddLabel turns the pointer off for the caption that
    // lies over it.
    Rounded(rect, color, true);
    rect->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe(std::move(onClick));
    // The caption follows the button's height: a button 110 tall gets size 46, one 84 tall gets
    // 40.
    engine::Text* label = AddLabel("Label", rect->transform(), caption, size.y >= 100 ? 46 : 40);
    label->color = engine::Color::white();
    label->bold = true;
}

void HostOverlay::AddAdTag(engine::Transform* card) {
    constexpr engine::Vec2 kSize{170, 52};
    engine::RectTransform* tag = engine::RectTransform::Create("AdTag", card);
    tag->SetAnchors({0, 1}, {0, 1});
    tag->SetSizeDelta(kSize);
    // The position is that of the tag's centre, measured from the card's top left corner with y
    // pointing up. Half the size plus the margin gives (109, -46), which leaves 24 units free on
    // the left and 20 above.
    tag->SetAnchoredPosition({kSize.x / 2 + 24, -kSize.y / 2 - 20});
    Rounded(tag, kAction, false);
    engine::Text* label = AddLabel("Label", tag->transform(), "模拟广告", 30);
    label->color = engine::Color::white();
    label->bold = true;
}

void HostOverlay::AddAdArt(engine::Transform* card, engine::Vec2 anchorMin, engine::Vec2 anchorMax, float side) {
    engine::RectTransform* art = Between("AdArt", card, anchorMin, anchorMax);
    Rounded(art, engine::Color::Hex(0xE9EEF7), false);
    struct Disc {
        engine::Vec2 at;  // within the art
        // Diameter as a fraction of `side`.
        float size;
        engine::Color color;
    } discs[] = {{{0.4f, 0.55f}, 1, engine::Color::Hex(0xFFB35C, 0.85f)},
                 {{0.58f, 0.42f}, 0.8f, engine::Color::Hex(0x6CC4FF, 0.85f)},
                 {{0.68f, 0.66f}, 0.45f, engine::Color::Hex(0x8BE08B, 0.9f)}};
    // A side of 250 gives discs 250, 200 and 112.5 across. Their centres move with the panel's
    // proportions but their sizes do not, so `side` has to suit the panel it is used on.
    for (const Disc& disc : discs)
        AddPicture("Disc", art->transform(), "circle", disc.at, {side * disc.size, side * disc.size}, disc.color);
}

}  // namespace nativehost
