// The cash-out panel: the cash-out button by state and amount, the views the host's task records
// switch to, sign-in behind a video, the cash-out answer and its record, the day check at start,
// task records that are not what the host promises, and one amount chosen from the first opening.
#include "game/rewards/WithdrawalPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/rewards/RewardsFixture.h"
#include "game/rewards/SuperPanel.h"

using engine::Prefs;

namespace {

// Host messages are addressed to this object name, and the panel's own requests carry it as their
// argument.
constexpr const char* kPanel = "WithdrawalPanel";

// Builds a record with one task. NeedCount is what is still missing, unlike the super panel's
// needCount: Record(0, 1) means one of two sign-ins is done. "todayAlready" is false in every
// record made here.
std::string Record(int status, int needCount, int totalCount = 2) {
    return R"({"todayAlready":false,"TxTask":[{"CurMoney":30,"NeedCount":)" + std::to_string(needCount) +
           R"(,"Status":)" + std::to_string(status) + R"(,"TaskType":1,"TotalCount":)" + std::to_string(totalCount) +
           "}]}";
}

// Start brings the panel up already open, with a host behind it, and the tests then drive it by
// taps and by messages to kPanel. Tests that need no host, or the HUD's own way in, load the scene
// themselves and fetch panel from the instance.
class WithdrawalPanelTest : public RewardsFixture {
protected:
    // The host answers videos as ready and watched unless a test says otherwise.
    void Start(const std::string& answers = R"({"isCarpPlayable":"suss"})") {
        UseScriptedHost(answers);
        StartGame();
        advance(1.1);
        panel = WithdrawalPanel::instance.Get();
        ASSERT_NE(panel, nullptr);
        // Opened directly, as the widgets have to be on screen for the taps that follow.
        panel->SetActive(true);
    }
    std::string Toast() const { return Shown(manager()->tipWindow) ? manager()->tipText->text : ""; }
    // Amount i alone shows as chosen: its mark and the selected picture, and no other amount either.
    bool Selected(int i) const {
        // Every amount is checked, not just the i-th, so a second one left marked fails too.
        for (size_t n = 0; n < panel->moneysBtns.size(); ++n) {
            const engine::Button* button = panel->moneysBtns[n];
            const bool chosen = static_cast<int>(n) == i;
            // The mark is the second child of the amount's button, so reordering the children in
            // the scene breaks this check.
            if (button->transform()->GetChild(1)->gameObject()->activeSelf() != chosen) return false;
            if ((button->gameObject()->GetComponent<engine::Image>()->sprite == panel->sp[1]) != chosen) return false;
        }
        return true;
    }
    engine::Color SignInTint() const { return panel->singInBtn->gameObject()->GetComponent<engine::Image>()->color; }

    WithdrawalPanel* panel = nullptr;
};

TEST_F(WithdrawalPanelTest, TheCashOutButtonAnswersByStateAndAmount) {
    Start();
    ASSERT_FALSE(panel->tiXianBtn->IsInteractable()) << "not before consent";
    ASSERT_TRUE(Click("WithdrawalConsent"));
    // The state is a string matched by its exact text, "Flase" included, as that is how the panel
    // sets and stores it. "True" lets the first amount through, "1" means sign-ins are still due,
    // "Flase" means the first amount is spent, and the empty string is the state with no record.
    const struct {
        const char* state;
        int amount;
        const char* tip;  // nullptr: "wxtx" goes to the host; "": nothing at all
    } cases[] = {
        {"True", 0, nullptr},
        {"True", 1, "请先提现0.3元新人专享"},
        {"1", 0, "请先完成签到任务"},
        {"1", 2, "请先提现0.3元新人专享"},
        {"Flase", 0, "该金额只能提现1次"},
        {"Flase", 1, "余额不足，请继续合成球获得红包"},
        {"", 0, ""},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("state \"") + c.state + "\", amount " + std::to_string(c.amount));
        // The tip of the case before would otherwise still be showing where this one expects none.
        manager()->tipWindow->SetActive(false);
        panel->isReceive = c.state;
        ASSERT_TRUE(Click("WithdrawalAmount" + std::to_string(c.amount)));
        // Taken after the amount is chosen, so only requests made by the cash-out tap are
        // compared.
        const size_t mark = Mark();
        ASSERT_TRUE(Click("WithdrawalTiXianBtn"));
        // Any tip, even the empty one, means that nothing goes to the host; only nullptr expects
        // the request.
        EXPECT_EQ(Requests(mark), c.tip ? std::vector<std::string>{} : std::vector<std::string>{"wxtx WithdrawalPanel"});
        EXPECT_EQ(Toast(), c.tip ? c.tip : "");
    }
}

