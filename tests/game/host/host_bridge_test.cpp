/*
 * Runs the game against a scripted host, or none, and checks both directions of the exchange: the
 * requests the game sends, read from BrevantUtility's log, and the answers as they appear in the
 * manager and the HUD. It also feeds configuration documents to WebGetJson and follows their
 * values into the HUD, the spawner and the manager. Host answers and remote documents are set up
 * before StartGame, because the game asks for them as it starts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemSpawner.h"
#include "game/play/WebGetJson.h"
#include "support/GameFixture.h"

namespace {

using Requests = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Copies at most count requests from the start of the log, and fewer if the log is shorter. Asking
// for three and expecting two therefore also proves that no third request was sent.
Requests FirstRequests(size_t count) {
    Requests out;
    for (const auto& r : BrevantUtility::RequestLog()) {
        if (out.size() == count) break;
        out.emplace_back(r.method, r.arg);
    }
    return out;
}

class HostBridgeTest : public GameFixture {};

TEST_F(HostBridgeTest, TheManagerGreetsTheHostInOrderAndShowsWhatItAnswers) {
    // Has to precede StartGame, as the greeting goes out while the game starts. Both answers are
    // strings, so the balance "12.5" has to be parsed into the number 12.5.
    UseScriptedHost(R"({"getUid":"20240305","getMoney":"12.5"})");
    StartGame();
    Frame();
    const Requests expected = {{"getUid", std::nullopt},
                               {"getMoney", std::nullopt},
                               {"setMoneyChangedListener", "GameManager"},
                               {"openGame", std::nullopt}};
    EXPECT_EQ(FirstRequests(4), expected);
    EXPECT_TRUE(BrevantUtility::isAd);
    EXPECT_EQ(manager()->userId, "20240305");
    EXPECT_FLOAT_EQ(manager()->bonusAmount, 12.5f);
    EXPECT_EQ(hud()->moneyTxt->text, "12.5");
    EXPECT_EQ(hud()->w_UserId->text, "ID:20240305");
}

TEST_F(HostBridgeTest, WithoutAHostOnlyTheOpeningIsSentAndNothingIsAsked) {
    StartGame();
    Frame();
    EXPECT_FALSE(BrevantUtility::isAd);
    // The cash-out panel preloads its video whether or not a host is there; nothing is asked.
    EXPECT_EQ(FirstRequests(3), (Requests{{"openGame", std::nullopt}, {"initVideo", "WithdrawalPanel"}}));
    EXPECT_EQ(manager()->userId, "");
    EXPECT_EQ(hud()->moneyTxt->text, "0");
}

// No balance is no "0": the wallet counts as unavailable and the HUD says it does not know.
TEST_F(HostBridgeTest, AMoneyAnswerThatIsNoNumberShowsNoBalance) {
    UseScriptedHost(R"({"getUid":"7","getMoney":"lots"})");
    StartGame();
    Frame();
    EXPECT_EQ(manager()->bonusAmount, 0.f);
    EXPECT_FALSE(manager()->walletAvailable);
    EXPECT_EQ(hud()->moneyTxt->text, GameManager::NO_BALANCE_TEXT);
}

TEST_F(HostBridgeTest, VibrationGoesOutOnlyWithTheHostAndTheSwitchAllowingIt) {
    StartGame();
    // Drops what the start of the game logged, so the checks below see only vibration requests.
    BrevantUtility::ClearRequestLog();
    BrevantUtility::SendShakeEvent("70");
    EXPECT_TRUE(BrevantUtility::RequestLog().empty()) << "no host";
    // Set by hand, as this test has no scripted host. With the flag on, the stored switch alone
    // decides.
    BrevantUtility::isAd = true;
    engine::Prefs::SetString("ShakeToggle", "true");
    BrevantUtility::SendShakeEvent("70");
    EXPECT_TRUE(BrevantUtility::RequestLog().empty()) << "vibration switched off";
    engine::Prefs::SetString("ShakeToggle", "True");  // compared exactly: this is not "true"
    // A different strength from the blocked calls, so the logged argument shows which call got
    // through.
    BrevantUtility::SendShakeEvent("40");
    // Stops here if nothing was logged, since back() on an empty log is undefined.
    ASSERT_EQ(BrevantUtility::RequestLog().size(), 1u);
    EXPECT_EQ(BrevantUtility::RequestLog().back().method, "Vibrate");
    EXPECT_EQ(BrevantUtility::RequestLog().back().arg, "40");
}

// The shipped scene takes its four tuning values from the document; a document that cannot be
// read changes nothing, a missing key applies 0, and a "levelInterval" below 1 (missing, 0 or
// negative) keeps the interval in place.
TEST_F(HostBridgeTest, RemoteConfigurationAppliesTheDocumentAsItStands) {
    StartGame();
    advance(0.5);
    ASSERT_FLOAT_EQ(manager()->xpValue, 0.05f) << "the fixture's document (20 merges a level) has arrived";
    auto* web = engine::GameObject::Find("WebGetJson")->GetComponent<WebGetJson>();
    // The expected state after a document has been applied: "config" ends up in ADconfig, "adicon"
    // in HongbaoTime, "redpackball" in the spawner's chance, and the interval in the manager,
    // where xpValue becomes 1 / levelInterval.
    struct Case {
        const char* body;
        int adConfig, bubbleSeconds, chance, levelInterval;
        float xp;
    };
    // The order matters, because the cases run on one game and each starts from what the previous
    // one left. An interval of 4 gives 0.25, and the 0 in the next row keeps both. The row with
    // "config" as the text "6" is refused as a whole, so its valid interval of 2 is not applied
    // either and 5 stays.
    const Case cases[] = {
        {R"({"config":5,"adicon":45,"redpackball":10,"levelInterval":4})", 5, 45, 10, 4, 0.25f},
        {R"({"config":3,"adicon":20,"redpackball":7,"levelInterval":0})", 3, 20, 7, 4, 0.25f},
        {R"({"config":2,"adicon":10,"redpackball":5,"levelInterval":5})", 2, 10, 5, 5, 0.2f},
        {R"({"config":2,"adicon":10,"redpackball":5})", 2, 10, 5, 5, 0.2f},
        {R"({"config":1,"adicon":9,"redpackball":4,"levelInterval":-3})", 1, 9, 4, 5, 0.2f},
        {"<html>not found</html>", 1, 9, 4, 5, 0.2f},
        {R"({"config":"6","levelInterval":2})", 1, 9, 4, 5, 0.2f},
        {"", 1, 9, 4, 5, 0.2f},
        {R"({"levelInterval":8})", 0, 0, 0, 8, 0.125f},
        {R"({"config":-1,"adicon":-4,"redpackball":1000,"levelInterval":1})", -1, -4, 1000, 1, 1.f},
        {R"({"config":0,"adicon":5,"redpackball":100,"levelInterval":2})", 0, 5, 100, 2, 0.5f},
    };
    for (const Case& c : cases) {
        // Hands the body over directly, so no request or waiting is needed between cases.
        web->Apply(c.body);
        EXPECT_EQ(hud()->ADconfig, c.adConfig) << c.body;
        EXPECT_EQ(hud()->HongbaoTime, c.bubbleSeconds) << c.body;
        EXPECT_EQ(spawner()->chance, c.chance) << c.body;
        EXPECT_EQ(manager()->levelInterval, c.levelInterval) << c.body;
        EXPECT_FLOAT_EQ(manager()->xpValue, c.xp) << c.body;
    }
}

TEST_F(HostBridgeTest, AnOversizedConfigurationDocumentIsIgnored) {
    // The document is well formed and its padding alone reaches the limit, so size is the only
    // ground for ignoring it. Had it been applied, the interval would be 4 and xpValue 0.25.
    UseRemoteConfig(R"({"config":5,"adicon":45,"redpackball":10,"levelInterval":4,"padding":")" +
                    std::string(WebGetJson::MAX_DOCUMENT_BYTES, 'x') + "\"}");
    StartGame();
    advance(0.5);
    EXPECT_EQ(manager()->levelInterval, ConfigData::DEFAULT_LEVEL_INTERVAL) << "the built-in defaults stay";
    EXPECT_FLOAT_EQ(manager()->xpValue, 0.05f);
    EXPECT_EQ(hud()->ADconfig, ConfigData::DEFAULT_CONFIG);
}

}  // namespace
