/*
 * Fills the heads-up display from the progress record, wires its buttons and runs two endless
 * routines, one for the bubble envelope and one for the banner. Requests to the host go out as
 * text through BrevantUtility, and its later answers come back through the messages registered in
 * Awake. A booster press checks the gates and the ball in hand before it takes one from the stock
 * and stores the rest; a refill goes from RequestRefill to VideoCallback. The game manager's
 * canPressed is the gate shared with input: opening the settings closes it, onLevelClose and
 * OpenPressed open it.
 */
#include "game/play/GamePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Yielders.h"
#include "game/host/BrevantUtility.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/ItemSpawner.h"
#include "game/play/MoneyText.h"
#include "game/play/OfferQueue.h"
#include "game/play/PlayEvents.h"
#include "game/play/SettingPanel.h"
#include "game/play/WithdrawalPanel_Fake.h"
#include "game/shell/WindowManager.h"

using engine::Prefs;

namespace {
// Without a live game manager this does nothing, so callers need no check of their own.
void SetCanPressed(bool on) {
    if (GameManager* manager = GameManager::Instance()) manager->canPressed = on;
}

void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void Subscribe(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.Subscribe(std::move(action));
}

// Null when there is no spawner, when its newBall is unset or when that object carries no Ball.
// Both boosters refuse on null, before the stock is touched.
Ball* BallInHand() {
    ItemSpawner* spawner = ItemSpawner::Instance();
    return spawner && spawner->newBall ? spawner->newBall->GetComponent<Ball>() : nullptr;
}
}  // namespace

// Both handlers are in place before Start gives this object's name to the host as the listener, so
// an answer to that name finds them registered.
void GamePanel::Awake() {
    instance = this;
    RegisterMessage("onLevelClose", [this](const std::string& str) { onLevelClose(str); });
    RegisterMessage("VideoCallback", [this](const std::string& suss) {
        if (_videoAnswer.Take(gameObject()->name(), suss)) VideoCallback(suss);
    });
}

void GamePanel::Start() {
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("setLevelUpCloseListener", gameObject()->name());

    // Without a progress record the scores and stocks read 0, while the level and its bar fall
    // back to the stored keys.
    const GameDate* progress = GameDate::instance.Get();
    if (scoreText) scoreText->text = "当前积分" + std::to_string(progress ? progress->score : 0);
    if (highestScoreText) highestScoreText->text = std::to_string(progress ? progress->highestScore : 0);
    // The progress record's copies: the stored keys brought into their ranges.
    if (levelTxt) levelTxt->text = std::to_string(progress ? progress->level : Prefs::GetInt("Level"));
    if (levelProcess) levelProcess->SetFillAmount(progress ? progress->levelProcess : Prefs::GetFloat("LevelProcess"));

    Subscribe(colorballBtn, [this] { GenarateColorBall(); });
    Subscribe(t10ballBtn, [this] { Genarate10tBall(); });
    if (colorBallNum) colorBallNum->text = std::to_string(progress ? progress->colorBallCount : 0);
    if (t10BallNum) t10BallNum->text = std::to_string(progress ? progress->t10BallCount : 0);
    Subscribe(colorballAdBtn, [this] { ColorBallAddThree(); });
    Subscribe(t10ballAdBtn, [this] { T10BallAddThree(); });
    Subscribe(HongbaoBall, [this] { OnHongbaoBallClick(); });
    Subscribe(HBCallBackBall, [this] { OnHBCallBackBallClick(); });
    // Has to follow the plain counts written above: it hides a count of 0 again and puts the
    // refill button in its place.
    UpdateProperty();
    Subscribe(settingBtn, [this] { OpenSettingpanel(); });
    Subscribe(refreshBtn, [this] { OpenRefreshPanel(); });
    Subscribe(withdrawalBtn, [this] { OnWithdrawalClick(); });

    StartCoroutine(ShowHongBaoBall());
    StartCoroutine(BeginShowBanner());
}

// ---- Result panels ------------------------------------------------------------------------

// One result panel at a time: the line in front of them decides when each opens.
void GamePanel::OpenResult(ResultPanels::Kind kind) {
    if (ResultPanels* panels = ResultPanels::instance.Get()) panels->Open(kind);
    else engine::LogWarning("GamePanel: no result panels in the scene; ", ResultPanels::Name(kind), " stays shut");
}

