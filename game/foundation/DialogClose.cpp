#include "game/foundation/DialogClose.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

// The dim is the dialog's root picture: a button over it without press feedback takes the taps
// outside, and one on the card keeps the card's own taps from reaching it.
void DialogClose::Awake() {
    auto* outside = gameObject()->AddComponent<engine::Button>();
    outside->pressScale = 1;
    outside->onClick.Subscribe([this] { Close(); });
    if (engine::Transform* card = transform()->Find("Card")) card->gameObject()->AddComponent<engine::Button>()->pressScale = 1;
}

bool DialogClose::Close() { return closeButton && closeButton->Click(); }
