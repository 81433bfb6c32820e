/*
 * A one-shot latch: the first Take after Asked clears it, whatever the answer's text says.
 */
#include "game/host/VideoAnswer.h"

#include "engine/core/Log.h"

bool VideoAnswer::Take(const std::string& panel, const std::string& text) {
    if (!_waiting) {
        engine::LogWarning(panel, ": VideoCallback \"", text, "\" for no video it asked for is ignored");
        return false;
    }
    _waiting = false;
    return true;
}
