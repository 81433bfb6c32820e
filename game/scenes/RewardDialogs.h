#pragma once
// The reward dialogs of the game screen, under the pop-up container the back key closes:
//   "GetHbPanel"            the red-envelope offer: a big open button, and a close cross that
//                           appears 3 s after each opening;
//   "ObtainTipsPanel"       the credited panel: the amount, the balance before it and what is
//                           left to cash-out, its texts and close button in the upper part (the
//                           host's native advert covers the lower part);
//   "WithdrawalPanel_Fake"  the display-only cash-out panel, labelled as such in plain words.
namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class GamePanel;

struct RewardDialogs {
    engine::GameObject* getHbPanel = nullptr;
    engine::GameObject* tipPanel = nullptr;
    engine::Text* obtainText = nullptr;
    engine::Text* currentText = nullptr;
    engine::Text* obTtargetText = nullptr;
};

RewardDialogs BuildRewardDialogs(engine::Transform* container, GamePanel* hud);
