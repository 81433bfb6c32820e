#pragma once
// What the game asks of the application around it: quitting, opening a web address in the
// system browser, the network state, the screen size and the frame pacing settings.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    Application() = delete;

    // Asks the frame loop to end after the current frame. Safe from any thread.
    static void Quit();
    static bool QuitRequested();
    // Raised once when the game stops, however it was asked to (quit, window closed, a stop
    // signal, the host ending it), while its scenes still stand and before the stores close:
    // the place for a last save.
    static Event<>& quitting();

    // Opens an http, https or file address in the system browser; any other address is refused
    // with a warning. The address is handed over as one argument, never through a shell.
    static void OpenURL(const std::string& url);
    // Where an address without a scheme leads: nowhere (refused), or, where the game runs in a web
    // page, to the page's neighbours ("docs/privacy.html"; never to another host, "//host/").
    enum class UrlBase { None, Page };
    // Replaces the browser launcher (the page's own, tests); empty restores the system one.
    static void SetUrlOpener(std::function<void(const std::string&)> opener, UrlBase relativeTo = UrlBase::None);

    // Reachable by LAN when a network interface other than loopback is up and running.
    static NetworkReachability InternetReachability();
    // Pins the answer (tests); nullopt restores the real one.
    static void OverrideInternetReachability(std::optional<NetworkReachability> reachability);

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);  // written by the backend

    static int VSyncCount();
    static void SetVSyncCount(int count);
    // Frames per second the loop aims for; -1 is the platform's default pace.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
