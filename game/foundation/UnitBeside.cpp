/*
 * Moves an amount and its unit so that they sit as one centred pair, working only when either text
 * differs from the last layout.
 */
#include "game/foundation/UnitBeside.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UnitBeside::LateUpdate() {
    if (!amount || !unit) return;
    const std::string texts = amount->text + '\n' + unit->text;
    if (texts == _laidOut) return;
    const float amountWidth = amount->preferredWidth(), unitWidth = unit->preferredWidth();
    // Returning before `_laidOut` is set makes the next frame try again.
    if (amountWidth <= 0) return;
    _laidOut = texts;
    // The amount's box ends where its last character does, the unit's box starts after the gap.
    const float left = -(amountWidth + gap + unitWidth) / 2;
    engine::RectTransform* amountBox = engine::RectTransform::Of(amount->gameObject());
    engine::RectTransform* unitBox = engine::RectTransform::Of(unit->gameObject());
    const float amountRight = left + amountWidth, unitLeft = amountRight + gap;
    // With widths 40 and 20 and a gap of 6, the amount spans -33 to 7 and the unit 13 to 33.
    amountBox->SetAnchoredPosition({amountRight - amountBox->sizeDelta().x / 2, amountBox->anchoredPosition().y});
    unitBox->SetAnchoredPosition({unitLeft + unitBox->sizeDelta().x / 2, unitBox->anchoredPosition().y});
}
