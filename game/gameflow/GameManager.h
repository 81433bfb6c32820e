#pragma once
// GameManager: the game scene's manager. It greets the native host, restores the field saved on
// the last run, computes the current target ball and, one second after the scene starts, opens
// input and spawning. During play it holds the gates that input, spawner, balls and panels read
// and write (canPressed: input accepted; canProP: boosters accepted; lineCanShow: the aim line
// may show), the target and its step, the merge counter and the toast, and it answers the host's
// back key.
#include <cstdint>
#include <string>
#include <vector>

#include "game/balls/DataBase.h"
#include "game/foundation/SingletonBehaviourGeneric.h"

namespace engine {
class Text;
}

class GameManager : public SingletonBehaviourGeneric<GameManager> {
public:
    // Scene settings.
    bool isAD_Main = false;
    DataBase dataBase;
    int32_t rangeToSpawnCount = 4;
    bool isCustomWinCriteria = false;
    uint32_t winCriteria = 0;
    uint32_t targetCriteria = 0;
    engine::Transform* middlePos = nullptr;
    engine::Transform* lockPos = nullptr;
    engine::GameObject* tipWindow = nullptr;
    engine::Text* tipText = nullptr;
    engine::GameObject* otherPanel = nullptr;    // its direct children are the panels the back key closes

    // Gates.
    bool canPressed = false;
    bool canProP = true;
    bool lineCanShow = false;
    bool IsWin = false;

    // Progress of this scene.
    int32_t addlevel = -2;
    int32_t adCount = 0;
    int32_t levelInterval = 0;
    float xpValue = 0;

    // What the host told at start.
    std::string userId;
    float bonusAmount = 0;

    int32_t RangeToSpawnCount() const { return rangeToSpawnCount; }
    uint32_t WinCriteria() const { return winCriteria; }
    uint32_t TargetCriteria() const { return targetCriteria; }

    void Awake() override;
    void Start() override;

    // The spawn range of the kinds table from the spawner's offset on.
    std::vector<uint32_t> GetCriteriaRangeToSpawn() const;
    // The target ball was made: the next target, its lock ball and a save later.
    void CompleteTarget();
    void ValidateCriteria();
    // Stores the target step and the number of the ball held at the drop point.
    void SaveBallToLocal();
    // A two-second toast.
    void ShowTip(const std::string& content);
    // The merge code calls this every ADconfig merges; the game offers nothing there.
    void StartHB() {}
    // The host's back key (the argument is ignored).
    void VessaBackPressed(const std::string& type);

private:
    engine::Routine LoadAcive();
    engine::Routine CloseTip();
};
