#pragma once
// AppSettings: the game's settings file (assets/settings.json, or --settings FILE) plus what the
// command line overrides. The app fills it before the first scene loads.
#include <string>

struct AppSettings {
    std::string hostMode = "sim";  // "sim", "none" or "script"
    std::string remoteConfigBaseUrl;
    std::string timeServiceUrl;
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;
    std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    int windowWidth = 540;
    int windowHeight = 1080;
    float videoSeconds = 5;      // length of the simulated host's rewarded video
    int dailyRedEnvelopeCap = 30;  // the simulated host's daily red-envelope cap
    bool pauseOnFocusLoss = true;  // off: play goes on in a window without the focus (attract mode)

    bool hostPresent() const { return hostMode != "none"; }

    // Reads a settings document; fields it lacks keep their values. False (with `error` set) when
    // the text is not a JSON object, a field has the wrong type or a number is outside its range
    // (window sides 100 to 16384 pixels, videos 0 to 600 s, a daily cap of 0 to 1000000).
    bool Load(const std::string& jsonText, std::string& error);
    // The settings with every address pointing at the files that ship with the game.
    static AppSettings Defaults();
    static AppSettings& Current();
};
