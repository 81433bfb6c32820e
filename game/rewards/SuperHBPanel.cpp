/*
 * Makes the close button, when one is assigned, deactivate the panel.
 */
#include "game/rewards/SuperHBPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void SuperHBPanel::Start() {
    if (closeBtn) closeBtn->onClick.Subscribe([this] { gameObject()->SetActive(false); });
}
