#pragma once
// StorageNotice: tells the player, in a toast, when what they earn is not being kept: the progress
// store cannot write ("存档暂不可用，进度不会保存", checked every frame, told again each time it
// starts failing) or the host's wallet is unavailable ("钱包暂不可用，奖励暂停发放", told by the
// game manager); and, once a run, when the progress was reset because the store was damaged
// ("存档已损坏，进度已重置"; the damaged file was moved aside, its new name is in the log).
// Notices wait for each other, one toast at a time. It sits on the game manager.
#include <deque>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class StorageNotice : public engine::MonoBehaviour {
public:
    static constexpr const char* PROGRESS_DOWN = "存档暂不可用，进度不会保存";
    static constexpr const char* WALLET_DOWN = "钱包暂不可用，奖励暂停发放";
    static constexpr const char* PROGRESS_RESET = "存档已损坏，进度已重置";
    static constexpr float NOTICE_SECONDS = 2;  // the toast's own time

    static inline engine::Ref<StorageNotice> instance;

    void Awake() override;
    void Update() override;

    // Shows `text` once the notices before it have had their time.
    void Tell(const std::string& text);

private:
    static inline bool _resetTold = false;  // the player heard of this run's reset store
    std::deque<std::string> _waiting;
    float _shownFor = NOTICE_SECONDS;
    bool _saving = true;
};
