/*
 * Turns a click into a scale tween and raises the button's action when the tween completes. The
 * click subscription lives from enable to disable, the tween until it completes or the button is
 * destroyed.
 */
#include "game/shell/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

engine::EventToken UIButton::AddOnClickAnimationCompleteListener(std::function<void()> action) {
    return onClickAnimationComplete.Subscribe(std::move(action));
}

void UIButton::RemoveOnClickAnimationCompleteListener(engine::EventToken token) {
    onClickAnimationComplete.Unsubscribe(token);
}

void UIButton::Awake() {
    _transform = transform();
    _button = GetComponent<engine::Button>();
}

void UIButton::OnEnable() {
    if (_button) _clickToken = _button->onClick.Subscribe([this] { PlayButtonPressAnimation(); });
}

void UIButton::OnDisable() {
    if (_button) _button->onClick.Unsubscribe(_clickToken);
    _clickToken = 0;
}

// The tween's callback holds this, so it must not outlive the button.
void UIButton::OnDestroy() { _press.Kill(); }

void UIButton::PlayButtonPressAnimation() {
    if (_button) _button->SetEnabled(false);
    const engine::Vec3 size = _transform->localScale();
    // At scale 1 and 0.5 percent value the target is 1.5; a curve that returns to 0 ends back at
    // 1.
    _press = engine::Tweens::DOScale(_transform, size + size * animationScalePercent, animationDuration)
                 .SetEase(animationCurve)
                 .SetUpdate(true)
                 .OnComplete([this] {
                     // Switched on before the action, so a listener that disables the button has
                     // the last word.
                     if (_button) _button->SetEnabled(true);
                     onClickAnimationComplete.Invoke();
                 });
}
