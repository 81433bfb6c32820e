// The operator's forecast end to end: the real pellix-forecast binary, a few players for a few
// minutes of play each, its forecast.json read back. Players answer every offer and watch every
// video, so a document's effect on the money shows within minutes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "forecast/Figures.h"
#include "forecast/PlayerJob.h"
#include "forecast/PlayerMix.h"

namespace {

using Json = nlohmann::ordered_json;

// Becomes A.json, the first document of the runs that Play starts, so figures at index 0 belong to
// it. The other documents in these tests change one or more of its values and are compared against
// it.
constexpr const char* kShipped = R"({"config": 15, "adicon": 30, "redpackball": 10, "levelInterval": 20})";
// The only model in the file, so whatever its weight share, each player of these runs draws it.
// Its take and watch chances are all 1, which keeps a player's choices from blurring the
// difference between two documents.
constexpr const char* kEager = R"({"models": [
  {"name": "eager", "weight": 1, "policy": "greedy", "takeOffer": 1, "takeBubble": 1, "takeCompensation": 1,
   "watchVideo": 1, "wheelPerMinute": 0, "cashOutPerMinute": 0.5}], "host": {"videoSeconds": 2}})";

// An exit code of -1 means no code was obtained. It matches neither the 0 nor the 2 the tests
// expect, so a run that failed to start cannot pass as either.
struct Result {
    int exitCode = -1;
    std::string output;
};