void GamePanel::OpenVictorPanel() { OpenResult(ResultPanels::Kind::Victory); }

void GamePanel::OpenDefeatPanel() { OpenResult(ResultPanels::Kind::Defeat); }

// The level-up is a reward panel too: it takes its turn among them first.
void GamePanel::OpenLevelPanel() {
    // The HUD is looked up again when the entry's turn comes, since that may be long after this
    // call. If none is live by then, nothing opens.
    OfferQueue::Add(OfferQueue::Kind::LevelUp, [] {
        if (GamePanel* hud = GamePanel::instance.Get()) hud->OpenResult(ResultPanels::Kind::LevelUp);
    });
}

void GamePanel::OpenOnPressed() { StartCoroutine(OpenPressed()); }

engine::Routine GamePanel::OpenPressed() {
    co_await Yielders::WaitForSeconds(0.2f);
    SetCanPressed(true);
}

// A panel of the game still up keeps input closed: it opens input itself when it closes. So does
// the time between a drop and the next ball (no ball waits at the drop point): the spawner opens
// input when that ball comes, and a release before it would act on the ball still falling.
void GamePanel::onLevelClose(const std::string&) {
    const GameManager* manager = GameManager::Instance();
    // When the check fails, canPressed keeps its value; this method never closes input.
    if (!AnyPanelShown() && manager && manager->lineCanShow) SetCanPressed(true);
}

// Panels are found in three ways because they are shown in different ways. The settings panel is
// moved and faded in, not activated, so it is asked through IsShown.
bool GamePanel::AnyPanelShown() const {
    if (engine::GameObject::FindWithTag("Panel")) return true;
    const SettingPanel* settings = settingPanel ? settingPanel->GetComponent<SettingPanel>() : nullptr;
    if (settings && settings->IsShown()) return true;
    const WindowManager* windows = WindowManager::Instance();
    return windows && windows->IsHaveTopWindow();
}

// ---- Boosters -----------------------------------------------------------------------------

