#pragma once
// GamePanel: the in-game heads-up display, reached through `instance`. The ball code, the game
// manager, the spawner and the remote configuration write its shared fields directly and call
// its panel openers; this is that shared surface. When it starts it shows the score,
// the best score, the level and the level bar from the progress store.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GamePanel : public engine::MonoBehaviour {
public:
    static inline engine::Ref<GamePanel> instance;

    engine::Text* scoreText = nullptr;         // "当前积分" and the score
    engine::Text* highestScoreText = nullptr;  // the best score, bare
    engine::Text* levelTxt = nullptr;
    engine::Image* levelProcess = nullptr;     // the level bar: fill 0..1
    engine::Text* moneyTxt = nullptr;          // the cash balance
    engine::Text* addMoney = nullptr;          // the amount that flies to the balance
    engine::Transform* addMoneyStartPos = nullptr;
    engine::Transform* addMoneyEndPos = nullptr;
    engine::GameObject* addHongBaoImg = nullptr;
    engine::Button* HBCallBackBall = nullptr;  // the compensation red envelope
    engine::GameObject* victorPanel = nullptr;
    engine::GameObject* restartPanel = nullptr;
    engine::GameObject* levelUpPanel = nullptr;
    engine::GameObject* defeatPanel = nullptr;
    engine::Text* w_MoneyTxt = nullptr;
    engine::Text* w_UserId = nullptr;

    bool isPropball = false;  // a booster is on the ball in hand
    int32_t ADconfig = 0;     // merges between red-envelope cues (remote "config")
    int32_t HongbaoTime = 30; // seconds between bubble red envelopes (remote "adicon")

    void Awake() override;
    void Start() override;

    void OpenVictorPanel();
    void OpenDefeatPanel();
    void OpenLevelPanel();
    void OpenLevelUpPanel() { OpenLevelPanel(); }
    // Input opens 0.2 s later.
    void OpenOnPressed();
    engine::Routine OpenPressed();
    // The host closed its level-up screen (the argument is ignored).
    void onLevelClose(const std::string& str);
};
