/*
 * Turns UiBuild's plain primitives into the shell's two finished widgets. The button takes
 * UiBuild's text button and adds a UIButton with its press animation to the same object, and the
 * ball lays an outlined number over a tinted picture whose colour comes from the kinds table.
 */
#include "game/scenes/ShellUi.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/balls/BallSprites.h"
#include "game/foundation/StaticUtilities.h"
#include "game/play/BallData.h"
#include "game/shell/UIButton.h"

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

namespace ShellUi {

UIButton* Button(const std::string& name, Transform* parent, Vec2 position, Vec2 size, const std::string& text,
                 Color color, int fontSize) {
    engine::GameObject* object = TextButton(name, parent, position, size, text, color, fontSize)->gameObject();
    auto* button = object->AddComponent<UIButton>();
    // A short swell that settles back to the button's size.
    button->animationScalePercent = 0.12f;
    // The curve is 0 at both ends and peaks at 1 after 0.4 of its length, so the swell leaves no
    // change of size behind.
    button->animationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.4f, 1, 0, 0}, {1, 0, 0, 0}});
    return button;
}

void NumberBall(Transform* parent, Vec2 position, float diameter, uint32_t criteria) {
    // Read on the first call and shared by every later ball.
    static const std::shared_ptr<const BallData> kinds = BallData::LoadFromFile(engine::Assets::Path("ball_kinds.json"));
    const std::string number = std::to_string(criteria);
    RectTransform* ball = Box("Ball" + number, parent, kCentre, position, {diameter, diameter});
    // The table's index is the power of two less one: 2 takes entry 0, 8 takes entry 2.
    const Color color = kinds->GetData(StaticTools::StaticUtilities::GetPowerOfTwo(criteria) - 1).color;
    engine::Image* picture = Picture(ball, "ball", color, false);
    // Picture slices a sprite that has a border; a ball must scale as one whole.
    picture->type = engine::Image::Type::Simple;
    engine::Text* label = Label(Stretch("Number", ball->transform()), number, static_cast<int>(diameter * 0.42f),
                                BallSprites::DIGIT_FILL, engine::TextAnchor::MiddleCenter, true);
    label->effect = engine::Text::Effect::Outline;
    label->effectColor = BallSprites::DIGIT_OUTLINE;
    label->effectDistance = {3, -3};
}

}  // namespace ShellUi
