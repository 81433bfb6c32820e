/*
 * Plays a burst of short-lived icons as a coroutine: Fly starts Burst, which pops the icons out
 * one by one around the start point, then sends them in the same order to the target. A burst
 * works from its own list, while _icons gathers the icons of overlapping bursts so that OnDisable
 * can destroy those still alive. Both lists hold Refs, because an icon may be destroyed before the
 * list is read again.
 */
#include "game/rewards/MoneyFly.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Yielders.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

void MoneyFly::Fly(Vec3 target, int32_t mode, Vec3 start) { StartCoroutine(Burst(target, mode, start)); }

engine::Routine MoneyFly::Burst(Vec3 target, int32_t mode, Vec3 start) {
    const std::string item = mode != 0 ? phoneItem : moenyItem;
    std::vector<Ref<GameObject>> icons;
    // Icons removed by their own timers leave empty Refs; dropping them here keeps the list from
    // growing with every burst.
    std::erase_if(_icons, [](const Ref<GameObject>& icon) { return !icon; });
    for (int i = 0; i < ICON_COUNT; ++i) {
        GameObject* icon = engine::Resources::Instantiate(item, start, 0, transform());
        if (!icon) co_return;
        engine::Transform* t = icon->transform();
        const Vec3 at = t->localPosition();
        t->SetLocalPosition({at.x + static_cast<float>(engine::Random::Range(-70, 70)),
                             at.y + static_cast<float>(engine::Random::Range(-90, 90)), 0});
        t->SetLocalScale({0, 0, 0});
        engine::Tweens::DOScale(t, engine::Random::Range(0.4f, 0.8f), 0.05f);
        icons.emplace_back(icon);
        _icons.emplace_back(icon);
        co_await Yielders::WaitForSeconds(0.02f);
    }
    for (const Ref<GameObject>& icon : icons) {
        if (GameObject* alive = icon.Get()) {
            // The flight takes 0.7 s and the timer below 1 s, so an icon rests on the target for
            // about 0.3 s before it is destroyed.
            engine::Tweens::DOLocalMove(alive->transform(), target, 0.7f);
            // A second after it leaves, the icon is gone: a timer that dies with it.
            engine::Tweens::Float(0, 1, 1.f, [](float) {}).SetTarget(alive).OnComplete([icon] {
                if (GameObject* done = icon.Get()) engine::Object::Destroy(done);
            });
        }
        co_await Yielders::WaitForSeconds(0.02f);
    }
    co_await Yielders::WaitForSeconds(0.8f);
}

void MoneyFly::OnDisable() {
    for (const Ref<GameObject>& icon : _icons)
        if (GameObject* alive = icon.Get()) engine::Object::Destroy(alive);
    _icons.clear();
}