TEST_F(WithdrawalPanelTest, TaskRecordsSwitchTheViews) {
    Start();
    // Status 0 gives state "1" and the task area, 1 gives "True" and the ready area, and 3 gives
    // "Flase" with neither area and the choice moved to amount 1. The content text counts sign-ins
    // done, total minus need: 2 - 1 shows as 1/2.
    const struct {
        std::string record;
        bool signedToday;
        const char* state;
        bool taskArea, readyArea, signInShown;
        int selected;
        const char* tip;
        const char* content;  // nullptr: not looked at
        float contentWidth;
    } cases[] = {
        {Record(0, 2), false, "1", true, false, true, 0, "连续<color=#F1FF00>签到</color>2次即可提现",
         "连续签到2次可提现<color=#FF0024>(0/2)</color>", 290},
        {Record(0, 1), false, "1", true, false, true, 0, "请<color=#F1FF00>签到</color>提现",
         "连续签到2次可提现<color=#FF0024>(1/2)</color>", 290},
        {Record(0, 1), true, "1", true, false, false, 0, "今日已签到，明日签到可提现", "今日已签到，明日签到可提现", 448},
        {Record(1, 0), true, "True", false, true, false, 0, "请立即<color=#F1FF00>提现</color>", nullptr, 0},
        {Record(3, 0), false, "Flase", false, false, false, 1, "还差<color=#F1FF00>100.00</color>元即可提现", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record + (c.signedToday ? " signed in today" : ""));
        // Set on the panel because the records do not say it; it separates the second case from
        // the third, whose records are identical.
        panel->isSignIn = c.signedToday;
        Deliver(kPanel, "onTaskCallBack", c.record);
        EXPECT_EQ(panel->isReceive, c.state);
        EXPECT_EQ(Prefs::GetString("WithdrawalPanelIsReceiveState"), c.state);
        EXPECT_EQ(Shown(panel->taskBg), c.taskArea);
        EXPECT_EQ(Shown(panel->tixianBg), c.readyArea);
        // The button is looked at only where the task area is meant to be showing.
        if (c.taskArea) {
            EXPECT_EQ(Shown(panel->singInBtn), c.signInShown);
        }
        EXPECT_TRUE(Selected(c.selected));
        EXPECT_EQ(panel->tipText->text, c.tip);
        if (c.content) {
            EXPECT_EQ(panel->contentText->text, c.content);
            EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->contentText->gameObject())->sizeDelta().x, c.contentWidth);
        }
    }
    // The done view greys the first amount and takes its badge away.
    EXPECT_EQ(panel->moneysBtns[0]->gameObject()->GetComponent<engine::Image>()->color, panel->n_color);
    EXPECT_FALSE(Shown(panel->angleText));
}

// The done view's remainder counts the host's balance, not the HUD's chip that an amount is
// still flying to.
TEST_F(WithdrawalPanelTest, TheDoneViewCountsWhatIsLeftFromTheHostsBalance) {
    Start(R"({"isCarpPlayable":"suss","getMoney":"12"})");
    // Raises the balance to 12.5, of which 0.5 is the part still on its way to the HUD.
    Deliver("GameManager", "MoneyCallback", "0.5,12.5,false");
    advance(0.5);
    // The HUD must still show the old 12 at this point; once it caught up, both sources would
    // agree and the test could not tell them apart.
    ASSERT_EQ(hud()->moneyTxt->text, "12");
    Deliver(kPanel, "onTaskCallBack", Record(3, 0));
    // 100 - 12.5 = 87.50. Counting from the HUD's 12 would give 88.00.
    EXPECT_EQ(panel->tipText->text, "还差<color=#F1FF00>87.50</color>元即可提现");
}

TEST_F(WithdrawalPanelTest, NoSignInDoneYetStartsTheTaskOver) {
    Start();
    // One sign-in is set up locally, in fields and in storage, against a record that says both of
    // two are still missing. The record wins, and the stored mark goes as well.
    panel->singInCount = 1;
    panel->isSignIn = true;
    Prefs::SetString("WithdrawalPanelSignState", "True");
    Deliver(kPanel, "onTaskCallBack", Record(0, 2));
    EXPECT_EQ(panel->singInCount, 0);
    EXPECT_FALSE(panel->isSignIn);
    EXPECT_EQ(Prefs::GetString("WithdrawalPanelSignState"), "");
    EXPECT_EQ(SignInTint(), engine::Color::white());
}

