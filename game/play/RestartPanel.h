#pragma once
// RestartPanel: the player asked to start over; it costs a rewarded video when the host is there.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RestartPanel : public engine::MonoBehaviour {
public:
    engine::Text* scoreTxt = nullptr;
    engine::Text* highScoreTxt = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* okBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // The host's answer to the video this panel asked for: "suss" starts a new game.
    void VideoCallback(const std::string& result);

private:
    void OnOk();
};
