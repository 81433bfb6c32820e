#pragma once
// Slider: a value between minValue and maxValue, set by pressing or dragging along it (left to
// right). The fill rectangle stretches from the left to the value and the handle sits at it.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return _value; }
    float normalizedValue() const;
    // Kept within min..max; reports a change through onValueChanged.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    void OnEnable() override { ShowValue(); }

protected:
    void OnPointerDown(Vec2 screen) override { FollowPointer(screen); }
    void OnDrag(Vec2 screen) override { FollowPointer(screen); }

private:
    void FollowPointer(Vec2 screen);
    void ShowValue();
    float _value = 0;
};

}  // namespace engine
