/*
 * Runs the forecast command line: parses the options, lets simulated players play under one or two
 * documents in processes of their own, and writes the report. RunForecast sends a call either to
 * Run, which checks the inputs first, builds one job per player and document and gathers the
 * results, or to Merge, which joins finished parts; both end in WriteOutputs. Bad input travels as
 * a BadInput exception up to RunForecast and gives exit code 2, while failed play or writing gives
 * 1. The program also serves as its own player process when started with --player-job.
 */
#include "forecast/ForecastCommand.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/FileCheck.h"
#include "engine/core/Assets.h"
#include "engine/platform/LocalClock.h"
#include "forecast/Figures.h"
#include "forecast/ForecastFile.h"
#include "forecast/PlayerPool.h"
#include "forecast/Report.h"
#include "forecast/TextFiles.h"
#include "game/foundation/AppSettings.h"
#include "game/host/ConfigData.h"

namespace forecast {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kHelp = R"(pellix-forecast — what a remote configuration costs and earns per player-hour,
played by simulated players before it ships

Usage: pellix-forecast --config A.json [--config B.json] [options]
       pellix-forecast merge PART.json… [--out DIR]

  --config FILE     a remote configuration document ("config", "adicon", "redpackball",
                    "levelInterval"); a second one is compared with the first (A and B)
  --players N       simulated players (default 200); every one plays under each document
  --minutes M       minutes of play per player (default 60)
  --seed N          the run's seed (default 1): the same inputs give the same forecast.json
  --jobs J          players played at once, each in a process of its own (default: the cores)
  --models FILE     the players file: the player models, their weights and the simulated host's
                    rules (default forecast/players.json)
  --model NAME      play only this model of the players file (again for more than one)
  --shard K/N       play only the K-th of N slices of the players and write a partial forecast
  --out DIR         where forecast.json, report.html and run.json go (default forecast-out)
  --help            this text

merge combines the forecast.json files of all N shards of one run into the forecast.json and the
report that the whole run writes.
)";

struct Options {
    std::vector<std::string> configs;
    int players = 200;
    double minutes = 60;
    uint64_t seed = 1;
    int jobs = 0;
    std::string modelsFile;
    std::vector<std::string> models;
    std::optional<Shard> shard;
    std::string out = "forecast-out";
    std::vector<std::string> parts;  // merge
    bool merge = false, help = false;
};

// Thrown for input the user can put right; the message is printed after the program's name alone,
// so it has to name the file or option itself.
struct BadInput {
    std::string message;
};

std::string ReadText(const std::string& path, const std::string& what) {
    const std::string problem = FileCheck::ForReading(path);
    if (!problem.empty()) throw BadInput{path + ": " + what + " " + problem};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BadInput{path + ": " + what + " cannot be read"};
    return ReadWhole(path);
}

// Accepts the whole text or nothing: "12x" stops before the end, an empty text yields no digits,
// and a number too large for T sets ec. from_chars takes no leading spaces or plus sign either.
template <typename T>
T WholeNumber(const std::string& option, const char* text, T low, T high) {
    T value{};
    const char* end = text + std::strlen(text);
    const auto [at, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || at != end || at == text || value < low || value > high)
        throw BadInput{option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high)};
    return value;
}

