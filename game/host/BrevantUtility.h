#pragma once
// BrevantUtility: the one road from the game to the native host. Every request goes to a static
// method of the host class "com.korvanta.pellix.api.VessaRequest", with no argument or one text,
// and comes back with a text or nothing. `isAd` says whether the host (and its advertising) is
// there; the game manager copies it from its scene setting when it is created.
//
// Every request passes through here, so here is where the game's side of the conversation is
// recorded: RequestLog() holds each request in the order it was made, also those made while no
// host is registered (the state dump and the tests read it), and the credits asked for and not
// yet paid are counted.
#include <deque>
#include <functional>
#include <optional>
#include <string>

class BrevantUtility {
public:
    static constexpr const char* HOST_CLASS = "com.korvanta.pellix.api.VessaRequest";

    struct Request {
        double t = 0;  // game time of the request, seconds
        std::string method;
        std::optional<std::string> arg;
    };

    static inline bool isAd = false;

    static void SendMessageToAnroid(const std::string& methoName);
    static void SendMessageToAnroid(const std::string& methoName, const std::string& objectName);
    // The host's answer; empty when it answered nothing.
    static std::string GetMessageToAnroid(const std::string& methoName);
    static std::string GetMessageToAnroid(const std::string& methoName, const std::string& objectName);

    // "Vibrate" with `value`, only with the host present and vibration allowed by the player.
    static void SendShakeEvent(const std::string& value);
    // Set by the settings panel: true while it holds vibration back.
    static inline std::function<bool()> shakeHeld;

    static const std::deque<Request>& RequestLog();
    static void ClearRequestLog();

    // The red-envelope credits the game asked for ("getHB", "startHBVideo", "startBigHB", each of
    // which the host may pay after a video) and whose balance message has not come yet. A credit
    // message takes one (TakeAskedCredit is false when none was asked for): only a credit the game
    // asked for can count as a watched video, once.
    static bool TakeAskedCredit();

private:
    static std::optional<std::string> Call(const std::string& method, std::optional<std::string> arg);
};
