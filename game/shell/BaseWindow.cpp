/*
 * Runs a window's show and hide transitions. Hide only asks the WindowManager; the transition
 * itself starts in OnShow or OnHide, and both go through Transition, which starts the fade and, if
 * wanted, the scale tween.
 */
#include "game/shell/BaseWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/Extensions.h"
#include "game/shell/UIButton.h"
#include "game/shell/WindowManager.h"

void BaseWindow::Awake() {
    if (!panel) panel = Extensions::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    _reversedCurve = Extensions::Reverse(animationCurve);
}

void BaseWindow::OnEnable() {
    if (!closeButton) return;
    closeButton->gameObject()->SetActive(isCanHideWindow);
    // Taken anew at each enable and given back in OnDisable; otherwise every reopening would add
    // one more Hide per press.
    _closeToken = closeButton->AddOnClickAnimationCompleteListener([this] { Hide(); });
}

void BaseWindow::OnDisable() {
    if (closeButton) closeButton->RemoveOnClickAnimationCompleteListener(_closeToken);
    _closeToken = 0;
}

void BaseWindow::Hide() {
    if (WindowManager* manager = WindowManager::Instance()) manager->HideWindow(this);
}

void BaseWindow::OnShow() {
    _isShown = true;
    panel->alpha = 1;
    Transition(true);
}

void BaseWindow::OnHide() {
    if (!isCanHideWindow) return;
    // The flag drops at once, while the object stays active until the transition ends.
    _isShown = false;
    panel->alpha = 0;
    Transition(false);
}

void BaseWindow::QuitGame() { engine::Application::Quit(); }

void BaseWindow::Transition(bool show) {
    // A new transition replaces the one still running: a hide cut short by a show must not
    // deactivate the window at its end.
    StopCoroutine(_fade);
    _scale.Kill();
    if (show) gameObject()->SetActive(true);
    _fade = StartCoroutine(Fade(show));
    if (!isAnimate || !windowContent) return;
    // Both directions tween from 0 to 1. For a hide the reversed curve begins at the far end, so
    // the content starts at full size and shrinks.
    windowContent->SetLocalScale({0, 0, 0});
    _scale = engine::Tweens::DOScale(windowContent, {1, 1, 1}, animationDuration)
                 .SetEase(show ? animationCurve : _reversedCurve)
                 .SetUpdate(true);
    if (!show) _scale.OnComplete([this] { Deactivate(); });
}

engine::Routine BaseWindow::Fade(bool show) {
    const float from = show ? 0.f : 1.f, to = show ? 1.f : 0.f;
    panel->alpha = from;
    float elapsed = 0;
    while (elapsed <= fadeTimer) {
        elapsed += engine::Time::unscaledDeltaTime();
        // The last pass overshoots and is clamped, so the fade lands exactly on its end value:
        // with a fadeTimer of 0.2 and frames of 0.15 s, a show gives alpha 0.75, then 1. A
        // fadeTimer of 0 jumps there in the first pass.
        const float t = fadeTimer > 0 ? std::clamp(elapsed / fadeTimer, 0.f, 1.f) : 1.f;
        panel->alpha = from + (to - from) * t;
        co_await engine::NextFrame{};
    }
    if (!show) Deactivate();
}

void BaseWindow::Deactivate() { gameObject()->SetActive(false); }
