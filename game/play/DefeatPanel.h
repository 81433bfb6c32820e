#pragma once
// DefeatPanel: the box is full. Shows the score and the best score; restarting begins a new game.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DefeatPanel : public engine::MonoBehaviour {
public:
    engine::Text* scoreTxt = nullptr;
    engine::Text* highScoreTxt = nullptr;
    engine::Button* closeBtn = nullptr;  // not bound: the box stays full
    engine::Button* restartBtn = nullptr;

    void Start() override;
    void OnEnable() override;
};
