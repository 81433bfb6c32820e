// The red-envelope offer and the credited panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/rewards/GetHbPanel.h"
#include "game/rewards/ObtainTipsPanel.h"
#include "game/rewards/RewardsFixture.h"

namespace {

// Two start-ups are compared here: StartWithHost installs scripted answers before the game starts,
// while a bare StartGame leaves no host to answer. Mark and Requests then show what each click
// sent.
class RewardPanelsTest : public RewardsFixture {
protected:
    void StartWithHost(const std::string& answers = R"({"isHbAvailable":"true"})") {
        UseScriptedHost(answers);
        StartGame();
        advance(0.1);
    }
    GetHbPanel* Offer() const { return manager()->getHbPanel->GetComponent<GetHbPanel>(); }
    // Activates the panel object directly, so no queue or manager decision stands between the test
    // and the offer; the frame lets the panel react before anything is checked.
    void OpenOffer() {
        manager()->getHbPanel->SetActive(true);
        Frame();
    }
};

TEST_F(RewardPanelsTest, TheOffersCloseButtonAppearsThreeSecondsAfterEachOpening) {
    StartWithHost();
    // The second pass is the point: a delay counted only once, or a button left visible from the
    // first opening, would fail the check at 2.9 s. The button must show by 2.9 + 0.2 = 3.1 s.
    for (int opening = 0; opening < 2; ++opening) {
        OpenOffer();
        advance(2.9);
        EXPECT_FALSE(Shown(Offer()->closerBtn)) << "opening " << opening;
        advance(0.2);
        EXPECT_TRUE(Shown(Offer()->closerBtn)) << "opening " << opening;
        manager()->getHbPanel->SetActive(false);
        Frame();
    }
    Offer()->isOne = true;
    OpenOffer();
    EXPECT_TRUE(Shown(Offer()->closerBtn)) << "at once when isOne is set";
}

TEST_F(RewardPanelsTest, TakingTheOfferAsksForTheRedEnvelopeVideoAndAwaitsTheCredit) {
    StartWithHost();
    OpenOffer();
    // Marked after the offer is open, so the exact comparison below covers the click alone.
    const size_t mark = Mark();
    ASSERT_TRUE(Click("HbOpenBtn"));
    EXPECT_FALSE(Shown(manager()->getHbPanel));
    EXPECT_TRUE(manager()->isTips);
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"startHBVideo true"}));
}

TEST_F(RewardPanelsTest, DecliningTheOfferLeadsToTheCompensationEnvelope) {
    StartWithHost();
    OpenOffer();
    // The close button shows only after its three seconds, so the click needs this wait.
    advance(3.1);
    const size_t mark = Mark();
    ASSERT_TRUE(Click("HbCloserBtn"));
    EXPECT_FALSE(Shown(manager()->getHbPanel));
    // The vectors are compared in order: closeEvent has to go out before the question about the
    // next envelope.
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"closeEvent", "isHbAvailable"}));
    advance(0.9);
    EXPECT_TRUE(Shown(hud()->HBCallBackBall));
}

TEST_F(RewardPanelsTest, WithoutAHostTheOfferOnlyClosesAndAsksNothing) {
    StartGame();
    advance(0.1);
    OpenOffer();
    size_t mark = Mark();
    ASSERT_TRUE(Click("HbOpenBtn"));
    EXPECT_FALSE(Shown(manager()->getHbPanel));
    EXPECT_FALSE(manager()->isTips);
    EXPECT_TRUE(Requests(mark).empty());

    OpenOffer();
    advance(3.1);
    mark = Mark();
    ASSERT_TRUE(Click("HbCloserBtn"));
    EXPECT_FALSE(Shown(manager()->getHbPanel));
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"isHbAvailable"})) << "the compensation path still asks";
    // Longer than the 0.9 s in which the ball appears when a host answers "true"; with no answer
    // it must stay hidden.
    advance(1);
    EXPECT_FALSE(Shown(hud()->HBCallBackBall));
}

TEST_F(RewardPanelsTest, TheHostsAdvertsFollowTheCreditedPanel) {
    StartWithHost();
    size_t mark = Mark();
    manager()->tipPanel->SetActive(true);
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"showHbNativeAd 40"}));
    // 0.45 s and then 0.55 s bracket the half-second delay of the card advert, whereas the native
    // advert is requested within SetActive itself, before time moves.
    advance(0.45);
    EXPECT_FALSE(Sent("showCardAd", mark));
    advance(0.1);
    EXPECT_TRUE(Sent("showCardAd", mark));
    mark = Mark();
    manager()->tipPanel->SetActive(false);
    EXPECT_EQ(Requests(mark), (std::vector<std::string>{"closeHbNativeAd"}));

    // Closed within half a second: no card advert.
    manager()->tipPanel->SetActive(true);
    advance(0.2);
    manager()->tipPanel->SetActive(false);
    // Marked after closing, so only a card advert left pending could show up in the following
    // second, which runs well past the half-second point.
    mark = Mark();
    advance(1);
    EXPECT_FALSE(Sent("showCardAd", mark));
}

TEST_F(RewardPanelsTest, ClosingTheCreditedPanelAlwaysFliesTheAmountEvenWithoutAHost) {
    StartGame();
    advance(0.1);
    manager()->tipPanel->SetActive(true);
    const size_t mark = Mark();
    ASSERT_TRUE(Click("ObtainCloseBtn"));
    EXPECT_FALSE(Shown(manager()->tipPanel));
    EXPECT_TRUE(Shown(hud()->addMoney));
    EXPECT_TRUE(Requests(mark).empty()) << "no adverts without the host";
}

}  // namespace
