#pragma once
// SceneTransitionManager: the full-screen loading cover that hides a scene change. The cover
// rests off screen where the scene put it; showing slides it over the screen, hiding slides it on
// to the mirror place on the other side, so the next show comes in from there. Each slide takes
// half of loadingAnimationDuration and raises onLoadingAnimationDone when it is over. A slide
// asked for while another runs is dropped.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/foundation/SingletonBehaviourPersistentGeneric.h"

class SceneTransitionManager : public SingletonBehaviourPersistentGeneric<SceneTransitionManager> {
public:
    engine::Transform* loadingScreenTransform = nullptr;
    float loadingAnimationDuration = 1;
    engine::Event<> onLoadingAnimationDone;

    // Slides the cover in (true) or out (false); ignored while a slide runs.
    void PlayLoadingScreenAnimation(bool isShow);
    bool isLoadingAnimationPlaying() const { return _isLoadingAnimationPlaying; }

    void Start() override;

private:
    bool _isLoadingAnimationPlaying = false;
    engine::Vec3 _loadingScreenOriginPosition{};
    engine::Vec3 _loadingScreenFinishPosition{};
};
