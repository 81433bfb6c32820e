#pragma once
// UIButton: a button that answers a press with a short scale animation and only then fires its
// real action (onClickAnimationComplete). While the animation runs the button is switched off, so
// a second press cannot start a second action. The curve decides whether the button grows and
// stays or swells and comes back: its value 0 is the button's size when pressed, 1 that size
// grown by animationScalePercent. The animation runs on unscaled time, so a button answers while
// the game is paused (the pause window's resume).
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
}

class UIButton : public engine::MonoBehaviour {
public:
    engine::Event<> onClickAnimationComplete;
    float animationScalePercent = 0.5f;
    float animationDuration = 0.35f;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    engine::EventToken AddOnClickAnimationCompleteListener(std::function<void()> action);
    void RemoveOnClickAnimationCompleteListener(engine::EventToken token);
    void PlayButtonPressAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Transform* _transform = nullptr;
    engine::Button* _button = nullptr;
    engine::EventToken _clickToken = 0;
    engine::Tween _press;
};
