#pragma once
// UiSprites: the pictures the UI widgets are drawn with, made by code:
//   "toggle_off", "toggle_on"  — a switch track with its knob at the left (grey) / right (green)
//   "slider_knob"              — a white disc with a soft grey rim
//   "checkmark"                — a white tick
//   "panel_bg"                 — a white rounded panel with a soft border (nine-slice, 40 px)
// All are white or neutral where the game tints them.
namespace engine {

class UiSprites {
public:
    UiSprites() = delete;
    // Registers the sprites (once; canvases call it when they are made).
    static void Register();
};

}  // namespace engine
