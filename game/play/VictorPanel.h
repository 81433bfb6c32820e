#pragma once
// VictorPanel: a target ball was made. Continuing reopens input 0.2 s later, closing at once.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class VictorPanel : public engine::MonoBehaviour {
public:
    engine::Button* closeBtn = nullptr;
    engine::Button* continueBtn = nullptr;
    engine::Text* scoreTxt = nullptr;
    engine::Text* highScoreTxt = nullptr;

    void Start() override;
    void OnEnable() override;
};
