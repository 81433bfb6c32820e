#include "game/foundation/PopIn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void PopIn::OnEnable() {
    engine::Transform* target = card ? card : transform();
    engine::Tweens::Kill(target);
    target->SetLocalScale({START_SCALE, START_SCALE, 1});
    engine::Tweens::DOScale(target, {1, 1, 1}, DURATION).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void PopIn::OnDisable() {
    // A dialog closed mid-pop comes back at its size, never stuck small.
    engine::Transform* target = card ? card : transform();
    engine::Tweens::Kill(target);
    target->SetLocalScale({1, 1, 1});
}