Options Parse(int argc, const char* const* argv) {
    Options o;
    int i = 1;
    // merge is known only as the first argument, and parsing then starts after it.
    if (argc > 1 && std::string_view(argv[1]) == "merge") o.merge = true, i = 2;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the value, so that the loop does not read it again as an option; a branch
        // therefore calls it once at most.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) throw BadInput{arg + " needs a value"};
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--out") o.out = value();
        else if (o.merge && arg.rfind("--", 0) != 0) o.parts.push_back(arg);
        else if (o.merge) throw BadInput{"merge takes only parts and --out, not " + arg};
        else if (arg == "--config") o.configs.push_back(value());
        else if (arg == "--players") o.players = WholeNumber<int>(arg, value(), 1, 100000);
        else if (arg == "--minutes") {
            const char* v = value();
            char* end = nullptr;
            o.minutes = std::strtod(v, &end);
            // The range test is negated so that nan, which strtod accepts and which fails both
            // comparisons, is refused too; *end catches trailing text such as 60m.
            if (!end || *end || end == v || !(o.minutes >= 1 && o.minutes <= 1440))
                throw BadInput{"--minutes needs a number from 1 to 1440"};
        } else if (arg == "--seed") o.seed = WholeNumber<uint64_t>(arg, value(), 0, UINT64_MAX);
        else if (arg == "--jobs") o.jobs = WholeNumber<int>(arg, value(), 1, 1024);
        else if (arg == "--models") o.modelsFile = value();
        else if (arg == "--model") o.models.push_back(value());
        else if (arg == "--shard") {
            const std::string v = value();
            const size_t slash = v.find('/');
            if (slash == std::string::npos) throw BadInput{"--shard needs K/N, the K-th of N slices (1 ≤ K ≤ N)"};
            Shard s;
            s.of = WholeNumber<int>("--shard's N", v.substr(slash + 1).c_str(), 1, 100000);
            // 0 is let through here so that 0/4 gets the fuller message below.
            s.index = WholeNumber<int>("--shard's K", v.substr(0, slash).c_str(), 0, 100000);
            if (s.index < 1 || s.index > s.of)
                throw BadInput{"--shard " + v + " lies outside the run: K goes from 1 to N (" + std::to_string(s.of) + ")"};
            o.shard = s;
        } else
            throw BadInput{"unknown option " + arg + " (see --help)"};
    }
    // Comes before the completeness checks, so --help works without a document; an unknown option
    // in the same call is still refused in the loop.
    if (o.help) return o;
    if (o.merge) {
        if (o.parts.empty()) throw BadInput{"merge needs the forecast.json of every shard"};
        return o;
    }
    if (o.configs.empty() || o.configs.size() > 2) throw BadInput{"give one --config document, or two to compare"};
    // Checked after the loop because --players may follow --shard; 200 players allow at most 200
    // slices.
    if (o.shard && o.shard->of > o.players)
        throw BadInput{"--shard " + std::to_string(o.shard->index) + "/" + std::to_string(o.shard->of) + ": " +
                       std::to_string(o.players) + " players make fewer slices than that"};
    return o;
}

// Builds the part of the forecast that says what was played. Run takes each document's text from
// here and does not read the file again, so what is reported is what the players got.
Json Inputs(const Options& o, const PlayerMix& mix) {
    Json inputs;
    inputs["documents"] = Json::array();
    for (size_t d = 0; d < o.configs.size(); ++d) {
        const std::string text = ReadText(o.configs[d], "the document");
        const std::optional<ConfigData> values = ConfigData::Parse(text);
        if (!values)
            throw BadInput{o.configs[d] +
                           ": not a remote configuration document (a JSON object whose \"config\", \"adicon\", "
                           "\"redpackball\" and \"levelInterval\" are whole 32-bit numbers)"};
        inputs["documents"].push_back({{"label", d == 0 ? "A" : "B"},
                                       {"file", o.configs[d]},
                                       {"text", text},
                                       {"values",
                                        {{"config", values->config},
                                         {"adicon", values->adicon},
                                         {"redpackball", values->redpackball},
                                         {"levelInterval", values->levelInterval}}}});
    }
    inputs["players"] = o.players;
    inputs["minutes"] = o.minutes;
    inputs["seed"] = o.seed;
    inputs["mix"] = mix.ToJson();
    return inputs;
}

// Reads the game's settings first, because PlayerMix::Parse is given host rules that already hold
// the game's video length and daily cap.
PlayerMix LoadMix(const Options& o) {
    std::string error;
    AppSettings game;
    if (!game.Load(ReadText(engine::Assets::Path("settings.json"), "the game's settings"), error))
        throw BadInput{"the game's settings: " + error};
    HostRules host;
    host.videoSeconds = game.videoSeconds;
    host.dailyRedEnvelopeCap = game.dailyRedEnvelopeCap;
    const std::string file = o.modelsFile.empty() ? std::string(PELLIX_FORECAST_DIR) + "/players.json" : o.modelsFile;
    PlayerMix mix;
    if (!PlayerMix::Parse(ReadText(file, "the players file"), host, mix, error)) throw BadInput{file + ": " + error};
    if (!mix.Keep(o.models, error)) throw BadInput{error};
    // The parsed time is dropped; this only makes a malformed start fail before a player is
    // launched. The text itself goes into each job.
    engine::DateTime start;
    if (!engine::LocalClock::ParseIso(mix.start, start))
        throw BadInput{file + ": \"start\" needs a time like 2024-03-05T09:00:00"};
    return mix;
}

