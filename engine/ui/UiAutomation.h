#pragma once
// UiAutomation: presses UI widgets from scripts, tests and the bot as a finger would. A widget
// named by path is tapped at the centre of its visible part, through the pointer's own hit
// test: a press lands only where a player could have pressed, and a widget that is covered,
// faded out, flat, off screen or clipped away is reported instead of pressed.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Selectable;

class UiAutomation {
public:
    UiAutomation() = delete;

    // Where a finger would tap a widget, or why it cannot: `problem` is empty when the widget is
    // interactable and visible and a tap at `point` (screen pixels) goes to it.
    struct Aim {
        Selectable* widget = nullptr;
        Vec2 point;
        std::string problem;
    };
    static Aim AimAt(const std::string& path);
    static Aim AimAt(Selectable* widget);

    // Taps the widget found by object path from a root ("Canvas/Panel/Button") or by a name that
    // exactly one active widget has. False, with the reason in `problem` when given, when there
    // is none, the name is ambiguous, or a finger could not press it.
    static bool Click(const std::string& path, std::string* problem = nullptr);
    // The same tap on a widget in hand (one of many alike, such as the rain's envelopes).
    static bool Click(Selectable* widget, std::string* problem = nullptr);
    // The active, enabled widget by path or unique name, or nullptr.
    static Selectable* Find(const std::string& path);
};

}  // namespace engine
