#pragma once
// BaseWindow: the base of the shell's windows (main menu, settings, victory). The WindowManager
// of the scene shows and hides a window by its class; the window itself carries the transitions:
// showing activates it and fades its group in over fadeTimer (and, with isAnimate, scales its
// content in along animationCurve); hiding fades it out (the content shrinks along the same curve
// played backwards) and deactivates it at the end. A window with isCanHideWindow off stays up:
// no close button, no back key, and the manager's HideWindow leaves it shown. The transitions run
// on unscaled time: a window comes and goes while the game is paused.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}
class UIButton;

class BaseWindow : public engine::MonoBehaviour {
public:
    float fadeTimer = 0.2f;
    engine::CanvasGroup* panel = nullptr;  // the root's own fade group when not set
    engine::Transform* windowContent = nullptr;
    bool isCanHideWindow = true;
    UIButton* closeButton = nullptr;
    bool isAnimate = false;
    float animationDuration = 0.45f;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    bool IsShown() const { return _isShown; }

    // Asks the scene's WindowManager to hide this window.
    virtual void Hide();
    // The manager calls these when it shows or hides the window.
    virtual void OnShow();
    virtual void OnHide();
    // Ends the application (bound to a button in the scene).
    void QuitGame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Transition(bool show);
    engine::Routine Fade(bool show);
    void Deactivate();

    bool _isShown = false;
    engine::AnimationCurve _reversedCurve;
    engine::EventToken _closeToken = 0;
    engine::Coroutine _fade;
    engine::Tween _scale;
};
