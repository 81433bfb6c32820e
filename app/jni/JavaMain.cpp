/*
 * Runs the pellix command line for a Java caller, and turns its stop call into the flag SIGTERM
 * sets.
 */
#include "app/jni/JavaMain.h"

#include <algorithm>

#include "app/Pellix.h"
#include "app/StopSignals.h"
#include "engine/backend/jni/JavaNatives.h"

namespace {

int Run(const std::vector<std::string>& args) {
    std::vector<std::string> line{"pellix"};
    line.insert(line.end(), args.begin(), args.end());
    if (std::find(args.begin(), args.end(), "--host") == args.end()) line.insert(line.end(), {"--host", "jvm"});
    std::vector<const char*> argv;
    // These pointers lead into line's strings, so line must not change from here until RunPellix
    // returns.
    for (const std::string& arg : line) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    StopSignals::Clear();
    return RunPellix(static_cast<int>(line.size()), argv.data());
}

void Stop() { StopSignals::Ask(); }

}  // namespace

void InstallJavaMain() { engine::JavaNatives::SetMain(Run, Stop); }
