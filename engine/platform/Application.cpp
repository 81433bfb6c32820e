/*
 * Keeps the application-wide settings and flags in one function-local State, built on first use,
 * and turns to the operating system for two things: opening addresses and looking at the network
 * interfaces. OpenURL filters an address and then passes it to the installed opener or to
 * xdg-open. The quit flag is atomic and may be set from another thread; the other fields have no
 * synchronisation.
 */
#include "engine/platform/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    std::atomic<bool> quitRequested = false;
    std::function<void(const std::string&)> urlOpener;
    Application::UrlBase urlBase = Application::UrlBase::None;
    std::optional<NetworkReachability> reachabilityOverride;
    int screenWidth = 1080;  // the portrait reference screen until a backend reports its own
    int screenHeight = 2160;
    int vSyncCount = 1;
    int targetFrameRate = -1;
};

State& S() {
    static State state;
    return state;
}

// The scheme is everything before "://", compared without regard to case.
bool HasAllowedScheme(const std::string& url) {
    const size_t end = url.find("://");
    if (end == std::string::npos) return false;
    std::string scheme = url.substr(0, end);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https" || scheme == "file";
}

// A path without a scheme, neither empty nor naming a host of its own.
bool IsRelative(const std::string& url) {
    const size_t colon = url.find(':');
    // A colon after a slash, question mark or hash belongs to the path or query: "docs/a:b" counts
    // as relative, "mailto:x" does not.
    const bool schemeless = colon == std::string::npos || url.find_first_of("/?#") < colon;
    return schemeless && !url.empty() && url.rfind("//", 0) != 0;
}

// Starts xdg-open without waiting for it: the middle child exits at once and the launcher,
// orphaned, is reaped by init, so no zombie is left behind and the frame never stalls.
void OpenWithSystem(const std::string& url) {
    char program[] = "xdg-open";
    std::string address = url;
    char* argv[] = {program, address.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        LogWarning("Application: could not start the browser");
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            execvp(program, argv);
            // _exit skips the exit handlers and buffered output copied from the game by fork; 127
            // is the shell's code for a command that could not run.
            _exit(127);
        }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

bool HasLiveInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool live = false;
    for (const ifaddrs* a = list; a && !live; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        live = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return live;
}

}  // namespace

// Sets the flag and nothing more: quitting() is not raised here, and this class never clears the
// flag.
void Application::Quit() { S().quitRequested = true; }

bool Application::QuitRequested() { return S().quitRequested; }

Event<>& Application::quitting() {
    static Event<> event;
    return event;
}

void Application::OpenURL(const std::string& url) {
    // Runs before the scheme test, so the address logged by the refusal below holds no line breaks
    // or other control characters.
    const bool printable =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) || c == ' '; });
    if (!printable) {
        LogWarning("Application: refused to open an address with blanks or control characters");
        return;
    }
    // An empty address fails both tests and is refused.
    if (!HasAllowedScheme(url) && !(S().urlBase == UrlBase::Page && IsRelative(url))) {
        LogWarning("Application: refused to open '", url, "' (only http, https and file addresses open)");
        return;
    }
    if (const auto& opener = S().urlOpener) {
        opener(url);
    } else {
        OpenWithSystem(url);
    }
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener, UrlBase relativeTo) {
    S().urlOpener = std::move(opener);
    // Tests the stored function because opener has been moved from. Without an opener there is no
    // page to resolve a relative address against, so the base falls back to None.
    S().urlBase = S().urlOpener ? relativeTo : UrlBase::None;
}

NetworkReachability Application::InternetReachability() {
    if (const auto& pinned = S().reachabilityOverride) return *pinned;
    // The interface list is read afresh on each call. It cannot tell a carrier network apart, so
    // ReachableViaCarrierDataNetwork comes back only when pinned.
    return HasLiveInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::OverrideInternetReachability(std::optional<NetworkReachability> reachability) {
    S().reachabilityOverride = reachability;
}

int Application::ScreenWidth() { return S().screenWidth; }
int Application::ScreenHeight() { return S().screenHeight; }
void Application::SetScreenSize(int width, int height) {
    S().screenWidth = width;
    S().screenHeight = height;
}

int Application::VSyncCount() { return S().vSyncCount; }
void Application::SetVSyncCount(int count) { S().vSyncCount = count; }
int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }

}  // namespace engine
