/*
 * Drives a lone GameManager and checks how its step count and custom values become the target and
 * win numbers, and who gets a back press. The fixture hands it the kinds table, runs one frame so
 * that it has started, then empties the request log. BrevantUtility's flag and log are static and
 * outlive a test, so set-up resets both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/NativeHost.h"
#include "game/host/BrevantUtility.h"
#include "game/play/BallData.h"
#include "game/play/GameManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// The manager on its own, over the shipped kinds table (entry k holds 2^(k+1)).
class GameManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BrevantUtility::isAd = false;
        BrevantUtility::ClearRequestLog();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->dataBase.ballData = BallData::LoadFromFile(engine::Assets::Path("ball_kinds.json"));
        Frame();  // its start greets the (absent) host
        // The back key test counts requests from zero, so whatever the start logged has to go.
        BrevantUtility::ClearRequestLog();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // A failed ASSERT in the back key test returns while the flag is still true; the next test
        // must not inherit it.
        BrevantUtility::isAd = false;
    }
    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, TargetFollowsTheStepAndCustomCriteriaAreClamped) {
    struct Case {
        const char* name;
        int addlevel;
        bool custom;
        uint32_t target, win;                  // scene values
        uint32_t expectedTarget, expectedWin;  // after ValidateCriteria
    };
    // Step 0 gives 256 (entry 7) and each step doubles it, up to 131072 (entry 16). A custom
    // target is held between 8 and the step's own target: at step 0, 4096 becomes 256 and 2
    // becomes 8. A custom win is held between 8 and 131072.
    const Case cases[] = {
        {"fresh game", 0, false, 0, 0, 256, 131072},
        {"one target done", 1, false, 0, 0, 512, 131072},
        {"past the ladder's end", 40, false, 0, 0, 131072, 131072},
        {"a stored step beyond any index", 2147483647, false, 0, 0, 131072, 131072},
        {"custom target above the step's kind", 0, true, 4096, 1024, 256, 1024},
        {"custom target below kind 8", 0, true, 2, 4, 8, 8},
        {"custom values inside", 3, true, 512, 65536, 512, 65536},
        {"custom win above the ladder", 0, true, 128, 1u << 30, 128, 131072},
    };
    for (const Case& c : cases) {
        manager->addlevel = c.addlevel;
        manager->isCustomWinCriteria = c.custom;
        manager->targetCriteria = c.target;
        manager->winCriteria = c.win;
        manager->ValidateCriteria();
        EXPECT_EQ(manager->TargetCriteria(), c.expectedTarget) << c.name;
        EXPECT_EQ(manager->WinCriteria(), c.expectedWin) << c.name;
    }
}

// The back key closes the first shown pop-up in child order, one per press, and only then goes
// to the host.
TEST_F(GameManagerTest, BackKeyClosesOnePanelPerPressThenAsksTheHost) {
    // The inactive panel comes first in child order, so the first press has to skip it.
    GameObject* panels = GameObject::Create("Panels");
    GameObject* hidden = GameObject::Create("Hidden", panels->transform());
    GameObject* first = GameObject::Create("First", panels->transform());
    GameObject* second = GameObject::Create("Second", panels->transform());
    hidden->SetActive(false);
    manager->otherPanel = panels;
    BrevantUtility::isAd = true;
    // Clearing canPressed first means a true afterwards comes from this press. The message finds
    // the manager by its object name.
    auto back = [this] {
        manager->canPressed = false;
        engine::NativeHost::SendMessage("GameManager", "VessaBackPressed", "");
        Frame();
    };

    back();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(manager->canPressed);
    back();
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(manager->canPressed);
    EXPECT_TRUE(BrevantUtility::RequestLog().empty());

    back();
    ASSERT_EQ(BrevantUtility::RequestLog().size(), 1u);
    EXPECT_EQ(BrevantUtility::RequestLog().back().method, "onBackPressed");
    EXPECT_FALSE(manager->canPressed) << "the host's back key handling does not reopen input";

    BrevantUtility::isAd = false;
    back();
    EXPECT_EQ(BrevantUtility::RequestLog().size(), 1u) << "without a host the key does nothing";
}

}  // namespace
