/*
 * Plays a checked script against the running game: the loop calls ApplyDue with the game time,
 * which carries out the due steps in order. Input steps inject events for the engine, host steps
 * send a message, and file steps write at once. The first failure is stored as text and stops all
 * later steps; the loop reads it to end the run.
 */
#include "app/ScriptPlayer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/FileCheck.h"
#include "app/Screenshot.h"
#include "app/StateDump.h"
#include "engine/input/Input.h"
#include "engine/platform/Http.h"
#include "engine/platform/NativeHost.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiAutomation.h"

namespace {
// Finishes the transfers under way between two frames; their answers are delivered here, as the
// frame loop would deliver them at its next poll.
void WaitForNetwork() {
    // The steady clock is used because game time stands still here and the wall clock may be set
    // back or forward.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    engine::Http::Poll();
    while (engine::Http::Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        // A short sleep keeps the wait from using a whole processor core.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Http::Poll();
    }
}
}  // namespace

// Scales each axis by itself and turns y over. On a 540 × 1080 screen the reference point (270,
// 540) becomes x 270 · 540 / 1080 = 135 and y (2160 − 540) · 1080 / 2160 = 810.
engine::Vec2 ScriptPlayer::ToScreen(engine::Vec2 reference) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {reference.x * w / 1080.f, (2160.f - reference.y) * h / 2160.f};
}

void ScriptPlayer::ApplyDue(double time) {
    // The small allowance covers rounding in summed frame times, so a step at 1 s is not put off a
    // frame when the clock reads a hair less.
    while (_failure.empty() && _next < _steps.size() && _steps[_next].at <= time + 1e-9) {
        Apply(_steps[_next], _next);
        // Moves on even past a step that failed; the stored failure is what ends the loop.
        ++_next;
    }
}

void ScriptPlayer::Apply(const ScriptStep& step, size_t index) {
    using Kind = ScriptStep::Kind;
    using engine::Input;
    switch (step.kind) {
        case Kind::Press: Input::InjectPointerDown(ToScreen(step.point)); break;
        case Kind::Drag: Input::InjectPointerMove(ToScreen(step.point)); break;
        case Kind::Release: Input::InjectPointerUp(); break;
        case Kind::Tap:
            // Both events are injected in one call, so no frame runs between the press and the
            // release.
            Input::InjectPointerDown(ToScreen(step.point));
            Input::InjectPointerUp();
            break;
        case Kind::Click: {
            std::string problem;
            if (!engine::UiAutomation::Click(step.text, &problem)) {
                char at[32];
                // Prints the time briefly, 1.5 rather than the 1.500000 of to_string.
                std::snprintf(at, sizeof at, "%g", step.at);
                _failure = "script step " + std::to_string(index) + " (at " + at + " s) cannot click " + step.text +
                           ": " + problem;
            }
            break;
        }
        case Kind::Key: Input::InjectKey(step.key); break;
        case Kind::Host: engine::NativeHost::SendMessage(step.object, step.method, step.arg); break;
        case Kind::Screenshot:
        case Kind::Dump: {
            // A step whose file cannot be written fails the script like a click that cannot be made.
            const std::string problem = FileCheck::ForWriting(step.text);
            // The path is checked first, so nothing is rendered or written for a path known to be
            // bad.
            const bool written = problem.empty() &&
                                 (step.kind == Kind::Dump ? WriteStateDump(step.text) : SaveScreenshot(step.text));
            if (!written) {
                char at[32];
                std::snprintf(at, sizeof at, "%g", step.at);
                // The reason is added only if the path check found one; a write that failed later
                // has none to give here.
                _failure = "script step " + std::to_string(index) + " (at " + at + " s) cannot write " + step.text +
                           (problem.empty() ? "" : ": it " + problem);
            }
            break;
        }
        // SIGKILL cannot be caught, so no handler, destructor or final save runs, which is what a
        // crash test needs.
        case Kind::Kill: std::raise(SIGKILL); break;
        case Kind::WaitNetwork: WaitForNetwork(); break;
    }
}
