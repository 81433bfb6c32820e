#pragma once
// AppStartController: the logo of the first scene. The logo text fades in over a quarter of
// logoDuration; then, over half of it, the text turns black while the panel behind it turns
// targetColor; then the main menu loads behind the cover (with the default of 1 s, 0.75 s after
// the start). The animation runs on the RoutineTicker. Nothing happens without a panel.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class AppStartController : public engine::MonoBehaviour {
public:
    engine::Image* panel = nullptr;
    engine::Text* text = nullptr;
    float logoDuration = 1;
    engine::Color targetColor = engine::Color::white();

    void Start() override;

private:
    static engine::Routine StartLogoAnimation(engine::Ref<AppStartController> self);
    static engine::Routine Fade(engine::Ref<AppStartController> self);

    float _fadeDuration = 0;
    engine::CanvasGroup* _textCanvasGroup = nullptr;
};
