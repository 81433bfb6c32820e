#pragma once
// The settings panel of the game screen ("SettingPanel"): three switches (music, sound effects,
// vibration: on means off), the user agreement and privacy policy links, exit and close. It is
// built faded out and parked one screen below, at its hiding place ("SettingHidePos").
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GamePanel;

engine::GameObject* BuildSettingPanel(engine::Transform* canvas, GamePanel* hud);
