/*
 * Plays the opening logo as a routine and then asks for the main menu. Start prepares the canvas
 * group and the fade time, which the routine reads, so it has to run first. StartLogoAnimation
 * awaits Fade, starts two colour tweens and waits out their length.
 */
#include "game/shell/AppStartController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/RoutineTicker.h"
#include "game/foundation/Yielders.h"
#include "game/shell/LevelLoader.h"

void AppStartController::Start() {
    // If either is unset the routine is not started, so the menu is not requested from here
    // either.
    if (!panel || !text) return;
    _textCanvasGroup = Extensions::GetOrAddComponent<engine::CanvasGroup>(text->gameObject());
    _fadeDuration = logoDuration * 0.25f;
    RoutineTicker::TryStartRoutineOnTicker(this, StartLogoAnimation(this));
}

// The routine outlives nothing it needs: it checks after every wait that the logo is still there.
engine::Routine AppStartController::StartLogoAnimation(engine::Ref<AppStartController> self) {
    // Hides the text before the fade raises it to 1.
    self->_textCanvasGroup->alpha = 0;
    engine::Routine fade = Fade(self);
    co_await std::move(fade);
    if (!self) co_return;

    const float colourSeconds = self->logoDuration * 0.5f;
    engine::Text* text = self->text;
    engine::Image* panel = self->panel;
    // Neither tween is awaited: both start together and last colourSeconds, so the single wait
    // below covers them.
    engine::Tweens::To([text] { return text->color; }, [text](engine::Color c) { text->color = c; },
                       engine::Color::black(), colourSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(text);
    engine::Tweens::To([panel] { return panel->color; }, [panel](engine::Color c) { panel->color = c; },
                       self->targetColor, colourSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(panel);
    co_await Yielders::WaitForSeconds(colourSeconds);
    if (!self) co_return;

    if (LevelLoader* loader = LevelLoader::Instance()) loader->LoadLevel(Constants::SceneIndexes::MainMenu);
}

// Touches nothing of self after its wait; the caller checks whether the logo still exists.
engine::Routine AppStartController::Fade(engine::Ref<AppStartController> self) {
    engine::CanvasGroup* group = self->_textCanvasGroup;
    engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.f,
                       self->_fadeDuration)
        .SetTarget(group);
    co_await Yielders::WaitForSeconds(self->_fadeDuration);
}
