/*
 * Shows the prize popup and starts the coroutine that puts it away.
 */
#include "game/rewards/General.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/Yielders.h"

void General::HongBaoCountTween() {
    gameObject()->SetActive(true);
    if (countText) countText->text = "X1";
    if (scaleUI) engine::Tweens::DOScale(scaleUI->transform(), 1.f, 1.f);
    StartCoroutine(Hide());
}

engine::Routine General::Hide() {
    // Counted from the opening, so the picture stands at full size for about one second.
    co_await Yielders::WaitForSeconds(2.f);
    if (scaleUI) {
        engine::Tweens::Kill(scaleUI->transform());
        // Back to 0, so the next showing grows from nothing.
        scaleUI->transform()->SetLocalScale({0, 0, 0});
        scaleUI->transform()->SetLocalPosition({0, 0, 0});
    }
    gameObject()->SetActive(false);
}
