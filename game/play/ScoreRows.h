#pragma once
// ScoreRows: a result panel's "本局积分" and "最高积分" rows kept equal to the live score while the
// panel is up. The field goes on under some panels (a merge in flight lands, a pile settles and
// merges), and the panel must not go on showing a score the HUD beside it has left behind.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Text;
}

class ScoreRows : public engine::MonoBehaviour {
public:
    engine::Text* scoreTxt = nullptr;
    engine::Text* highScoreTxt = nullptr;

    void OnEnable() override;
    void LateUpdate() override;

private:
    int32_t _score = -1, _highScore = -1;  // what the rows show
};
