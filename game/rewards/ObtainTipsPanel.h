#pragma once
// ObtainTipsPanel: the credited panel. The game manager fills its three texts (the amount, the
// balance before it, what is left to the cash-out threshold) and shows it when a red envelope it
// asked for is paid. While it is shown the host shows its native advert over the panel's lower
// part, and half a second after it opens a card advert. Closing it flies the amount to the
// balance.
#include "engine/core/MonoBehaviour.h"

class ObtainTipsPanel : public engine::MonoBehaviour {
public:
    static constexpr float CARD_AD_DELAY = 0.5f;
    static constexpr const char* NATIVE_AD_PLACE = "40";  // the host's placement of its native advert

    void OnEnable() override;
    void OnDisable() override;

    void CloseBtnClick();

private:
    engine::Routine ShowCardAdLater();
};
