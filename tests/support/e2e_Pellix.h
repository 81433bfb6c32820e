#pragma once
// Runs the built pellix binary headless for end-to-end tests and reads its state dumps.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/Json.h"

struct PellixRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

class E2E {
public:
    // A fresh, empty folder for one test's data (prefs, host databases, scripts, dumps).
    static std::string TempDir(const std::string& name);
    static void WriteFile(const std::string& path, const std::string& text);
    // The pellix binary: PELLIX_BIN when set, else the one built with these tests. A binary that
    // is not there fails the calling test with a message saying so.
    static std::string Binary();
    // Runs pellix with these arguments.
    static PellixRun Run(const std::vector<std::string>& args);
    // Runs another program (its path first), output caught the same way.
    static PellixRun RunCommand(const std::vector<std::string>& command);
    // Reads a dump file; a null Json when it is missing or not JSON.
    static engine::Json ReadDump(const std::string& path);
    // Starts pellix as a child process (its output goes nowhere) for tests that kill it.
    static pid_t Start(const std::vector<std::string>& args);
    static pid_t StartCommand(std::vector<std::string> command);
    // The dump the child writes, once it reads whole; null when the child ends first or after a generous minute.
    static engine::Json WaitForDump(const std::string& path, pid_t child);
};

// Script and dump helpers the end-to-end tests share.
std::string ClickAt(double at, const std::string& path);  // a {"at", "click"} script step
// Every host request of a dump as "method" or "method arg", in order.
std::vector<std::string> Requests(const engine::Json& dump);
int Count(const std::vector<std::string>& requests, const std::string& request);
bool HasPanel(const engine::Json& dump, const std::string& name);
