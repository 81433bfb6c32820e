#pragma once
// GamePanel: the in-game heads-up display, reached through `instance`.
//
// Its shared surface: the ball code, the game manager, the spawner and the remote configuration
// write its display fields directly and call its panel openers. When it starts it shows the
// score, the best score, the level and the level bar from the progress store.
//
// Its own controls: the two boosters (a colour ball or a 10t ball put on the ball in hand, from
// a stock; at a stock of 0 the count gives way to a refill button that plays a rewarded video
// for three more), the cash-out button, the restart and settings buttons, the bubble red
// envelope that floats up every HongbaoTime seconds for 5 s while the host can pay one, the
// compensation red envelope the game manager offers after a declined offer, and the
// congratulation banner, whose winners are invented and labelled as a simulation on its frame.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "game/host/ConfigData.h"
#include "game/host/VideoAnswer.h"
#include "game/play/ResultPanels.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class WithdrawalPanel_Fake;

class GamePanel : public engine::MonoBehaviour {
public:
    static constexpr float HONGBAO_SHOWN_SECONDS = 5;
    static constexpr float BANNER_INTERVAL = 20;
    static constexpr int32_t REFILL_STOCK = 3;
    static constexpr const char* VIDEO_NOT_READY_TIP = "广告加载失败，请重试！";

    static inline engine::Ref<GamePanel> instance;

    // ---- The shared surface ----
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
    int32_t ADconfig = ConfigData::DEFAULT_CONFIG;     // merges between red-envelope cues (remote "config")
    int32_t HongbaoTime = ConfigData::DEFAULT_ADICON;  // seconds between bubble red envelopes (remote "adicon")

    // ---- The HUD's own controls ----
    engine::Button* withdrawalBtn = nullptr;
    engine::Button* refreshBtn = nullptr;
    engine::Button* settingBtn = nullptr;
    engine::Button* colorballBtn = nullptr;
    engine::Button* t10ballBtn = nullptr;
    engine::Button* colorballAdBtn = nullptr;  // shown only while the colour-ball stock is 0 or less
    engine::Button* t10ballAdBtn = nullptr;
    engine::Button* HongbaoBall = nullptr;     // the bubble red envelope
    engine::Text* colorBallNum = nullptr;
    engine::Text* t10BallNum = nullptr;
    engine::GameObject* settingPanel = nullptr;
    engine::GameObject* banner = nullptr;
    engine::Text* bannerText = nullptr;
    bool iscolor = false;  // the refill video on its way is for the colour ball (else the 10t ball)
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    ::WithdrawalPanel_Fake* WithdrawalPanel_Fake = nullptr;
    engine::Transform* bannerStartPos = nullptr;
    engine::Transform* bannerEndPos = nullptr;
    static constexpr char constant[11] = "0123456789";

    void Awake() override;
    void Start() override;

    // The result panels open through ResultPanels, one at a time.
    void OpenVictorPanel();
    void OpenDefeatPanel();
    void OpenLevelPanel();
    void OpenLevelUpPanel() { OpenLevelPanel(); }
    // Input opens 0.2 s later.
    void OpenOnPressed();
    engine::Routine OpenPressed();
    // The host closed a screen of its own over the game (the argument is ignored): input opens
    // again, unless a panel of the game is still up or the next ball is still to come.
    void onLevelClose(const std::string& str);
    // A pop-up panel of the game, the settings panel or a window is up.
    bool AnyPanelShown() const;

    // Shows each booster's count, or its refill button while the stock is 0 or less.
    void UpdateProperty();
    // The host's answer to a refill video: "suss" sets the chosen stock to 3.
    void VideoCallback(const std::string& suss);
    void GenarateColorBall();
    void Genarate10tBall();
    void ColorBallAddThree();
    void T10BallAddThree();
    void OpenRefreshPanel();
    void OpenSettingpanel();
    void OnWithdrawalClick();
    void OnHongbaoBallClick();
    void OnHBCallBackBallClick();
    // One pass of the banner: an invented id, scaled open, scrolled, folded flat.
    void ShowBanner();
    // `Length` random digits; may start with 0.
    static std::string GenerateRandomNumber(int Length);

private:
    void OpenResult(ResultPanels::Kind kind);
    void ShowStock(int32_t count, engine::Text* number, engine::Button* refill);
    void RequestRefill(bool color);
    bool CanPutBooster() const;
    engine::Routine ShowHongBaoBall();
    engine::Routine BeginShowBanner();
    VideoAnswer _videoAnswer;  // the host's one answer to this panel's "showVideo"
};
