/*
 * Gives each envelope two ways to end: the fall tween destroys it at the bottom, or a tap runs
 * Burst, whose coroutine destroys it sooner.
 */
#include "game/rewards/RedItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/Yielders.h"

void RedItem::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe([this] { Burst(); });
    // The fall may still be running when a burst has destroyed the envelope, so the callback holds
    // a Ref and checks it instead of using this.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::DOLocalMoveY(transform(), FALL_TO, FALL_SECONDS).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (engine::GameObject* envelope = self.Get()) engine::Object::Destroy(envelope);
    });
}

void RedItem::Burst() {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = false;  // one burst per envelope
    if (fx) fx->SetActive(true);
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    StartCoroutine(RemoveAfterBurst());
}

engine::Routine RedItem::RemoveAfterBurst() {
    co_await Yielders::WaitForSeconds(0.25f);
    engine::Object::Destroy(gameObject());
}
