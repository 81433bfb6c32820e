/*
 * Scrolls two text lines in turn through one frame. OnEnable resets both positions and targets and
 * starts Scroll, which moves both lines every five seconds; each move's completion sets that
 * line's next target. A move lasts 2 s, well inside the 5 s wait, so the target has changed before
 * the next move reads it.
 */
#include "game/rewards/PrizeBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/Yielders.h"

void PrizeBanner::OnEnable() {
    // Moves left over from before a disabling would upset the fresh placement.
    for (engine::Text* line : {contentText, contentText_2})
        if (line) engine::Tweens::Kill(line->transform());
    if (contentText) contentText->transform()->SetLocalPosition({0, 0, 0});
    if (contentText_2) contentText_2->transform()->SetLocalPosition({0, -LINE_HEIGHT, 0});
    target_1 = LINE_HEIGHT;
    target_2 = 0;
    StartCoroutine(Scroll());
    if (contentText) contentText->text = RandomID();
    if (contentText_2) contentText_2->text = RandomID();
}

void PrizeBanner::OnDisable() { StopAllCoroutines(); }

std::string PrizeBanner::RandomID() {
    const int a = engine::Random::Range(0, 100);
    std::string id;
    for (int i = 0; i < 4; ++i) id += static_cast<char>('0' + engine::Random::Range(1, 10));
    // Values 0 to 98 give the cash text and only 99 the phone.
    return "用户id " + id + (a < 99 ? "****提现100元" : "****获得旗舰手机一台");
}

engine::Routine PrizeBanner::Scroll() {
    for (;;) {
        Move(contentText, &target_1);
        Move(contentText_2, &target_2);
        co_await Yielders::WaitForSeconds(5.f);
    }
}

void PrizeBanner::Move(engine::Text* line, float* target) {
    if (!line) return;
    // `target` points into this object, so the callback checks `self` before it touches the
    // pointer.
    engine::Ref<PrizeBanner> self(this);
    engine::Ref<engine::Text> text(line);
    engine::Tweens::DOLocalMoveY(line->transform(), *target, 2.f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, text, target] {
            engine::Text* shown = text.Get();
            if (!self || !shown) return;
            // A line that went 0 to 70 is put back at -70 with target 0 and new text; one that
            // went -70 to 0 stays in view and leaves on the next round.
            if (*target == LINE_HEIGHT) {
                shown->transform()->SetLocalPosition({0, -LINE_HEIGHT, 0});
                *target = 0;
                shown->text = RandomID();
            } else {
                *target = LINE_HEIGHT;
            }
        });
}
