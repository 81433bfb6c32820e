/*
 * Clears the registered native hosts, then picks one by the mode string. The page and Java modes
 * go to their own set-up functions; the scripted and the simulated host are built here and
 * registered under one class name. Only the scripted host fills the tick.
 */
#include "app/HostSetup.h"

#include "app/FileCheck.h"
#include "app/JavaHostSetup.h"
#include "app/PageHost.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/platform/NativeHost.h"
#include "game/foundation/AppSettings.h"
#include "nativehost/DesktopHost.h"
#include "nativehost/ScriptedHost.h"

namespace {
constexpr const char* kHostClass = "com.korvanta.pellix.api.VessaRequest";
}

bool SetUpHost(const std::string& mode, const std::string& dataDir, std::optional<uint64_t> seed,
               std::function<void()>& tick, std::string& error) {
    engine::NativeHost::UnregisterAll();
    tick = nullptr;
    if (mode == "none") return true;
    if (mode == "js") return SetUpPageHost(error);
    if (mode == "jvm" || mode.rfind("jvm:", 0) == 0) return SetUpJavaHost(mode, error);
    if (mode.rfind("script:", 0) == 0) {
        // "script:" is 7 characters long, so "script:a.json" leaves "a.json".
        const std::string file = mode.substr(7);
        std::string unreadable = FileCheck::ForReading(file);
        std::ifstream in(file);
        // Covers a file that passes the check yet does not open; a reason from the check is kept.
        if (unreadable.empty() && !in) unreadable = "cannot be read";
        if (!unreadable.empty()) {
            error = file + ": the host script " + unreadable;
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        auto host = std::make_shared<nativehost::ScriptedHost>();
        std::string problem;
        if (!host->Load(text.str(), problem)) {
            error = file + ": " + problem;
            return false;
        }
        engine::NativeHost::RegisterClass(kHostClass, host);
        // The lambda shares ownership of the host, so the host lives at least as long as the tick.
        tick = [host] { host->Tick(engine::Time::timeAsDouble()); };
        return true;
    }
    // Reached by "sim" and by any other mode not matched above.
    const AppSettings& settings = AppSettings::Current();
    nativehost::DesktopHost::Options options;
    options.dataDirectory = dataDir;
    options.videoSeconds = settings.videoSeconds;
    options.dailyRedEnvelopeCap = settings.dailyRedEnvelopeCap;
    options.seed = seed;
    engine::NativeHost::RegisterClass(kHostClass, std::make_shared<nativehost::DesktopHost>(options));
    return true;
}