class ForecastRun : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest builds a new fixture object for each test, so the counter has to be static to
        // keep counting. The process id separates test processes running side by side, and the
        // counter separates the tests within one.
        static int serial = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("pellix-forecast-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        // Process ids are reused, so a folder of the same name may remain from a run that ended
        // before its TearDown.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Write("A.json", kShipped);
        Write("players.json", kEager);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (_dir / name).string();
        // The temporary stream is flushed and closed at the end of this statement, so the text is
        // on disk before a child process is given the path. The stream creates no folders: a name
        // with a subfolder needs that folder to exist first.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Path(const std::string& name) const { return (_dir / name).string(); }

    // pellix-forecast with `args`, its output (stdout and stderr) and exit code.
    static Result Forecast(const std::vector<std::string>& args) {
        std::string command = PELLIX_FORECAST_BINARY;
        // The quotes stop the shell from splitting or expanding an argument, such as a path with
        // spaces. An argument must therefore not contain a single quote itself.
        for (const std::string& a : args) command += " '" + a + "'";
        // popen reads only the standard output. Joining the error stream to it lets the tests
        // search refusals and tables in the same string.
        command += " 2>&1";
        Result r;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return r;
        char buffer[4096];
        // Reads until the child closes its end. Draining the pipe before pclose matters, because a
        // child with more output than the pipe holds would otherwise be stuck writing. The buffer
        // has no terminating zero, hence the append by length.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.output.append(buffer, n);
        const int status = ::pclose(pipe);
        // pclose returns a wait status, not the exit code. A child ended by a signal has no exit
        // code and is reported as -1.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }

    // A run of `players` eager players for `minutes` under A (and B when given) into `out`.
    Result Play(const std::string& out, int players, int minutes, const std::string& b = {},
                const std::vector<std::string>& more = {}) const {
        std::vector<std::string> args = {"--config", Path("A.json"), "--players", std::to_string(players), "--minutes",
                                         std::to_string(minutes), "--models", Path("players.json"), "--out", Path(out)};
        // A repeated --config adds a second document. It comes after A, so A is document 0 in the
        // forecast and this one is document 1.
        if (!b.empty()) args.insert(args.end(), {"--config", b});
        args.insert(args.end(), more.begin(), more.end());
        return Forecast(args);
    }

    // A file that cannot be opened gives an empty string and no error here, so callers check the
    // exit code of the run before they compare contents.
    std::string Read(const std::string& name) const {
        std::ifstream in(_dir / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path _dir;
};

// `document` counts in the order of the --config options. The lookup is on a const Json, which
// cannot insert a missing key, so the document and the figure must both exist.
double Mean(const Json& forecast, int document, const char* figure) {
    return forecast["documents"][document]["figures"][figure]["mean"].get<double>();
}

// The same inputs give the same forecast.json byte for byte, however many players run at once;
// the run's time and memory go to run.json only.
TEST_F(ForecastRun, TheSameInputsGiveTheSameForecastByteForByte) {
    const std::string b = Write("B.json", R"({"config": 5, "adicon": 10, "redpackball": 10, "levelInterval": 20})");
    // One job at a time here against six below, which is as many as the 3 players times 2
    // documents. Any dependence on the order in which players finish would show as a difference
    // between the two files.
    const Result first = Play("one", 3, 2, b, {"--jobs", "1"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const Result second = Play("two", 3, 2, b, {"--jobs", "6"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::string text = Read("one/forecast.json");
    EXPECT_EQ(text, Read("two/forecast.json"));
    EXPECT_EQ(text.find("wallSeconds"), std::string::npos);

    const Json forecast = Json::parse(text);
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(forecast["about"].get<std::string>().rfind("These 3 players are simulated", 0), 0u) << "said first";
    EXPECT_EQ(forecast["players"].size(), 6u) << "each player under each document";
    EXPECT_EQ(forecast["documents"][0]["yuanCreditedByMinute"].size(), 2u) << "a point a minute";
    EXPECT_EQ(forecast["comparison"].size(), forecast::AllFigures().size());
    const Json run = Json::parse(Read("one/run.json"));
    EXPECT_GT(run["peakMegabytesPerPlayer"]["max"].get<double>(), 0);
    EXPECT_GT(run["realTimePerCore"].get<double>(), 0);
    EXPECT_NE(first.output.find("yuan credited / h"), std::string::npos) << "the table";

    // The report is one page with the figures, the honest first line and (when installed) the charts.
    const std::string page = Read("one/report.html");
    EXPECT_NE(page.find("These 3 players are simulated"), std::string::npos);
    EXPECT_NE(page.find("\"yuanCreditedPerHour\""), std::string::npos);
    EXPECT_EQ(page.find("@@"), std::string::npos) << "every mark of the template filled";
    if (std::filesystem::exists(std::string(PELLIX_SOURCE_DIR) + "/forecast/node_modules/chart.js"))
        EXPECT_NE(page.find("Chart.js v"), std::string::npos) << "the chart library inlined";
}

// A player's process keeps its stores in memory: its folder ends with the job, the document and
// the figures, and no store file.
TEST_F(ForecastRun, APlayerWritesOnlyItsFigures) {
    forecast::PlayerJob job;
    job.seed = 3;
    job.documentText = kShipped;
    job.model.name = "eager";
    job.start = "2024-03-05T09:00:00";
    job.minutes = 0.5;
    job.folder = Path("player");
    // Must come before Write, which puts job.json into this folder.
    std::filesystem::create_directories(job.folder);
    const std::string jobFile = Write("player/job.json", job.Text());
    // The job file is the only argument, so the seed, document, length and folder all reach the
    // process through it.
    const Result played = Forecast({"--player-job", jobFile});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_FALSE(Json::parse(Read("player/figures.json")).is_discarded());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(job.folder))
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), job.folder).string());
    // Directory iteration has no defined order, so the names are sorted before the exact
    // comparison. job.json is the test's own input; the other two files come from the run.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"figures.json", "job.json", "remote/config/com.korvanta.pellix/cv1.json"}));
}

// Shards run apart and merged, in any order, make the forecast one run makes.
TEST_F(ForecastRun, ShardsMergedAreTheWholeRun) {
    ASSERT_EQ(Play("whole", 4, 1).exitCode, 0);
    std::vector<std::string> parts;
    // The shards are run and later merged as 3, 1, 2, so the merge cannot rely on receiving them
    // in order. Four players over three shards also makes the slices uneven.
    for (const char* shard : {"3/3", "1/3", "2/3"}) {
        // The first character of the shard names its folder: "3/3" writes to shard3.
        const std::string out = std::string("shard") + shard[0];
        ASSERT_EQ(Play(out, 4, 1, {}, {"--shard", shard}).exitCode, 0) << shard;
        parts.push_back(Path(out + "/forecast.json"));
    }
    std::vector<std::string> merge = {"merge"};
    merge.insert(merge.end(), parts.begin(), parts.end());
    merge.insert(merge.end(), {"--out", Path("merged")});
    const Result merged = Forecast(merge);
    ASSERT_EQ(merged.exitCode, 0) << merged.output;
    EXPECT_EQ(Read("merged/forecast.json"), Read("whole/forecast.json"));
}

// More cues and bubbles credit more; no red-envelope percentage, no red-envelope balls.
TEST_F(ForecastRun, TheDocumentsValuesMoveTheFiguresTheirWay) {
    const std::string generous = Write("B.json", R"({"config": 5, "adicon": 10, "redpackball": 10, "levelInterval": 20})");
    const Result r = Play("generous", 3, 3, generous);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const Json forecast = Json::parse(Read("generous/forecast.json"));
    // Asks for a clear margin, not just any increase: if A averaged 100 an hour, B would have to
    // exceed 120.
    EXPECT_GT(Mean(forecast, 1, "yuanCreditedPerHour"), Mean(forecast, 0, "yuanCreditedPerHour") * 1.2) << r.output;
    EXPECT_GT(Mean(forecast, 1, "rewardedVideosWatchedPerHour"), Mean(forecast, 0, "rewardedVideosWatchedPerHour"));
    EXPECT_GT(Mean(forecast, 0, "redEnvelopeBallsPerHour"), 0) << "the shipped 10% hands some out";
    EXPECT_GT(Mean(forecast, 0, "mergesPerHour"), 0);

    // Differs from A only in redpackball, so the missing balls can be put down to that value. The
    // forecast lists players under both documents, and the check below picks those of document 1.
    const std::string none = Write("C.json", R"({"config": 15, "adicon": 30, "redpackball": 0, "levelInterval": 20})");
    ASSERT_EQ(Play("none", 2, 2, none).exitCode, 0);
    const Json without = Json::parse(Read("none/forecast.json"));
    for (const Json& player : without["players"])
        if (player["document"] == 1) EXPECT_EQ(player["redEnvelopeBalls"], 0) << player.dump();
}

// Bad input gets one clear line and exit code 2, before any player plays.
TEST_F(ForecastRun, BadInputIsRefusedWithExitCodeTwo) {
    // Well-formed JSON whose value has the wrong type: the text "5" where the other documents have
    // a number.
    const std::string unreadable = Write("bad.json", R"({"config": "5"})");
    const std::string players = Path("players.json"), a = Path("A.json");
    // Each case pairs arguments with a fragment of the expected message. Shards count from 1, so
    // with four players both 5/4 and 0/4 are outside the run, while 1/3 with two players fails
    // because there are more slices than players.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--config", unreadable}, "not a remote configuration document"},
        {{"--config", Path("missing.json")}, "does not exist"},
        {{"--config", a, "--models", players, "--model", "nobody"}, "no player model named \"nobody\""},
        {{"--config", a, "--players", "0"}, "--players needs a whole number from 1"},
        {{"--config", a, "--players", "4", "--shard", "5/4"}, "lies outside the run"},
        {{"--config", a, "--players", "4", "--shard", "0/4"}, "lies outside the run"},
        {{"--config", a, "--players", "2", "--shard", "1/3"}, "fewer slices"},
        {{"--config", a, "--config", a, "--config", a}, "one --config document, or two"},
        {{"--config", a, "--models", Write("m.json", R"({"models": [{"name": "x", "policy": "clever"}]})")},
         "greedy or random"},
        {{"--config", a, "--models", Write("n.json", R"({"models": [{"name": "x", "watchVideo": 2}]})")},
         "\"watchVideo\" needs a number from 0 to 1"},
        {{"merge", unreadable}, "not a forecast.json"},
        {{"--frobnicate"}, "unknown option"},
    };
    for (const auto& c : cases) {
        const Result r = Forecast(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.says << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST_F(ForecastRun, AMergeWithAShardMissingIsRefused) {
    ASSERT_EQ(Play("s1", 4, 1, {}, {"--shard", "1/2"}).exitCode, 0);
    // Shard 1/2 alone covers only part of the four players. Giving it twice below supplies two
    // files but still not the other half, and is refused with a different message.
    const Result r = Forecast({"merge", Path("s1/forecast.json"), "--out", Path("m")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("a shard is missing"), std::string::npos) << r.output;
    const Result twice = Forecast({"merge", Path("s1/forecast.json"), Path("s1/forecast.json"), "--out", Path("m")});
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_NE(twice.output.find("again"), std::string::npos) << twice.output;
}

// Percentiles are linear between ranks; the players file's model is drawn by weight per player.
TEST(ForecastFigures, PercentilesAndTheModelDraw) {
    // The rank is the fraction times one less than the count. For 1, 2, 3, 4 the 10th percentile
    // has rank 0.1 × 3 = 0.3, giving 1.3, and the 90th has rank 2.7, giving 3.7. The last list
    // starts 10, 0, so the values need not arrive sorted.
    const struct {
        std::vector<double> values;
        double p10, median, p90, mean;
    } cases[] = {
        {{5}, 5, 5, 5, 5},
        {{1, 2, 3, 4}, 1.3, 2.5, 3.7, 2.5},
        {{10, 0, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 10, 50, 90, 50},
    };
    for (const auto& c : cases) {
        const forecast::Distribution d = forecast::Describe(c.values);
        EXPECT_NEAR(d.p10, c.p10, 1e-9);
        EXPECT_NEAR(d.median, c.median, 1e-9);
        EXPECT_NEAR(d.p90, c.p90, 1e-9);
        EXPECT_NEAR(d.mean, c.mean, 1e-9);
        EXPECT_EQ(d.players, static_cast<int>(c.values.size()));
    }
    forecast::PlayerMix mix;
    std::string error;
    ASSERT_TRUE(forecast::PlayerMix::Parse(
        R"({"models": [{"name": "a", "weight": 3}, {"name": "b", "weight": 1}, {"name": "c", "weight": 0}]})", {}, mix,
        error))
        << error;
    int a = 0, c = 0;
    // The weights add up to 4, so "a" should get about 3/4 of 400 draws, or 300. The seeds are
    // built from the same numbers each time.
    for (int p = 0; p < 400; ++p) {
        const std::string& name = mix.Draw(forecast::PlayerSeed(1, p)).name;
        a += name == "a";
        c += name == "c";
        // Draws again from a freshly computed seed, so the choice may depend only on the run seed
        // and the player's number, not on earlier draws.
        EXPECT_EQ(name, mix.Draw(forecast::PlayerSeed(1, p)).name) << "player " << p << " is always the same model";
    }
    EXPECT_EQ(c, 0) << "weight 0 is never drawn";
    EXPECT_NEAR(a, 300, 40) << "three in four";
}

}  // namespace
