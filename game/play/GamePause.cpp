#include "game/play/GamePause.h"

#include "engine/core/Time.h"
#include "engine/platform/ApplicationFocus.h"
#include "game/foundation/AppSettings.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SettingsWindow.h"
#include "game/shell/WindowManager.h"

using engine::ApplicationFocus;

bool GamePause::Paused() {
    const GamePause* pause = Instance();
    return pause && pause->IsPaused();
}

void GamePause::Awake() {
    if (!InitializeInstance()) return;
    ApplicationFocus::SetRunInBackground(!AppSettings::Current().pauseOnFocusLoss);
    _focusToken = ApplicationFocus::focusChanged().Subscribe([this](bool focused) { Hold(Reason::FocusLost, !focused); });
    Hold(Reason::FocusLost, !ApplicationFocus::isFocused());
}

// The pause window is looked at every frame: whoever shows or hides it (its own buttons, the
// back key, the pause button), the game follows from the next frame on.
void GamePause::Update() {
    const WindowManager* windows = WindowManager::Instance();
    const BaseWindow* window = windows ? windows->GetWindow<SettingsWindow>() : nullptr;
    Hold(Reason::PauseWindow, window && window->IsShown());
}

void GamePause::OnDestroy() {
    ApplicationFocus::focusChanged().Unsubscribe(_focusToken);
    if (Instance() != this) return;
    _reasons = 0;
    Apply();
}

void GamePause::Hold(Reason reason, bool held) {
    const uint8_t was = _reasons;
    if (held) _reasons |= static_cast<uint8_t>(reason);
    else _reasons &= static_cast<uint8_t>(~static_cast<uint8_t>(reason));
    if (was != _reasons) Apply();
}

// The defeat panel only stills the field; its music plays on.
void GamePause::Apply() {
    engine::Time::SetTimeScale(IsPaused() ? 0.f : 1.f);
    const bool silent = (_reasons & ~static_cast<uint8_t>(Reason::Defeat)) != 0;
    if (AudioManager* audio = AudioManager::Instance()) audio->SetPaused(silent);
}
