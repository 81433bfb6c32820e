#pragma once
// The pellix command line.
#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    bool help = false;
    bool headless = false;
    double fps = 60;
    std::optional<double> runSeconds;  // game time; default: until the script ends (headless)
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string now;  // fixed device clock, "2024-03-05T09:07:30"
    std::string dataDir;
    std::string settingsFile;
    std::string host;  // "sim", "none", "script:FILE", "jvm", "jvm:CLASSPATH" or "js"; empty = the settings' choice
    std::string scriptFile;
    std::string screenshotFile;
    std::string dumpFile;
    std::string scene;  // name or build index
    bool verbose = false;
    bool bot = false;               // the bot plays (attract mode)
    std::string botPolicy = "greedy";  // "random" or "greedy"

    // False with `error` naming the bad argument.
    static bool Parse(int argc, const char* const* argv, CommandLine& out, std::string& error);
    static const char* HelpText();
};