// The /proc link exists on Linux; an empty string tells Run that it could not be read.
std::string Program() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

// Redraws one line on stderr: the carriage return goes back to its start, and the newline comes
// only when all sessions are done.
void Bar(size_t done, size_t total, std::chrono::steady_clock::time_point began) {
    constexpr int kWidth = 40;
    // Whole-number arithmetic, multiplied first: 50 of 200 sessions give 40 * 50 / 200 = 10 marks.
    // max keeps a total of 0 from dividing by zero.
    const int filled = static_cast<int>(kWidth * done / std::max<size_t>(total, 1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::fprintf(stderr, "\r[%s%s] %zu/%zu sessions, %.0f s", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, '.').c_str(), done, total, seconds);
    if (done == total) std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Returns the exit code. Without `run`, as after a merge, neither run.json nor the run line is
// written.
int WriteOutputs(const std::string& dir, const Json& forecast, const std::optional<Json>& run) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string library;
    const std::string libraryPath = std::string(PELLIX_FORECAST_DIR) + "/node_modules/chart.js/dist/chart.umd.min.js";
    if (FileCheck::ForReading(libraryPath).empty()) library = ReadText(libraryPath, "the chart library");
    else
        std::fprintf(stderr,
                     "pellix-forecast: the chart library is not installed (npm ci in forecast/, which "
                     "tools/bootstrap.sh runs): report.html has its tables but no charts\n");
    // Reads the template before the first write, so a missing one throws while the output folder
    // still holds its old files.
    const std::string page = ReportPage(forecast, ReadText(std::string(PELLIX_FORECAST_DIR) + "/report/report.html", "the report template"), library);
    const std::filesystem::path out = dir;
    // The chain stops at the first failed write, so the files before it may already be new.
    if (!WriteWhole(out / "forecast.json", forecast.dump(2) + "\n") || !WriteWhole(out / "report.html", page) ||
        (run && !WriteWhole(out / "run.json", run->dump(2) + "\n"))) {
        std::fprintf(stderr, "pellix-forecast: cannot write into %s\n", dir.c_str());
        return 1;
    }
    std::fputs(Table(forecast).c_str(), stdout);
    if (run)
        std::printf("\nrun: %d sessions in %.1f s on %d jobs, ×%.0f real time per core, peak memory per player %.1f MB "
                    "(median; at most %.1f MB)\n",
                    (*run)["sessions"].get<int>(), (*run)["wallSeconds"].get<double>(), (*run)["jobs"].get<int>(),
                    (*run)["realTimePerCore"].get<double>(), (*run)["peakMegabytesPerPlayer"]["median"].get<double>(),
                    (*run)["peakMegabytesPerPlayer"]["max"].get<double>());
    std::printf("\nwritten: %s, %s%s\n", (out / "forecast.json").c_str(), (out / "report.html").c_str(),
                run ? (", " + (out / "run.json").string()).c_str() : "");
    return 0;
}

// Measures the run itself, kept apart from the forecast because wall time and memory change from
// run to run. `runs` must not be empty, as the maxima are read through an iterator. For 400
// sessions of 60 minutes, gameSeconds is 1,440,000, or 400 player-hours; 120 s of wall time make
// that 200 player-hours per minute, and 7,200 s of processor time make it 200 times real time per
// core.
Json RunFigures(const std::vector<PlayerRun>& runs, double wallSeconds, int jobs, double minutes) {
    std::vector<double> memory, cpu;
    for (const PlayerRun& r : runs) memory.push_back(r.peakMegabytes), cpu.push_back(r.cpuSeconds);
    const Distribution m = Describe(memory), c = Describe(cpu);
    double cpuTotal = 0;
    for (double s : cpu) cpuTotal += s;
    const double gameSeconds = minutes * 60 * static_cast<double>(runs.size());
    return {{"sessions", runs.size()},
            {"jobs", jobs},
            {"cores", std::thread::hardware_concurrency()},
            {"wallSeconds", wallSeconds},
            {"playerHours", gameSeconds / 3600},
            {"playerHoursPerWallMinute", wallSeconds > 0 ? gameSeconds / 3600 / wallSeconds * 60 : 0},
            {"cpuSecondsPerSession", {{"median", c.median}, {"max", *std::max_element(cpu.begin(), cpu.end())}}},
            {"realTimePerCore", cpuTotal > 0 ? gameSeconds / cpuTotal : 0},
            {"peakMegabytesPerPlayer", {{"median", m.median}, {"max", *std::max_element(memory.begin(), memory.end())}}}};
}

int Run(const Options& o) {
    const PlayerMix mix = LoadMix(o);
    const Json inputs = Inputs(o, mix);
    const std::string program = Program();
    if (program.empty()) throw BadInput{"cannot find this program's own file to start the players with"};
    // hardware_concurrency() may return 0 when the count is unknown; max keeps at least one job.
    const int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const Shard slice = o.shard.value_or(Shard{});
    // The process id keeps runs going on at the same time out of each other's folders.
    const std::filesystem::path temp =
        std::filesystem::temp_directory_path() / ("pellix-forecast-" + std::to_string(::getpid()));
    std::filesystem::remove_all(temp);  // a killed run of an earlier process with this id left it

    std::vector<PlayerJob> work;
    for (int p = slice.First(o.players); p < slice.End(o.players); ++p) {
        // Depends on the run's seed and the player's number, not on the document. Both jobs of a
        // player thus share seed and model, which the paired comparison of A and B needs.
        const uint64_t seed = PlayerSeed(o.seed, p);
        for (size_t d = 0; d < inputs["documents"].size(); ++d) {
            PlayerJob job;
            job.document = static_cast<int>(d);
            job.player = p;
            job.seed = seed;
            job.documentText = inputs["documents"][d]["text"];
            job.model = mix.Draw(seed);
            job.host = mix.host;
            job.start = mix.start;
            job.minutes = o.minutes;
            // Each session gets its own folder: player 17 has d0-p17 under A and d1-p17 under B.
            job.folder = (temp / ("d" + std::to_string(d) + "-p" + std::to_string(p))).string();
            work.push_back(std::move(job));
        }
    }
    const auto began = std::chrono::steady_clock::now();
    // The bar redraws itself in place, which would clutter a log, so it appears only on a
    // terminal.
    const bool tty = ::isatty(2);
    std::vector<PlayerRun> runs;
    std::string error;
    const bool played = RunPlayers(program, std::move(work), jobs,
                                   [&](size_t done, size_t total) { if (tty) Bar(done, total, began); }, runs, error);
    // Comes before the check of `played`, so a failed run removes its folders too.
    std::filesystem::remove_all(temp);
    if (!played) {
        std::fprintf(stderr, "pellix-forecast: %s\n", error.c_str());
        return 1;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::vector<PlayerFigures> players;
    for (PlayerRun& r : runs) players.push_back(r.figures);
    return WriteOutputs(o.out, BuildForecast(inputs, std::move(players), o.shard),
                        RunFigures(runs, wall, jobs, o.minutes));
}

// Reads every part before merging, so one unreadable file stops the merge with nothing written.
int Merge(const Options& o) {
    std::vector<std::string> texts;
    for (const std::string& part : o.parts) texts.push_back(ReadText(part, "the part"));
    Json merged;
    std::string error;
    if (!MergeForecasts(texts, merged, error)) throw BadInput{"merge: " + error};
    return WriteOutputs(o.out, merged, std::nullopt);
}

}  // namespace

}  // namespace forecast

int RunForecast(int argc, const char* const* argv) {
    using namespace forecast;
    // Looked for before Parse, which would refuse it as an unknown option. The result is the exit
    // code as it stands, outside the BadInput handling.
    if (argc == 3 && std::string_view(argv[1]) == "--player-job") return PlayJobFile(argv[2]);
    try {
        const Options o = Parse(argc, argv);
        if (o.help) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        return o.merge ? Merge(o) : Run(o);
    } catch (const BadInput& bad) {
        std::fprintf(stderr, "pellix-forecast: %s\n", bad.message.c_str());
        return 2;
    } catch (const nlohmann::ordered_json::exception& e) {
        // BadInput covers the checks made above; this reports what the JSON library itself throws,
        // such as a value of an unexpected type.
        std::fprintf(stderr, "pellix-forecast: a forecast file is not of the expected form (%s)\n", e.what());
        return 2;
    }
}
