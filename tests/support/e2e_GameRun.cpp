/*
 * Lays out a folder on disk, then runs pellix as a separate process over it. Construction writes
 * the settings and the remote document; Store can seed the data folder before a run, and Play
 * writes the script and passes the paths on the command line. The two processes share nothing but
 * files, so successive Play calls on one object go on from the same data folder.
 */
#include "support/e2e_GameRun.h"

#include <filesystem>

#include "engine/platform/Prefs.h"

GameRun::GameRun(const std::string& name, RemoteOffers offers) : _dir(E2E::TempDir(name)) {
    E2E::WriteFile(_dir + "/settings.json", R"({"host":"sim","videoSeconds":1,"dailyRedEnvelopeCap":100000,)"
                                            R"("remoteConfigBaseUrl":"file://)" + _dir + R"(/remote"})");
    const std::string config = _dir + "/remote/config/com.korvanta.pellix";
    // The folders must exist before the write below: an output stream creates a file but not its
    // parents.
    std::filesystem::create_directories(config);
    E2E::WriteFile(config + "/cv1.json", R"({"config":)" + std::to_string(offers.mergeCue) + R"(,"adicon":)" +
                                             std::to_string(offers.bubbleSeconds) +
                                             R"(,"redpackball":0,"levelInterval":20})");
}

void GameRun::Store(const std::vector<std::pair<std::string, std::string>>& strings,
                    const std::vector<std::pair<std::string, int>>& ints) const {
    engine::Prefs::Open(Data());
    for (const auto& [key, value] : strings) engine::Prefs::SetString(key, value);
    for (const auto& [key, value] : ints) engine::Prefs::SetInt(key, value);
    // Closing commits the values, which has to happen before Play starts the process that reads
    // them.
    engine::Prefs::Close();
}

std::string GameRun::DumpAt(double at, const std::string& name) const {
    return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + Dump(name) + R"("})";
}

PellixRun GameRun::Play(const std::vector<std::string>& steps, double seconds, const PlayOptions& options) const {
    std::string script = "[";
    // A size above 1 means a step already follows the bracket: steps a and b give [a,b], no steps
    // give [].
    for (const std::string& step : steps) script += (script.size() > 1 ? "," : "") + step;
    E2E::WriteFile(_dir + "/script.json", script + "]");
    std::vector<std::string> args = {"--headless", "--scene", "Game", "--host", options.host, "--seed", "5"};
    args.insert(args.end(), {"--settings", _dir + "/settings.json", "--data-dir", Data()});
    args.insert(args.end(), {"--script", _dir + "/script.json", "--run", std::to_string(seconds)});
    args.insert(args.end(), {"--fps", std::to_string(options.fps)});
    if (!options.now.empty()) args.insert(args.end(), {"--now", options.now});
    if (options.bot) args.insert(args.end(), {"--bot", "--bot-policy", "greedy"});
    return E2E::Run(args);
}

::testing::AssertionResult Succeeded(const PellixRun& run) {
    if (run.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pellix ended with " << run.exitCode << ":\n" << run.output;
}