void GamePanel::ShowStock(int32_t count, engine::Text* number, engine::Button* refill) {
    // The count and the refill button trade places: a stock of 2 shows "2" and hides the button, a
    // stock of 0 does the reverse. An empty stock also asks the host to load a video ahead of the
    // press. That request repeats on each call, so spending one booster sends it again while the
    // other is empty.
    const bool empty = count <= 0;
    Show(number, !empty);
    if (number && !empty) number->text = std::to_string(count);
    Show(refill, empty);
    if (empty && BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
}

void GamePanel::UpdateProperty() {
    const GameDate* progress = GameDate::instance.Get();
    if (!progress) return;
    ShowStock(progress->colorBallCount, colorBallNum, colorballAdBtn);
    ShowStock(progress->t10BallCount, t10BallNum, t10ballAdBtn);
}

// isPropball keeps a second booster off the same ball. The two methods below set it and nothing in
// this class clears it, so code that brings a new ball has to.
bool GamePanel::CanPutBooster() const {
    const GameManager* manager = GameManager::Instance();
    return !isPropball && manager && manager->canProP;
}

void GamePanel::GenarateColorBall() {
    GameDate* progress = GameDate::instance.Get();
    Ball* held = BallInHand();
    // Every refusal comes before the first change, so a refused press costs no stock. A ball that
    // already is a 10t ball is refused, which keeps the two boosters from being combined.
    if (!CanPutBooster() || !progress || progress->colorBallCount <= 0 || !held || held->Is10tBall()) return;
    isPropball = true;
    progress->colorBallCount -= 1;
    // With a stock of 1 the record drops to 0 here, the refill button replaces the count, and 0 is
    // then stored.
    UpdateProperty();
    Prefs::SetInt("ColorBallCount", progress->colorBallCount);
    if (colorBallNum) colorBallNum->text = std::to_string(progress->colorBallCount);
    held->colorBall->gameObject()->SetActive(true);
    held->Picture()->SetLocalScale({0.25f, 0.25f, 0.25f});
    held->Picture()->GetChild(Ball::LABEL_CHILD)->gameObject()->SetActive(false);
}

void GamePanel::Genarate10tBall() {
    GameDate* progress = GameDate::instance.Get();
    Ball* held = BallInHand();
    // The mirror of the colour ball's check: here a ball that already is a colour ball is refused.
    if (!CanPutBooster() || !progress || progress->t10BallCount <= 0 || !held || held->IsColorBall()) return;
    isPropball = true;
    progress->t10BallCount -= 1;
    UpdateProperty();
    Prefs::SetInt("10tBallCount", progress->t10BallCount);
    if (t10BallNum) t10BallNum->text = std::to_string(progress->t10BallCount);
    held->t10Ball->gameObject()->SetActive(true);
    held->Picture()->SetLocalScale({0.25f, 0.25f, 0.25f});
    held->Picture()->GetChild(Ball::LABEL_CHILD)->gameObject()->SetActive(false);
}

void GamePanel::ColorBallAddThree() { RequestRefill(true); }

void GamePanel::T10BallAddThree() { RequestRefill(false); }

void GamePanel::RequestRefill(bool color) {
    // Remembered before any path is taken, because VideoCallback learns from this field, not from
    // an argument, which stock to fill. Without the host the refill is granted at once. With the
    // host but no playable video, one is requested and the player has to press again.
    iscolor = color;
    if (!BrevantUtility::isAd) return VideoCallback("suss");
    if (BrevantUtility::GetMessageToAnroid("isCarpPlayable") == "suss") {
        // Noted before the request is sent, so that even an answer arriving during the send is
        // expected.
        _videoAnswer.Asked();
        BrevantUtility::SendMessageToAnroid("showVideo", gameObject()->name());
        return;
    }
    BrevantUtility::SendMessageToAnroid("initVideo", gameObject()->name());
    if (GameManager* manager = GameManager::Instance()) manager->ShowTip(VIDEO_NOT_READY_TIP);
}

void GamePanel::VideoCallback(const std::string& suss) {
    GameDate* progress = GameDate::instance.Get();
    // Any answer other than "suss" leaves both stocks as they are and reports nothing back.
    if (suss != "suss" || !progress) return;
    // Set, not added: the refill button shows only at a stock of 0 or less.
    (iscolor ? progress->colorBallCount : progress->t10BallCount) = REFILL_STOCK;
    UpdateProperty();
    // Both stocks are stored though one changed; the other is written with the value it already
    // has.
    Prefs::SetInt("ColorBallCount", progress->colorBallCount);
    Prefs::SetInt("10tBallCount", progress->t10BallCount);
    // Without the host the refill came without a video: there is none to report.
    if (BrevantUtility::isAd) BrevantUtility::SendMessageToAnroid("completeVideo");
}

// ---- Buttons ------------------------------------------------------------------------------

void GamePanel::OpenRefreshPanel() { OpenResult(ResultPanels::Kind::Restart); }

void GamePanel::OpenSettingpanel() {
    if (!settingPanel) return;
    // Input closes before the half-second slide starts, so a press on the arriving panel does not
    // steer the ball behind it.
    SetCanPressed(false);
    engine::Transform* panel = settingPanel->transform();
    // Tweens still running from an earlier move or fade would write the same position and alpha as
    // the new ones, so they are ended first.
    engine::Tweens::Kill(panel);
    if (auto* group = settingPanel->GetComponent<engine::CanvasGroup>()) {
        engine::Tweens::Kill(group);
        // A tween built from a getter and a setter does not know its object. SetTarget names the
        // group, which is what lets Kill(group) find this fade on the next opening.
        engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, 0.5f)
            .SetEase(animationCurve)
            .SetTarget(group);
    }
    engine::Tweens::DOMove(panel, transform()->position(), 0.5f).SetEase(engine::Ease::InQuad);
}

