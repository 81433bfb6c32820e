#pragma once
// SuperHBPanel: the super red envelope's rules, a plain panel whose close button hides it.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Button;
}

class SuperHBPanel : public engine::MonoBehaviour {
public:
    engine::Button* closeBtn = nullptr;

    void Start() override;
};
