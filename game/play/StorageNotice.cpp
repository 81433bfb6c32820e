/*
 * Queues notices and hands them to the game manager's toast one by one, from a per-frame check
 * that also watches the progress store.
 */
#include "game/play/StorageNotice.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/play/GameManager.h"

void StorageNotice::Awake() {
    instance = this;
    // The flag is static, so a reloaded scene does not repeat the notice.
    if (!_resetTold && !engine::Prefs::MovedAside().empty()) {
        _resetTold = true;
        Tell(PROGRESS_RESET);
    }
}

void StorageNotice::Update() {
    const bool saving = engine::Prefs::Saving();
    // Only the change from saving to failing tells; a lasting failure stays quiet.
    if (_saving && !saving) {
        engine::LogWarning("StorageNotice: the progress store is not saving");
        Tell(PROGRESS_DOWN);
    }
    _saving = saving;

    // The timer starts full and also runs while nothing waits, so a first notice shows without
    // delay.
    _shownFor += engine::Time::unscaledDeltaTime();
    if (_waiting.empty() || _shownFor < NOTICE_SECONDS) return;
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip(_waiting.front());
    _waiting.pop_front();
    _shownFor = 0;
}

void StorageNotice::Tell(const std::string& text) { _waiting.push_back(text); }