void GamePanel::OnWithdrawalClick() {
    if (!BrevantUtility::isAd) {
        PlayEvents::cashOutPressed.Invoke();
        return;
    }
    BrevantUtility::SendMessageToAnroid("customerEvent", "tixian");
    // The host's balance: the chip may still be waiting for an amount on its way to it.
    if (w_MoneyTxt)
        if (const GameManager* manager = GameManager::Instance())
            w_MoneyTxt->text = manager->walletAvailable ? MoneyText::TwoDecimals(manager->bonusAmount)
                                                        : GameManager::NO_BALANCE_TEXT;
    // Inside this class the member hides the class of the same name, so the leading :: is needed
    // to name the type.
    if (::WithdrawalPanel_Fake* panel = WithdrawalPanel_Fake) panel->SetActive(true);
}

// ---- Red envelopes ------------------------------------------------------------------------

void GamePanel::OnHongbaoBallClick() {
    if (BrevantUtility::isAd) {
        // Raised before the payment is requested, so that the balance message it brings opens the
        // credited panel instead of the flying amount.
        if (GameManager* manager = GameManager::Instance()) manager->isTips = true;
        BrevantUtility::SendMessageToAnroid("customerEvent", "qipao");
        BrevantUtility::SendMessageToAnroid("startHBVideo", "false");
    }
    Show(HongbaoBall, false);
}

void GamePanel::OnHBCallBackBallClick() {
    GameManager* manager = GameManager::Instance();
    if (BrevantUtility::isAd) {
        if (manager) manager->isTips = true;
        BrevantUtility::SendMessageToAnroid("customerEvent", "buchang");
        BrevantUtility::SendMessageToAnroid("startHBVideo", "false");
    }
    // The envelope is hidden right below, so the manager's routine that times it has nothing left
    // to do.
    if (manager) manager->StopCallBackHongbao();
    Show(HBCallBackBall, false);
}

// HongbaoTime is read afresh each round, so a changed value counts from the next wait, and a
// negative one counts as 0. At 30 the envelope comes up at 30 s, goes at 35 s and is next due at
// 65 s. The five seconds pass even when the host cannot pay or the player has already pressed it.
engine::Routine GamePanel::ShowHongBaoBall() {
    for (;;) {
        co_await Yielders::WaitForSeconds(static_cast<float>(std::max(HongbaoTime, 0)));
        if (BrevantUtility::GetMessageToAnroid("isHbAvailable") == "true") Show(HongbaoBall, true);
        co_await Yielders::WaitForSeconds(HONGBAO_SHOWN_SECONDS);
        Show(HongbaoBall, false);
    }
}

// ---- Banner -------------------------------------------------------------------------------

std::string GamePanel::GenerateRandomNumber(int Length) {
    std::string digits;
    // The index must stay within 0 to 9: position 10 of constant is the string's terminator.
    for (int i = 0; i < Length; ++i) digits += constant[engine::Random::Range(0, 10)];
    return digits;
}

void GamePanel::ShowBanner() {
    if (!banner || !bannerText) return;
    const std::string id = GenerateRandomNumber(8);
    // The id is random and the amount is fixed text; no player's data and no host answer goes into
    // this line.
    bannerText->text = "恭喜ID<color=#00C303>" + id + "</color>用户成功提现<color=#F6FF00>100元</color>";
    engine::Transform* line = bannerText->transform();
    engine::Transform* frame = banner->transform();
    if (bannerStartPos) line->SetPosition(bannerStartPos->position());
    // The end is a local position, so the end marker has to share the line's parent to mean the
    // same place. Without a marker the line's own position is used, read after the move to the
    // start, and the text stays where it is.
    const engine::Vec3 end = bannerEndPos ? bannerEndPos->localPosition() : line->localPosition();
    const engine::AnimationCurve curve = animationCurve;
    // One pass takes 0.5 s to open, 8 s to scroll and 0.5 s to fold, 9 s in all, which fits within
    // BANNER_INTERVAL's 20 s before the next pass moves the line back.
    engine::Tweens::DOScale(frame, {1, 1, 1}, 0.5f).SetEase(curve).OnComplete([line, frame, end, curve] {
        engine::Tweens::DOLocalMove(line, end, 8).SetEase(curve).OnComplete(
            [frame, curve] { engine::Tweens::DOScale(frame, {1, 0, 1}, 0.5f).SetEase(curve); });
    });
}

engine::Routine GamePanel::BeginShowBanner() {
    for (;;) {
        ShowBanner();
        co_await Yielders::WaitForSeconds(BANNER_INTERVAL);
    }
}
