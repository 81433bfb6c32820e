/*
 * Plays a win as a coroutine on the bar followed by a tween, both holding their own copy of the
 * popup's pointers.
 */
#include "game/rewards/WheelBarPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/Yielders.h"

namespace {

engine::Routine FlyToBar(WheelBarPopup popup, engine::Ref<engine::MonoBehaviour> bar) {
    co_await Yielders::WaitForSeconds(1.f);
    if (!popup.flyer) co_return;
    engine::Tweens::DOLocalMove(popup.flyer->transform(), popup.flyTo, 1.f).OnComplete([popup, bar] {
        // The coroutine has ended by the time the picture lands, so the bar is looked up again
        // through its Ref; if it is gone, this callback leaves the popup alone.
        if (bar.Get()) popup.PutAway();
    });
}

}  // namespace

void WheelBarPopup::Show(engine::MonoBehaviour* bar) const {
    if (ui) ui->SetActive(true);
    if (amount) amount->gameObject()->SetActive(true);
    if (flyer) engine::Tweens::DOScale(flyer->transform(), 1.f, 1.f);
    bar->StartCoroutine(FlyToBar(*this, bar));
}

void WheelBarPopup::PutAway() const {
    if (flyer) {
        engine::Tweens::Kill(flyer->transform());
        flyer->transform()->SetLocalScale({0, 0, 0});
        flyer->transform()->SetLocalPosition({0, 0, 0});
    }
    if (ui) ui->SetActive(false);
    if (amount) amount->gameObject()->SetActive(false);
}