TEST_F(WithdrawalPanelTest, ARecordThatIsNotTheHostsPromiseChangesNothing) {
    Start();
    // A good record first, so that there is a state "1" to be kept.
    Deliver(kPanel, "onTaskCallBack", Record(0, 2));
    warnings.clear();
    // In turn: empty, no JSON, not an object, no task list, an empty list, and a list of the wrong
    // type.
    for (const char* text : {"", "not json", "[1,2]", "{}", R"({"TxTask":[]})", R"({"TxTask":"none"})"}) {
        SCOPED_TRACE(text);
        Deliver(kPanel, "onTaskCallBack", text);
        EXPECT_EQ(panel->isReceive, "1");
    }
    // One warning for each of the six texts; clearing the list beforehand keeps earlier ones out
    // of the count.
    EXPECT_EQ(Mentioning(warnings, "onTaskCallBack without a task record"), 6);
    Deliver(kPanel, "onTaskCallBack", Record(2, 0));  // a status the panel does not know
    EXPECT_EQ(panel->isReceive, "1");
    EXPECT_TRUE(Shown(panel->taskBg));
}

TEST_F(WithdrawalPanelTest, SignInBehindAVideo) {
    // The two delays add up to 0.6 s, so one second is enough for the whole exchange.
    Start(R"({"isCarpPlayable":"suss","showVideo":{"method":"VideoCallback","arg":"suss","after":0.5},
              "completeSignIn":{"method":"onCompleteCallBack","arg":"suss","after":0.1}})");
    Deliver(kPanel, "onTaskCallBack", Record(0, 2));
    const size_t mark = Mark();
    ASSERT_TRUE(Click("SingInBtn"));
    advance(1);
    // The order is the point: readiness is asked before showing, and the sign-in goes out only
    // after the video has been reported as watched.
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"isCarpPlayable", "showVideo WithdrawalPanel", "completeVideo",
                                                         "completeSignIn WithdrawalPanel"}));
    EXPECT_TRUE(panel->isSignIn);
    EXPECT_EQ(panel->singInCount, 1);
    EXPECT_EQ(Prefs::GetInt("WithdrawalPanelSingInCount"), 1);
    EXPECT_EQ(Prefs::GetString("WithdrawalPanelSignState"), "True");
    EXPECT_EQ(SignInTint(), panel->n_color);
    EXPECT_EQ(SuperPanel::instance->taskItems.totalTask[2].needCount, 0) << "the video task is not in progress yet";

    // Signed in today: only the hint, no video.
    ASSERT_TRUE(Click("SingInBtn"));
    // One sign-in is left of the two, 2 - 1.
    EXPECT_EQ(Toast(), "明日再签到1次可立即提现！");
    // Cleared so that only the full count can stop the next tap, not today's sign-in.
    panel->isSignIn = false;
    panel->singInCount = 2;
    const size_t full = Mark();
    ASSERT_TRUE(Click("SingInBtn"));
    EXPECT_EQ(Toast(), "签到次数已满，可立即提现");
    EXPECT_TRUE(Requests(full).empty());

    // A refused sign-in gives a tip and leaves the count as it was.
    Deliver(kPanel, "onCompleteCallBack", "fail");
    EXPECT_EQ(Toast(), "签到失败");
    EXPECT_EQ(panel->singInCount, 2);
}

TEST_F(WithdrawalPanelTest, AVideoThatIsNotReadyIsAskedForAgain) {
    Start(R"({"isCarpPlayable":"fail"})");
    Deliver(kPanel, "onTaskCallBack", Record(0, 2));
    const size_t mark = Mark();
    ASSERT_TRUE(Click("SingInBtn"));
    // No "showVideo" follows a failed readiness check; a new load is requested instead.
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"isCarpPlayable", "initVideo WithdrawalPanel"}));
    EXPECT_EQ(Toast(), "广告加载失败，请重试！");
    Deliver(kPanel, "VideoCallback", "closed");
    // Still the two requests from the tap: neither "completeVideo" nor "completeSignIn" was added.
    EXPECT_EQ(Requests(mark).size(), 2u) << "a video not watched grants nothing";
}

