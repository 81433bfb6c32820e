/*
 * Loads the player's progress from the stored keys when the scene object wakes. A new game is made
 * by rewriting keys and reloading the scene, not by changing the fields.
 */
#include "game/gameflow/GameDate.h"

#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/gameflow/GameManager.h"

using engine::Prefs;

void GameDate::Awake() {
    instance = this;
    score = Prefs::GetInt("Score");
    highestScore = Prefs::GetInt("HighestScore");
    // Anything but "false" counts as the first run. The defaults must be written before the reads
    // below, which pick them up.
    if (Prefs::GetString("FistGame") != "false") {
        Prefs::SetInt("ColorBallCount", 3);
        Prefs::SetInt("10tBallCount", 3);
        Prefs::SetString("FistGame", "false");
        Prefs::SetInt("Level", 1);
        Prefs::SetFloat("LevelProcess", 0);
    }
    colorBallCount = Prefs::GetInt("ColorBallCount");
    t10BallCount = Prefs::GetInt("10tBallCount");
    level = Prefs::GetInt("Level");
    levelProcess = Prefs::GetFloat("LevelProcess");
}

void GameDate::StartNewGame() {
    Prefs::SetInt("LockBall", 0);
    Prefs::SetInt("NewBall", 8);
    Prefs::SetString("ItemRoot", "");
    engine::SceneManager::LoadScene("Game");  // happens at the end of this frame
    // Still in time: the load waits for the end of the frame, so the new scene's Awake reads 0.
    Prefs::SetInt("Score", 0);
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = true;
}
