#pragma once
// LevelUpPanel: the level bar filled. Shows the new level; continuing reopens input 0.2 s later.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class LevelUpPanel : public engine::MonoBehaviour {
public:
    engine::Text* levelNum = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* continueBtn = nullptr;

    void Start() override;
    void OnEnable() override;
};
