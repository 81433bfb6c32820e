#pragma once
// ScreenControll: fits the box frame to the screen and publishes the screen's aspect ratio
// (width ÷ height), which bounds how far the held ball can be dragged.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ScreenControll : public engine::MonoBehaviour {
public:
    static constexpr float FRAME_SCALE = 2.22f;

    static inline engine::Ref<ScreenControll> instance;

    float percentage = 0.5f;
    engine::Transform* fram = nullptr;

    void Awake() override;
    void Start() override;
};
