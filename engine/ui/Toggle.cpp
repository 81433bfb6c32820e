#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

// The graphic may be given after the state was set; it catches up before the frame is drawn.
void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get(); g && g->enabled() != _isOn) g->SetEnabled(_isOn);
}

}  // namespace engine
