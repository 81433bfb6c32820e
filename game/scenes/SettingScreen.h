#pragma once
// The settings panel of the game screen ("SettingCanvas/SettingPanel"): three switches (music,
// sound effects, vibration: on means off), the music volume slider ("MusicVolumeSlider", stored
// under "MusicVolume" when the panel goes away), the user agreement and privacy policy links,
// exit and close. It has a canvas of its own over the HUD, so whatever is added to the HUD stays under it.
// It is built faded out and parked one screen below, at its hiding place ("SettingHidePos").
namespace engine {
class GameObject;
}
class GamePanel;

engine::GameObject* BuildSettingPanel(GamePanel* hud);
