/*
 * Turns a JSON text into the game's settings, all or nothing. Load works on a copy of the present
 * values and passes each field to a small reader that leaves it alone when its key is absent. The
 * copy replaces the object only after the readers and the host check have passed. Defaults
 * supplies the addresses of the shipped files, both when Current is first used and when a document
 * leaves such an address empty.
 */
#include "game/foundation/AppSettings.h"

#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace {
// The ranges of the numbers a settings file may give.
constexpr int kSmallestWindow = 100, kLargestWindow = 16384;  // pixels
constexpr float kLongestVideo = 600;                          // seconds
constexpr int kLargestDailyCap = 1000000;                     // red envelopes a day

std::string FileUrl(const std::string& path) { return "file://" + path; }

// The contract of all four readers: a missing key is a success that keeps the field, while a bad
// value fills `error`, returns false and leaves the field untouched.
bool ReadText(const engine::Json& doc, const char* key, std::string& field, std::string& error) {
    if (!doc.Has(key)) return true;
    const engine::Json value = doc.Get(key);
    if (!value.IsString()) {
        error = std::string("\"") + key + "\" must be a text";
        return false;
    }
    field = value.AsString();
    return true;
}

// A whole number from low to high; anything else is an error that names the range.
bool ReadInt(const engine::Json& doc, const char* key, int low, int high, int& field, std::string& error) {
    if (!doc.Has(key)) return true;
    // A value of another type becomes NAN, which fails the range test, so a wrong type and a wrong
    // size share one message.
    const double number = doc.Get(key).IsNumber() ? doc.GetNumber(key) : NAN;
    // The truncation test turns away fractions: 540.5 truncates to 540 and is refused, 540.0
    // passes. The range test also keeps the cast below within what an int can hold.
    if (!(number >= low && number <= high) || std::trunc(number) != number) {
        error = engine::Str("\"", key, "\" must be a whole number from ", low, " to ", high);
        return false;
    }
    field = static_cast<int>(number);
    return true;
}

bool ReadBool(const engine::Json& doc, const char* key, bool& field, std::string& error) {
    if (!doc.Has(key)) return true;
    if (!doc.Get(key).IsBool()) {
        error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    field = doc.GetBool(key);
    return true;
}

bool ReadFloat(const engine::Json& doc, const char* key, float low, float high, float& field, std::string& error) {
    if (!doc.Has(key)) return true;
    const double number = doc.Get(key).IsNumber() ? doc.GetNumber(key) : NAN;
    // Asks "not inside" rather than "below or above" because every ordered comparison with NAN is
    // false; the other form would let a non-number through.
    if (!(number >= low && number <= high)) {
        error = engine::Str("\"", key, "\" must be a number from ", low, " to ", high);
        return false;
    }
    field = static_cast<float>(number);
    return true;
}
}  // namespace

AppSettings AppSettings::Defaults() {
    AppSettings s;
    s.remoteConfigBaseUrl = FileUrl(engine::Assets::Path("remote"));
    s.userAgreementUrl = FileUrl(engine::Assets::Path("docs/user_agreement.html"));
    s.privacyPolicyUrl = FileUrl(engine::Assets::Path("docs/privacy_policy.html"));
    return s;
}

AppSettings& AppSettings::Current() {
    static AppSettings current = Defaults();
    return current;
}

bool AppSettings::Load(const std::string& jsonText, std::string& error) {
    const auto doc = engine::Json::Parse(jsonText);
    // Text that does not parse and valid JSON of another kind, such as [1], end in the same
    // message.
    if (!doc || !doc->IsObject()) {
        error = "not a JSON object";
        return false;
    }
    AppSettings next = *this;
    // && stops at the first failure, so `error` names the first bad field in this order and no
    // later reader overwrites it.
    const bool ok = ReadText(*doc, "host", next.hostMode, error) &&
                    ReadText(*doc, "remoteConfigBaseUrl", next.remoteConfigBaseUrl, error) &&
                    ReadText(*doc, "timeServiceUrl", next.timeServiceUrl, error) &&
                    ReadText(*doc, "userAgreementUrl", next.userAgreementUrl, error) &&
                    ReadText(*doc, "privacyPolicyUrl", next.privacyPolicyUrl, error) &&
                    ReadText(*doc, "fontPath", next.fontPath, error) &&
                    ReadInt(*doc, "windowWidth", kSmallestWindow, kLargestWindow, next.windowWidth, error) &&
                    ReadInt(*doc, "windowHeight", kSmallestWindow, kLargestWindow, next.windowHeight, error) &&
                    ReadFloat(*doc, "videoSeconds", 0, kLongestVideo, next.videoSeconds, error) &&
                    ReadInt(*doc, "dailyRedEnvelopeCap", 0, kLargestDailyCap, next.dailyRedEnvelopeCap, error) &&
                    ReadBool(*doc, "pauseOnFocusLoss", next.pauseOnFocusLoss, error);
    if (!ok) return false;
    // Tests the merged value, so a mode that was already set is checked even when the document has
    // no "host".
    if (next.hostMode != "sim" && next.hostMode != "none" && next.hostMode != "script") {
        error = "\"host\" must be \"sim\", \"none\" or \"script\"";
        return false;
    }
    // Empty addresses mean "the files that ship with the game".
    const AppSettings defaults = Defaults();
    // Only these three have a shipped counterpart; an empty timeServiceUrl stays empty.
    if (next.remoteConfigBaseUrl.empty()) next.remoteConfigBaseUrl = defaults.remoteConfigBaseUrl;
    if (next.userAgreementUrl.empty()) next.userAgreementUrl = defaults.userAgreementUrl;
    if (next.privacyPolicyUrl.empty()) next.privacyPolicyUrl = defaults.privacyPolicyUrl;
    *this = next;
    return true;
}
