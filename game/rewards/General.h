#pragma once
// General: the popup of a booster prize of the lucky wheel ("X1" and the booster's picture). It
// scales in over a second, stays two seconds and folds away again.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Text;
}

class General : public engine::MonoBehaviour {
public:
    engine::GameObject* scaleUI = nullptr;  // scales in from nothing
    engine::Text* countText = nullptr;

    void HongBaoCountTween();

private:
    engine::Routine Hide();
};
