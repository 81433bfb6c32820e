#pragma once
// PrizePanel: the lucky wheel. Eight prize slots are lit one after another by a running
// highlight; a spin draws a grade from the odds table that fits the two bars, runs the highlight
// three fast laps and three slowing laps and stops it on the slot showing that grade's prize,
// then pays it: a step on the cash bar or the phone-fragment bar, or one booster ball.
//
// What it promises:
// - Ten spins a calendar day (the day of the month, compared when the panel is first opened
//   after the game starts), the first two free, the others behind a rewarded video. The count
//   is stored under the panel's object name + "ClickCount", the day under + "Day".
// - The tables keep both bars below 100: at cash 90 no cash grade is drawn, at phone 95 no
//   phone grade, and the largest steps (10 and 5) are smaller than what is left at those points.
// - A spin behind a watched video is also a step of the super red-envelope panel's video task.
// - A spin is paid exactly once: a start asked for while one is playing, or after the day's
//   tenth, is refused.
// - The walk never lights a slot outside `rewardList`, whatever `targetIndex` holds.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/host/VideoAnswer.h"
#include "game/rewards/StepData.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine
class General;
class MoneyFly;
class Prize_HbProgress;
class Prize_PhoneProgress;

class PrizePanel : public engine::MonoBehaviour {
public:
    static constexpr int GRADE_COUNT = 8;
    static constexpr int32_t DAILY_SPINS = 10;
    static constexpr int32_t FREE_SPINS = 2;
    using Table = std::array<float, GRADE_COUNT>;

    // Odds per grade: 0 cash +10, 1 phone +5, 2 cash +1, 3 phone +3, 4 cash +0.3, 5 phone +1,
    // 6 a 10t ball, 7 a colour ball.
    Table area{0.01f, 0.05f, 0.05f, 0.07f, 0.2f, 0.2f, 0.2f, 0.22f};
    Table phone_65{0.01f, 0.02f, 0.05f, 0.03f, 0.2f, 0.1f, 0.29f, 0.3f};
    Table phone_95{0.01f, 0.0f, 0.05f, 0.0f, 0.2f, 0.0f, 0.37f, 0.37f};
    Table hb_90{0.0f, 0.05f, 0.0f, 0.07f, 0.0f, 0.2f, 0.34f, 0.34f};
    Table def{0, 0, 0, 0, 0, 0, 0.5f, 0.5f};
    // The slot at which the walk for each grade stops; the highlight rests on the slot before it.
    std::array<int32_t, GRADE_COUNT> numbers{4, 2, 7, 0, 1, 5, 3, 6};

    // Scene references.
    std::array<std::shared_ptr<engine::Sprite>, 2> btnSprit;  // a slot: [0] normal, [1] lit
    std::vector<engine::GameObject*> rewardList;               // the slots in walking order, each with an Image
    engine::Text* titleText = nullptr;
    engine::Image* btn = nullptr;                              // the spin button's picture, with an Animator
    std::array<std::shared_ptr<engine::Sprite>, 2> btnSp;      // [0] free spin, [1] video spin
    Prize_HbProgress* prize_HbProgress = nullptr;
    Prize_PhoneProgress* prize_PhoneProgress = nullptr;
    std::array<General*, 2> general{};                         // [0] the 10t ball, [1] the colour ball
    MoneyFly* moneyFly = nullptr;

    // The walk's timing.
    float durationVal = 0.005f;
    int32_t loopTimes = 3;
    int32_t startLoopTime = 4;
    float startDur = 0.01f;

    // State.
    int32_t targetIndex = 0;
    std::vector<StepData> m_pieceList;
    float m_time = 0;
    bool m_isStart = false;
    int32_t m_playIdx = 0;
    bool isClick = true;  // idle: a spin may begin
    int32_t clickCount = 0;
    int32_t prize_Day = 0;
    int32_t playerDay = 0;
    int32_t random = 0;  // the grade drawn
    int32_t index = 0;   // the slot lit last

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void StartPrizeClick();
    // Starts a spin: "suss" after a watched video, empty for a free spin.
    void VideoCallback(const std::string& str);
    void SetActive(bool isOpen);

    // The table in force for these bars. Phone progress exactly 60 already counts as near the
    // goal (`phone_65`), like 90 for cash and 95 for phone.
    const Table& ChooseTable(float money, float phone) const;
    // A grade drawn by the table's weights; a grade of weight 0 is never drawn.
    static int32_t GetPrize(std::span<const float> prob);
    // The steps of a walk over `slotCount` slots stopping before `targetIndex` (taken modulo
    // the slot count).
    static std::vector<StepData> BuildWalk(int slotCount, int32_t targetIndex, int32_t startLoopTime, float startDur,
                                           float durationVal, int32_t loopTimes);
    // The remaining-spins line for a day's count.
    static std::string TitleFor(int32_t clickCount);

private:
    void Light(int32_t slot);
    void SetSlotPicture(int32_t slot, int which);
    void EndSpin();
    void Pay(int32_t grade);
    void QuietSpinButton();
    std::string Key(const char* suffix) const;
    bool _allowanceRead = false;
    VideoAnswer _videoAnswer;  // the host's one answer to this panel's "showVideo"
};
