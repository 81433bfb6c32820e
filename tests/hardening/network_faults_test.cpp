// The two downloads the game makes (the remote configuration document and the network time) meet a
// local server that refuses, stalls, answers 500, answers garbage or answers 10 MB. The game plays
// on meanwhile (no frame waits for the network), applies nothing of a faulty answer and falls back
// to the device's day for the time.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Http.h"
#include "game/foundation/AppSettings.h"
#include "game/host/TimeTools.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemSpawner.h"
#include "game/play/WebGetJson.h"
#include "support/hardening_BotGame.h"
#include "support/platform_HttpTestServer.h"

namespace {

using platform_test::HttpTestServer;

constexpr const char* kDocument = R"({"config":5,"adicon":12,"redpackball":10,"levelInterval":20})";
constexpr const char* kTimeAnswer = R"({"sysTime1":"20240317101500","sysTime2":"2024-03-17 10:15:00"})";
constexpr int kDeviceDay = 5;  // the fixture's clock: 2024-03-05

enum class Fault { None, Refuse, Stall, Status500, Garbage, Huge };

struct Case {
    const char* name;
    Fault fault;
};
const Case kCases[] = {{"None", Fault::None},         {"Refuse", Fault::Refuse},   {"Stall", Fault::Stall},
                       {"Status500", Fault::Status500}, {"Garbage", Fault::Garbage}, {"Huge", Fault::Huge}};

// A reply that is the fault; with Fault::None the good answer itself.
HttpTestServer::Reply Faulty(Fault fault, const std::string& good) {
    switch (fault) {
        // A stalled server: the request gives up after its 30 s time-out and the values in place
        // stay. The download itself names no time-out; without one a stalled server would hold
        // the request, and the panel waiting on the time, for the whole run. The time-out is the
        // sound behaviour we keep.
        case Fault::Stall: return {HttpTestServer::Response(200, good), 30.0};
        // The good answer's body under an error status still counts as no answer. The document's
        // first reading applied any body that parsed, whatever the status; an error page or a
        // gateway's stale copy must not retune the game, so this is the sound behaviour.
        case Fault::Status500: return {HttpTestServer::Response(500, good)};
        case Fault::Garbage: {
            static constexpr char kGarbage[] = "\x16\x03\x01\x02\x00\xff\xfe garbage\r\n\r\n{{{";
            return {std::string(kGarbage, sizeof kGarbage - 1)};
        }
        // Ten megabytes that start like the document.
        case Fault::Huge: return {HttpTestServer::Response(200, good.substr(0, good.size() - 1) + std::string(10 << 20, ' ') + "}")};
        case Fault::None:
        case Fault::Refuse: break;
    }
    return {HttpTestServer::Response(200, good)};
}

struct Runner : engine::MonoBehaviour {};

class NetworkFaults : public BotGame, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        BotGame::SetUp();
        _savedTimeUrl = AppSettings::Current().timeServiceUrl;
        const Fault fault = GetParam().fault;
        _server.Route(WebGetJson::CONFIG_PATH, Faulty(fault, kDocument));
        _server.Route("/time", Faulty(fault, kTimeAnswer));
        const std::string base =
            fault == Fault::Refuse ? "http://127.0.0.1:" + std::to_string(HttpTestServer::UnusedPort()) : _server.Url("");
        AppSettings::Current().remoteConfigBaseUrl = base;
        AppSettings::Current().timeServiceUrl = base + "/time";
    }
    void TearDown() override {
        engine::Http::CancelAll();
        AppSettings::Current().timeServiceUrl = _savedTimeUrl;
        BotGame::TearDown();
    }

private:
    HttpTestServer _server;
    std::string _savedTimeUrl;
};

TEST_P(NetworkFaults, TheGamePlaysOnAndAppliesNothingFaulty) {
    const Fault fault = GetParam().fault;
    StartGame();
    std::optional<int> today;
    auto* runner = engine::GameObject::Create("TimeQuery")->AddComponent<Runner>();
    runner->StartCoroutine(TimeTools::LoadServerTime([&today](engine::DateTime date) { today = date.day; }));

    // Eight seconds of play, then on until the answers are in (game time runs far ahead of the
    // wall clock, so a slow transfer spans many seconds of play); the stall stays out.
    Bot bot(Bot::Policy::Greedy, 9);
    play(bot, 8);
    // The limit is generous: it only ends a run whose answers never come, and says so.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    const auto answered = [&today] { return today.has_value() && engine::Http::Pending() == 0; };
    while (fault != Fault::Stall && !answered() && std::chrono::steady_clock::now() < limit) play(bot, 0.1);
    if (fault != Fault::Stall)
        ASSERT_TRUE(answered()) << "the downloads were still out after 90 s: " << engine::Http::Pending() << " pending";
    EXPECT_GE(bot.drops(), 4) << "input opened and balls kept dropping while the network misbehaved";

    const GamePanel* panel = hud();
    if (fault == Fault::None) {  // the road works: without faults the answers arrive and apply
        EXPECT_EQ(today, 17);
        EXPECT_EQ(panel->HongbaoTime, 12);
        EXPECT_EQ(panel->ADconfig, 5);
        EXPECT_EQ(spawner()->chance, 10);
        EXPECT_EQ(manager()->levelInterval, 20);
        return;
    }
    if (fault == Fault::Stall) {
        EXPECT_GT(engine::Http::Pending(), 0u) << "the stalled requests are still out";
        EXPECT_FALSE(today.has_value());
    } else {
        EXPECT_EQ(today, kDeviceDay) << "the device's day stands in for a faulty time answer";
    }
    // The values in place stay (the bundled document's, and no red-envelope balls): the level
    // bar still moves.
    EXPECT_EQ(panel->HongbaoTime, ConfigData::DEFAULT_ADICON);
    EXPECT_EQ(panel->ADconfig, ConfigData::DEFAULT_CONFIG);
    EXPECT_EQ(spawner()->chance, 0);
    EXPECT_EQ(manager()->levelInterval, ConfigData::DEFAULT_LEVEL_INTERVAL);
    EXPECT_FLOAT_EQ(manager()->xpValue, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Faults, NetworkFaults, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
