// One watched video, one reward: every video-gated reward end to end (the real pellix binary,
// headless, the simulated host with its wallet), with the host's "suss" answer repeated at the
// panel that earned it, and the ledger read back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nativehost/Wallet.h"
#include "support/e2e_GameRun.h"
#include "support/e2e_Pellix.h"

namespace {

std::string Suss(double at, const std::string& object) {
    return R"({"at":)" + std::to_string(at) + R"(,"host":{"object":")" + object +
           R"(","method":"VideoCallback","arg":"suss"}})";
}

struct Case {
    const char* reward;                             // the case's name
    int mergeCue;                                   // "config" of the remote document
    std::vector<std::pair<std::string, int>> ints;  // stored before the run
    std::vector<std::string> steps;                 // the dump comes at the end
    double seconds;
    std::vector<std::pair<const char*, int>> requests;  // how often each request went out
    const char* ledgerSource;                           // the one row's request; nullptr: no row
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.reward; }

// A saved 8 at the bottom of the box: the first drop merges with it.
const char* kOneEight = R"({"itemPos":[{"criteria":8,"isHbBall":false,"posx":0,"posy":-3.9,"posz":0}]})";

const Case kCases[] = {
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
    {"wheel_spin",
     0,
     {{"PrizePanelDay", 5}, {"PrizePanelClickCount", 2}},
     {ClickAt(1.5, "PrizeBtn"), ClickAt(2, "StartBtn"), Suss(14, "PrizePanel"), Suss(15, "PrizePanel"),
      Suss(27, "PrizePanel")},
     40,
     {{"showVideo PrizePanel", 1}, {"completeVideo", 1}, {"customerEvent choujiang", 1}},
     nullptr},
    // A booster refill is granted and reported once.
    {"booster_refill",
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

class VideoRewardOnceE2E : public ::testing::TestWithParam<Case> {};

TEST_P(VideoRewardOnceE2E, RepeatedAnswersGrantAndPayTheRewardOnce) {
    const Case& c = GetParam();
    const GameRun run(std::string("once_") + c.reward, {.mergeCue = c.mergeCue});
    run.Store({{"FistGame", "false"}, {"ItemRoot", c.mergeCue ? kOneEight : ""}}, {{"Level", 1}});
    run.Store({}, c.ints);
    std::vector<std::string> steps = c.steps;
    steps.push_back(run.DumpAt(c.seconds - 0.1, "end"));
    const PellixRun result = run.Play(steps, c.seconds, {.now = "2024-03-05T10:00:00"});
    ASSERT_TRUE(Succeeded(result));

    const std::vector<std::string> requests = Requests(run.Read("end"));
    for (const auto& [request, times] : c.requests) EXPECT_EQ(Count(requests, request), times) << request;
    const std::vector<nativehost::LedgerRow> ledger = run.Ledger();
    ASSERT_EQ(ledger.size(), c.ledgerSource ? 1u : 0u);
    if (c.ledgerSource) {
        EXPECT_EQ(ledger[0].source, c.ledgerSource);
        EXPECT_TRUE(ledger[0].video) << "paid after the host's own video";
    }
    EXPECT_NE(result.output.find("for no video it asked for is ignored"), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Rewards, VideoRewardOnceE2E, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.reward); });

}  // namespace
