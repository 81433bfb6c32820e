/*
 * Keeps the look of the amount buttons and the state of the cash-out button in step with what the
 * player picks.
 */
#include "game/play/CashOutRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace CashOutRows {

bool Choose(const std::vector<engine::Button*>& amounts, const std::shared_ptr<engine::Sprite> (&sprites)[2], int index) {
    if (index < 0 || index >= static_cast<int>(amounts.size())) return false;
    for (size_t i = 0; i < amounts.size(); ++i) {
        engine::Button* button = amounts[i];
        // Empty slots are skipped but still count, so an index keeps naming the same position.
        if (!button) continue;
        const bool chosen = static_cast<int>(i) == index;
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->sprite = sprites[chosen ? 1 : 0];
        if (button->transform()->childCount() > 1) button->transform()->GetChild(1)->gameObject()->SetActive(chosen);
    }
    return true;
}

void ConsentUnlocks(engine::Toggle* consent, engine::Button* cashOut) {
    if (!consent || !cashOut) return;
    // Set once directly, as the subscription only hears later changes. The handler holds the bare
    // pointer, so the button must outlive it.
    cashOut->interactable = consent->isOn();
    consent->onValueChanged.Subscribe([cashOut](bool on) { cashOut->interactable = on; });
}

}  // namespace CashOutRows
