// One watched video, one reward: every video-gated reward end to end (the real pellix binary,
// headless, the simulated host with its wallet), with the host's "suss" answer repeated at the
// panel that earned it, and the ledger read back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Prefs.h"
#include "nativehost/Wallet.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

std::string Suss(double at, const std::string& object) {
    return R"({"at":)" + std::to_string(at) + R"(,"host":{"object":")" + object +
           R"(","method":"VideoCallback","arg":"suss"}})";
}

struct Case {
    const char* reward;
    int mergeCue;                                   // "config" of the remote document
    std::vector<std::pair<const char*, int>> ints;  // stored before the run
    std::vector<std::string> steps;                 // the dump comes at the end
    double seconds;
    std::vector<std::pair<const char*, int>> requests;  // how often each request went out
    const char* ledgerSource;                           // the one row's request; nullptr: no row
};

// A saved 8 at the bottom of the box: the first drop merges with it.
const char* kOneEight = R"({"itemPos":[{"criteria":8,"isHbBall":false,"posx":0,"posy":-3.9,"posz":0}]})";

TEST(VideoRewardOnceE2E, RepeatedAnswersGrantAndPayEachRewardOnce) {
    const std::vector<Case> cases{
        // The day's first rain asks for its envelope once; answers at the rain panel and at its
        // entry button pay nothing and start no rain.
        {"rain",
         0,
         {},
         {ClickAt(1.5, "HbBtn"), Suss(5, "RedRainPanel"), Suss(10, "HbBtn"), Suss(19, "RedRainPanel"),
          Suss(19.5, "RedRainPanel"), Suss(21, "HbBtn"), Suss(25, "RedRainPanel")},
         45,
         {{"getHB", 1}, {"customerEvent hongbaoyu", 1}},
         "getHB"},
        // A video spin (the day's two free ones are used up) spins once.
        {"wheel spin",
         0,
         {{"PrizePanelDay", 5}, {"PrizePanelClickCount", 2}},
         {ClickAt(1.5, "PrizeBtn"), ClickAt(2, "StartBtn"), Suss(14, "PrizePanel"), Suss(15, "PrizePanel"),
          Suss(27, "PrizePanel")},
         40,
         {{"showVideo PrizePanel", 1}, {"completeVideo", 1}, {"customerEvent choujiang", 1}},
         nullptr},
        // A booster refill is granted and reported once.
        {"booster refill",
         0,
         {{"ColorBallCount", 0}},
         {ClickAt(1.2, "ColorBallAdBtn"), Suss(3, "GamePanel"), Suss(3.5, "GamePanel"), Suss(4, "GamePanel")},
         5,
         {{"showVideo GamePanel", 1}, {"completeVideo", 1}},
         nullptr},
        // The taken offer is the host's own video: answers sent at the panels pay nothing more.
        {"offer",
         1,
         {},
         {R"({"at":1.2,"press":[540,700]})", R"({"at":1.3,"release":true})", ClickAt(3.4, "HbOpenBtn"),
          Suss(4.0, "GetHbPanel"), Suss(4.6, "GameManager"), Suss(5, "GamePanel")},
         7,
         {{"startHBVideo true", 1}, {"completeVideo", 0}},
         "startHBVideo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        const std::string dir = E2E::TempDir(std::string("once_") + std::to_string(&c - cases.data()));
        const std::string config = dir + "/remote/config/com.korvanta.pellix";
        std::filesystem::create_directories(config);
        E2E::WriteFile(config + "/cv1.json", R"({"config":)" + std::to_string(c.mergeCue) +
                                                 R"(,"adicon":600,"redpackball":0,"levelInterval":20})");
        E2E::WriteFile(dir + "/settings.json", R"({"host":"sim","videoSeconds":1,"dailyRedEnvelopeCap":100000,)"
                                               R"("remoteConfigBaseUrl":"file://)" + dir + R"(/remote"})");
        engine::Prefs::Open(dir + "/data");
        engine::Prefs::SetString("FistGame", "false");
        engine::Prefs::SetInt("Level", 1);
        engine::Prefs::SetString("ItemRoot", c.mergeCue ? kOneEight : "");
        for (const auto& [key, value] : c.ints) engine::Prefs::SetInt(key, value);
        engine::Prefs::Close();

        std::string script = "[";
        for (const std::string& step : c.steps) script += step + ",";
        script += R"({"at":)" + std::to_string(c.seconds - 0.1) + R"(,"dump":")" + dir + R"(/end.json"}])";
        E2E::WriteFile(dir + "/script.json", script);
        const PellixRun run = E2E::Run({"--headless", "--scene", "Game", "--host", "sim", "--seed", "5", "--now",
                                        "2024-03-05T10:00:00", "--settings", dir + "/settings.json", "--data-dir",
                                        dir + "/data", "--script", dir + "/script.json", "--run",
                                        std::to_string(c.seconds)});
        ASSERT_EQ(run.exitCode, 0) << run.output;

        const Json end = E2E::ReadDump(dir + "/end.json");
        const std::vector<std::string> requests = Requests(end);
        for (const auto& [request, times] : c.requests) EXPECT_EQ(Count(requests, request), times) << request;
        const std::vector<nativehost::LedgerRow> ledger = nativehost::Wallet(dir + "/data").Rows();
        ASSERT_EQ(ledger.size(), c.ledgerSource ? 1u : 0u);
        if (c.ledgerSource) {
            EXPECT_EQ(ledger[0].source, c.ledgerSource);
            EXPECT_TRUE(ledger[0].video) << "paid after the host's own video";
        }
        EXPECT_NE(run.output.find("for no video it asked for is ignored"), std::string::npos) << run.output;
    }
}

}  // namespace
