#pragma once
// A scene object that stands in for a game object the host answers: it records every host
// callback it receives, in order, as "Method:text".
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class HostCallbackRecorder : public engine::MonoBehaviour {
public:
    // A new root object `name` that records the host's callbacks.
    static HostCallbackRecorder* Create(const std::string& name);

    std::vector<std::string> received;
};
