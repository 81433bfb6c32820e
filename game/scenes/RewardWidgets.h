#pragma once
// RewardWidgets: the few ways the reward mini-games' screens are put together (boxes, pictures,
// labels, buttons, dimmed panels), so the builders read as layout.
#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class RewardWidgets {
public:
    RewardWidgets() = delete;

    // A rectangle of `size` whose pivot sits at `anchor` of the parent, moved by `position`.
    static engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size);
    // A rectangle centred on the parent's centre.
    static engine::RectTransform* Centred(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                                          engine::Vec2 size);
    // A rectangle over the whole parent.
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);

    // A picture: a registered sprite; "panel_bg" and other nine-slice pictures are sliced.
    static engine::Image* Picture(engine::RectTransform* rect, const std::string& sprite, engine::Color color,
                                  bool catchesPointer = false);
    static engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, engine::Color color,
                               bool bold = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    static engine::Text* Caption(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& text, int fontSize, engine::Color color,
                                 bool bold = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A rounded button with a white label.
    static engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                                      engine::Vec2 size, const std::string& text, engine::Color color, int fontSize = 42);
    // A hidden full-screen panel tagged "Panel": a dim layer that keeps the pointer from what lies
    // under it.
    static engine::GameObject* DimPanel(const std::string& name, engine::Transform* parent, float dim);
};
