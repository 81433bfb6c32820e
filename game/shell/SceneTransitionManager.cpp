/*
 * Moves the loading cover with one linear tween per accepted call and reports when each ends.
 * Start has to measure the resting place before the first slide out.
 */
#include "game/shell/SceneTransitionManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void SceneTransitionManager::Start() {
    if (!loadingScreenTransform) return;
    _loadingScreenOriginPosition = loadingScreenTransform->localPosition();
    // A cover resting at x = 1920 leaves towards x = -1920, with y and z at 0.
    _loadingScreenFinishPosition = {-_loadingScreenOriginPosition.x, 0, 0};
}

void SceneTransitionManager::PlayLoadingScreenAnimation(bool isShow) {
    if (_isLoadingAnimationPlaying || !loadingScreenTransform) return;
    _isLoadingAnimationPlaying = true;
    const engine::Vec3 target = isShow ? engine::Vec3{0, 0, 0} : _loadingScreenFinishPosition;
    engine::Tweens::DOLocalMove(loadingScreenTransform, target, loadingAnimationDuration * 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            // Cleared before the event, so a listener can start the next slide from its handler.
            _isLoadingAnimationPlaying = false;
            onLoadingAnimationDone.Invoke();
        });
}
