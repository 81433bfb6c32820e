/*
 * Launches pellix in two ways and turns the JSON it leaves behind into values a test can compare.
 * Run goes through a shell, blocks until the program ends and returns its output and exit code.
 * Start forks and returns at once with a pid, which WaitForDump takes to notice a child that ended
 * early. Both get the program's path from Binary.
 */
#include "support/e2e_Pellix.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// Inside single quotes the shell takes every character literally except the quote itself, so a
// quote closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}  // namespace

// The process id keeps test processes running side by side apart. Within one process a repeated
// name gives the same path, and the second call empties it.
std::string E2E::TempDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("pellix_e2e_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void E2E::WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string E2E::Binary() {
    const char* chosen = std::getenv("PELLIX_BIN");
    const std::string bin = chosen && *chosen ? chosen : PELLIX_BUILT_BINARY;
    // The failure is not fatal: the path is returned all the same and the caller goes on to launch
    // it.
    if (::access(bin.c_str(), X_OK) != 0)
        ADD_FAILURE() << "no pellix binary at " << bin << " (" << (chosen && *chosen ? "PELLIX_BIN" : "the build's pellix")
                      << "): build the pellix target, or set PELLIX_BIN to a built one";
    return bin;
}

PellixRun E2E::Run(const std::vector<std::string>& args) {
    std::vector<std::string> command{Binary()};
    command.insert(command.end(), args.begin(), args.end());
    return RunCommand(command);
}

PellixRun E2E::RunCommand(const std::vector<std::string>& words) {
    std::string command;
    for (const auto& a : words) command += (command.empty() ? "" : " ") + Quote(a);
    command += " 2>&1";
    PellixRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    // exitCode is still -1 here, so a pipe that did not open can't pass for a good run.
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

pid_t E2E::Start(const std::vector<std::string>& args) {
    std::vector<std::string> all = {Binary()};
    all.insert(all.end(), args.begin(), args.end());
    return StartCommand(all);
}

pid_t E2E::StartCommand(std::vector<std::string> all) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        // execv wants mutable pointers ended by a null; these point into the by-value copy, which
        // lives until the program is replaced.
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test process.
        _exit(127);
    }
    return child;
}

engine::Json E2E::WaitForDump(const std::string& path, pid_t child) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
        engine::Json dump = ReadDump(path);
        if (dump.IsObject()) return dump;
        int status = 0;
        // WNOHANG polls without blocking. A match also reaps the child, so its pid must not be
        // waited on or signalled afterwards.
        if (waitpid(child, &status, WNOHANG) == child) return engine::Json();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return engine::Json();
}

engine::Json E2E::ReadDump(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto doc = engine::Json::Parse(text.str());
    return doc ? *doc : engine::Json();
}

std::string ClickAt(double at, const std::string& path) {
    return R"({"at":)" + std::to_string(at) + R"(,"click":")" + path + R"("})";
}

std::vector<std::string> Requests(const engine::Json& dump) {
    std::vector<std::string> out;
    const engine::Json requests = dump.Get("hostRequests");
    for (size_t i = 0; i < requests.Size(); ++i) {
        const engine::Json r = requests.At(i);
        out.push_back(r.GetString("method") + (r.Get("arg").IsNull() ? "" : " " + r.GetString("arg")));
    }
    return out;
}

// Whole strings are compared, so a request with an argument is not counted under its method alone.
int Count(const std::vector<std::string>& requests, const std::string& request) {
    int n = 0;
    for (const std::string& r : requests) n += r == request;
    return n;
}

bool HasPanel(const engine::Json& dump, const std::string& name) {
    const engine::Json panels = dump.Get("panels");
    for (size_t i = 0; i < panels.Size(); ++i)
        if (panels.At(i).AsString() == name) return true;
    return false;
}
