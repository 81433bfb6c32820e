#pragma once
// Toggle: a switch that flips on each click and reports its new state. Its graphic (a check mark
// or an "on" picture) is shown exactly while it is on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return _isOn; }
    // Reports the change through onValueChanged; setting the same state reports nothing.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override { ShowState(); }
    void LateUpdate() override;

protected:
    void OnPointerClick() override { SetIsOn(!_isOn); }

private:
    void ShowState();
    bool _isOn = false;
};

}  // namespace engine
