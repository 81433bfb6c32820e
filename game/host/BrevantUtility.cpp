/*
 * Funnels each request to the host through Call, which logs it, counts it when it asks for a
 * credit, and then makes the static call. The Send methods drop the answer, and the Get methods
 * turn a missing one into an empty string. The log and the counter are shared statics;
 * TakeAskedCredit lowers the count that Call raised.
 */
#include "game/host/BrevantUtility.h"

#include "engine/core/Time.h"
#include "engine/platform/NativeHost.h"
#include "engine/platform/Prefs.h"

namespace {
// A long session makes a request per merge; the log keeps the newest ones.
constexpr size_t kRequestLogLimit = 1 << 16;

std::deque<BrevantUtility::Request>& Log() {
    static std::deque<BrevantUtility::Request> log;
    return log;
}

int& AskedCredits() {
    static int asked = 0;
    return asked;
}

bool AsksForACredit(const std::string& method) {
    return method == "getHB" || method == "startHBVideo" || method == "startBigHB";
}
}  // namespace

std::optional<std::string> BrevantUtility::Call(const std::string& method, std::optional<std::string> arg) {
    auto& log = Log();
    // Dropping the oldest entry before adding one keeps the log at 65536 entries or fewer; credits
    // are counted apart from it, so a dropped request stays counted.
    if (log.size() == kRequestLogLimit) log.pop_front();
    // The log takes its own copy of arg, because the host call below moves it away.
    log.push_back({engine::Time::timeAsDouble(), method, arg});
    if (AsksForACredit(method)) AskedCredits() += 1;
    return engine::NativeHost::CallStatic(HOST_CLASS, method, std::move(arg));
}

void BrevantUtility::SendMessageToAnroid(const std::string& methoName) { Call(methoName, std::nullopt); }

void BrevantUtility::SendMessageToAnroid(const std::string& methoName, const std::string& objectName) {
    Call(methoName, objectName);
}

std::string BrevantUtility::GetMessageToAnroid(const std::string& methoName) {
    return Call(methoName, std::nullopt).value_or("");
}

std::string BrevantUtility::GetMessageToAnroid(const std::string& methoName, const std::string& objectName) {
    return Call(methoName, objectName).value_or("");
}

void BrevantUtility::SendShakeEvent(const std::string& value) {
    // The settings panel's stored switch, "ShakeToggle" "true", means switched off; the panel
    // itself also holds vibration back in its first two seconds.
    if (!isAd || engine::Prefs::GetString("ShakeToggle") == "true") return;
    // An empty std::function throws when called, so it is tested first.
    if (shakeHeld && shakeHeld()) return;
    SendMessageToAnroid("Vibrate", value);
}

const std::deque<BrevantUtility::Request>& BrevantUtility::RequestLog() { return Log(); }

void BrevantUtility::ClearRequestLog() {
    Log().clear();
    AskedCredits() = 0;
}

bool BrevantUtility::TakeAskedCredit() {
    if (AskedCredits() == 0) return false;
    AskedCredits() -= 1;
    return true;
}