TEST_F(WithdrawalPanelTest, ItOpensWithTheNewcomerAmountAloneChosen) {
    StartGame();
    advance(1.1);
    panel = WithdrawalPanel::instance.Get();
    ASSERT_TRUE(Click("WithdrawalBtn"));
    Frame();
    EXPECT_EQ(panel->moneyIndex, 0);
    EXPECT_TRUE(Selected(0)) << "before any task record, the amount a cash-out asks for is the one shown chosen";
    ASSERT_TRUE(Click("WithdrawalAmount2"));
    // The choice moves rather than adds: Selected(2) fails if the first amount keeps its mark.
    EXPECT_TRUE(Selected(2));
}

TEST_F(WithdrawalPanelTest, WithoutAHostSignInDoesNothingAfterItsChecks) {
    StartGame();
    advance(1.1);
    panel = WithdrawalPanel::instance.Get();
    ASSERT_TRUE(Click("WithdrawalBtn")) << "the HUD's cash-out button opens this panel without a host";
    EXPECT_TRUE(panel->isOpen());
    EXPECT_FALSE(manager()->canPressed);
    const size_t mark = Mark();
    ASSERT_TRUE(Click("SingInBtn"));
    EXPECT_TRUE(Requests(mark).empty());
    // No tip either, so a missing host is not shown to the player as a video that failed to load.
    EXPECT_EQ(Toast(), "");
    ASSERT_TRUE(Click("WithdrawalCloseBtn"));
    EXPECT_FALSE(panel->isOpen());
    EXPECT_TRUE(manager()->canPressed);
}

TEST_F(WithdrawalPanelTest, ACashOutIsRecordedWithItsTime) {
    Start();
    Deliver(kPanel, "onTaskCallBack", Record(1, 0));
    ASSERT_TRUE(Click("WithdrawalRecordBtn"));
    // Without a cash-out on record the button only gives a tip; after one it opens the record
    // view, checked below.
    EXPECT_EQ(Toast(), "无提现记录");
    // Single-digit month, day, hour and minute show that the time is written with leading zeros.
    engine::LocalClock::Fix({2024, 3, 5, 9, 7, 30});
    Deliver(kPanel, "onTXCallBack", "suss");
    EXPECT_EQ(Toast(), "已提现成功");
    // The success message alone ends the ready state; no new task record is needed.
    EXPECT_EQ(panel->isReceive, "Flase");
    EXPECT_EQ(panel->item_Time->text, "2024-03-05 09:07:30");
    EXPECT_EQ(Prefs::GetString("WithdrawalPanelTime"), "2024-03-05 09:07:30");
    ASSERT_TRUE(Click("WithdrawalRecordBtn"));
    EXPECT_TRUE(Shown(panel->tixianUI));

    Deliver(kPanel, "onTXCallBack", "fail");
    EXPECT_EQ(Toast(), "提现失败");
    // A failed attempt leaves the time of the last successful one in place.
    EXPECT_EQ(panel->item_Time->text, "2024-03-05 09:07:30");
}

TEST_F(WithdrawalPanelTest, TheDayCheckClearsYesterdaysSignInOnly) {
    // Signed in on the 4th; the first start on the 5th clears it, a second start keeps today's.
    // That second start relies on the day check storing the day it saw ("ToolsTime" 5), the sound
    // behaviour: with only the very first day stored, every start on the 5th would clear it.
    Prefs::SetInt("ToolsTime", 4);
    // Stored before Start, since the day check runs while the scene starts.
    Prefs::SetString("WithdrawalPanelSignState", "True");
    Start();
    EXPECT_FALSE(panel->isSignIn);
    EXPECT_EQ(Prefs::GetString("WithdrawalPanelSignState"), "");
    EXPECT_EQ(Prefs::GetInt("ToolsTime"), 5);

    // Stands for a sign-in made on the 5th, after that day's first start has cleared the old one.
    Prefs::SetString("WithdrawalPanelSignState", "True");
    // Plain StartGame keeps the panel closed, so the tint below is already in place before any
    // opening.
    StartGame();
    advance(0.1);
    // The reload makes a new panel, so the old pointer must not be used any more.
    panel = WithdrawalPanel::instance.Get();
    EXPECT_TRUE(panel->isSignIn);
    EXPECT_EQ(SignInTint(), panel->n_color);
}

}  // namespace
