#pragma once
// UiAutomation: presses UI widgets from scripts and tests as a player would, by name.
#include <string>

namespace engine {

class Selectable;

class UiAutomation {
public:
    UiAutomation() = delete;
    // Finds the active button (or toggle) by object path from a root ("Canvas/Panel/Button") or
    // by a name that exactly one active widget has, and clicks it when it is interactable.
    // False when there is none, the name is ambiguous, or it is not interactable.
    static bool Click(const std::string& path);
    static Selectable* Find(const std::string& path);
};

}  // namespace engine
