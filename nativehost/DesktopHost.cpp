/*
 * Turns the game's named string requests into actions on the wallet, the logs and a few simulated
 * screens. A table built in the constructor maps each request name to a handler; Call runs the
 * handler and then Refresh, which carries the new state to the overlays and the focus flag. Videos
 * are the slow path: a request fills _video, Tick counts it down, and EndVideo either answers the
 * named object or pays a red envelope. Callbacks to the game go through Send, and red envelopes
 * are booked through Pay, which asks CanPay first.
 */
#include "nativehost/DesktopHost.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationFocus.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NativeHost.h"
#include "nativehost/HostScreens.h"
#include "nativehost/SuperTaskScreen.h"

namespace nativehost {
namespace {

// The texts the game tells apart: "suss" (ready, watched) and anything else.
constexpr const char* kSuss = "suss";
constexpr const char* kFail = "fail";

// The local date, zero-padded like "2024-03-05". It is the day key for the credit count, the
// ledger lookup and the sign-ins, so they must share this one format.
std::string Today() {
    const engine::DateTime now = engine::LocalClock::Now();
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", now.year, now.month, now.day);
    return day;
}

// Without a fixed seed each call draws a new one, so the constructor's three generators start
// unrelated. With one, the constants XORed in there keep their sequences apart while runs stay
// repeatable.
uint64_t SeedOf(const std::optional<uint64_t>& seed) {
    if (seed) return *seed;
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// A whole number from 0 to 1000 written in decimal ("40", "70"); nothing otherwise.
std::optional<int> SmallNumber(const std::string& text) {
    // from_chars skips no blanks and stops at the first character that is no digit, so the end
    // check is what refuses "40px". Empty text comes back as an error, and "-5" parses but fails
    // the range test.
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 1000) return std::nullopt;
    return value;
}

}  // namespace

// _options is declared first in the class, so it is filled before the members that read it. They
// must use _options, since the parameter has been moved from.
DesktopHost::DesktopHost(Options options)
    : _options(std::move(options)),
      _wallet(_options.dataDirectory),
      _analytics(_options.dataDirectory),
      _policy(SeedOf(_options.seed), _options.credit),
      _fillDraws(SeedOf(_options.seed) ^ 0x5bd1e9955bd1e995ull),
      _signIns(_options.dataDirectory) {
    // The id has a generator of its own, so drawing it does not shift the sequence of amounts. The
    // range gives exactly eight digits. The draw is just a proposal: what the wallet returns
    // becomes the id.
    std::mt19937_64 idDraw(SeedOf(_options.seed) ^ 0x9e3779b97f4a7c15ull);
    const auto firstRunUid = std::uniform_int_distribution<int>(10000000, 99999999)(idDraw);
    _uid = _wallet.Uid(std::to_string(firstRunUid));
    AddRequests();
}

// The focus flag lives outside this object, so a host destroyed with a screen up must release it.
// The overlay object survives scene loads and has to be destroyed by hand.
DesktopHost::~DesktopHost() {
    engine::ApplicationFocus::SetHostScreenInFront(false);
    if (HostScreens* screens = _screens.Get()) engine::Object::Destroy(screens->gameObject());
}

// Handlers capture `this` and are stored in a member map, so they go away with the host. `none`
// wraps an action that has nothing to return into a handler that gives no answer.
void DesktopHost::AddRequests() {
    auto none = [](auto action) {
        return [action](const std::string& arg) -> std::optional<std::string> {
            action(arg);
            return std::nullopt;
        };
    };
    // Identity and analytics.
    _requests["getUid"] = [this](const std::string&) { return _uid; };
    for (const char* event : {"openGame", "customerEvent", "completeVideo", "closeEvent", "loadCardAd"})
        _requests[event] = none([this, event](const std::string& arg) { _analytics.Record(event, arg); });
    // Listeners.
    _requests["setMoneyChangedListener"] =
        none([this](const std::string& arg) { Listen(_moneyListener, "setMoneyChangedListener", arg); });
    _requests["setLevelUpCloseListener"] =
        none([this](const std::string& arg) { Listen(_levelUpCloseListener, "setLevelUpCloseListener", arg); });
    _requests["setTaskCompleteListener"] =
        none([this](const std::string& arg) { Listen(_taskCompleteListener, "setTaskCompleteListener", arg); });
    // Wallet.
    // A wallet that is down has no balance to tell: no answer rather than a made-up "0.00".
    _requests["getMoney"] = [this](const std::string&) -> std::optional<std::string> {
        if (!_wallet.IsOpen()) return std::nullopt;
        return Wallet::YuanText(_wallet.BalanceFen());
    };
    // Uses the same test as a payment and drops the reason. It does not look at _video, so it can
    // say "true" while a video is playing.
    _requests["isHbAvailable"] = [this](const std::string&) {
        std::string why;
        return std::string(CanPay(why) ? "true" : "false");
    };
    for (const char* request : {"getHB", "startHBVideo"})
        _requests[request] = none([this, request](const std::string&) { StartRedEnvelopeVideo(request); });
    // Opens the task screen and pays nothing yet; the payment starts from ReceiveSuperRedEnvelope.
    _requests["startBigHB"] = none([this](const std::string& text) { ShowTaskScreen(text); });
    // Rewarded video.
    _requests["initVideo"] = none([this](const std::string& object) {
        // Every preload draws afresh, so a miss also clears the readiness left by an earlier one.
        _videoLoaded = VideoFills();
        if (object == _options.cashOutPanel) PushTaskRecord(object);
    });
    _requests["isCarpPlayable"] = [this](const std::string&) {
        return std::string(_videoLoaded && !_video ? kSuss : kFail);
    };
    // An empty name is refused first because there is nobody to send "fail" to. The second test
    // matches isCarpPlayable, so a request made against its answer gets "fail" and leaves the
    // running video alone.
    _requests["showVideo"] = none([this](const std::string& object) {
        if (object.empty()) return engine::LogWarning("DesktopHost: showVideo names no object to answer");
        if (!_videoLoaded || _video) return Send(object, "VideoCallback", kFail);
        StartVideo(object);
    });
    // Adverts.
    _requests["showCardAd"] = none([this](const std::string&) { _cardAdShowing = true; });
    // A size that cannot be read, or one out of range such as "1200", still shows the advert, at
    // 40.
    _requests["showHbNativeAd"] = none([this](const std::string& arg) {
        _nativeAd = SmallNumber(arg);
        if (!_nativeAd) {
            engine::LogWarning("DesktopHost: showHbNativeAd with \"", arg, "\" instead of a size, showing 40");
            _nativeAd = 40;
        }
    });
    _requests["closeHbNativeAd"] = none([this](const std::string&) { _nativeAd.reset(); });
    // Device.
    _requests["Vibrate"] = none([this](const std::string& arg) {
        const std::optional<int> strength = SmallNumber(arg);
        if (!strength) return engine::LogWarning("DesktopHost: Vibrate with \"", arg, "\" instead of a strength");
        if (HostScreens* screens = _screens.Get()) screens->Shake(static_cast<float>(*strength));
    });
    _requests["onBackPressed"] = none([this](const std::string&) { _quitConfirmShowing = true; });
    // Sign-in and cash-out.
    _requests["completeSignIn"] = none([this](const std::string& object) { SignIn(object); });
    _requests["wxtx"] = none([this](const std::string& object) { CashOut(object); });
}

// The screens are made before the handler runs because Vibrate needs them. An absent argument
// reaches the handler as empty text. The table is not changed after construction, so the iterator
// stays valid whatever the handler does.
std::optional<std::string> DesktopHost::Call(const std::string& method, const std::optional<std::string>& arg) {
    EnsureScreens();
    const auto it = _requests.find(method);
    if (it == _requests.end()) {
        engine::LogWarning("DesktopHost: unknown request \"", method, "\"");
        return std::nullopt;
    }
    std::optional<std::string> answer = it->second(arg.value_or(""));
    Refresh();
    return answer;
}

// A later name replaces the earlier one; an empty name leaves the current listener in place.
void DesktopHost::Listen(std::string& listener, const std::string& method, const std::string& object) {
    if (object.empty()) return engine::LogWarning("DesktopHost: ", method, " names no object");
    listener = object;
}

// An empty object means no listener was registered. That is logged and not reported to the caller,
// so a payment already booked stands even if nobody hears of it.
void DesktopHost::Send(const std::string& object, const std::string& method, const std::string& text) {
    if (object.empty()) return engine::LogWarning("DesktopHost: no listener for ", method, " \"", text, "\"");
    engine::NativeHost::SendMessage(object, method, text);
}

// `why` is written only when the answer is false. The wallet is tested first because the other two
// tests read from it. With the default cap of 30, a balance of 9999 fen and 29 credits today still
// pass; 10000 fen or 30 credits do not.
bool DesktopHost::CanPay(std::string& why) {
    if (!_wallet.IsOpen())
        why = "the wallet is unavailable";
    else if (_wallet.BalanceFen() >= CreditPolicy::kThresholdFen)
        why = "the balance has reached the cash-out threshold";
    else if (_wallet.CreditsOnDay(Today()) >= _options.dailyRedEnvelopeCap)
        why = "today's red envelopes are used up";
    else
        return true;
    return false;
}

// A rate of 1 or more returns without using the generator. The lower bound of 0 is needed because
// bernoulli_distribution requires a probability from 0 to 1.
bool DesktopHost::VideoFills() {
    if (_options.videoFillRate >= 1) return true;
    return std::bernoulli_distribution(std::max(0.0, _options.videoFillRate))(_fillDraws);
}

// Asks CanPay again although the request was checked before its video: the balance or the local
// day may have changed while it played.
bool DesktopHost::Pay(const std::string& source, bool video, bool big) {
    std::string why;
    if (!CanPay(why)) {
        engine::LogWarning("DesktopHost: ", source, " not paid: ", why);
        return false;
    }
    // With the default rules and a balance of 9000 fen, 1000 are left: an ordinary envelope has a
    // high of 1000 / 20 = 50 and a low of 50 / 3 = 16, a big one 125 and 41.
    const int64_t amount = _policy.Next(_wallet.BalanceFen(), big);
    const std::optional<LedgerRow> row =
        _wallet.Credit(amount, CreditPolicy::kThresholdFen, source, video, engine::LocalClock::UnixNow(), Today());
    // No row means nothing was booked, so the money listener must not hear of a change.
    if (!row) return false;
    Send(_moneyListener, "MoneyCallback",
         engine::Str(Wallet::YuanText(row->amountFen), ",", Wallet::YuanText(row->balanceFen), ",",
                     video ? "true" : "false"));
    return true;
}

// The panel gets its result before the refreshed task record; a refused sign-in sends no record.
void DesktopHost::SignIn(const std::string& object) {
    std::string why;
    if (!_signIns.SignIn(_wallet, Today(), engine::LocalClock::UnixNow(), why)) {
        engine::LogInfo("DesktopHost: sign-in not recorded: ", why);
        return Send(object, "onCompleteCallBack", kFail);
    }
    Send(object, "onCompleteCallBack", kSuss);
    PushTaskRecord(object);
}

// A refusal answers "fail" and leaves the money listener out. A payment goes in the order balance
// change, result, task record.
void DesktopHost::CashOut(const std::string& object) {
    std::string why;
    const std::optional<LedgerRow> row = _signIns.CashOut(_wallet, Today(), engine::LocalClock::UnixNow(), why);
    if (!row) {
        engine::LogInfo("DesktopHost: cash-out not paid: ", why);
        return Send(object, "onTXCallBack", kFail);
    }
    // The balance went down: the money listener hears of it like of any other change.
    Send(_moneyListener, "MoneyCallback",
         engine::Str(Wallet::YuanText(row->amountFen), ",", Wallet::YuanText(row->balanceFen), ",false"));
    Send(object, "onTXCallBack", kSuss);
    PushTaskRecord(object);
}

void DesktopHost::PushTaskRecord(const std::string& object) {
    Send(object, "onTaskCallBack", _signIns.TaskRecord(_wallet, Today()));
}

// Text that is no task list still answers "closed", so the game gets a reply although no screen
// came up. A valid list replaces the sheet already there.
void DesktopHost::ShowTaskScreen(const std::string& text) {
    std::optional<std::vector<SuperTaskText::Task>> tasks = SuperTaskText::Parse(text);
    if (!tasks) {
        engine::LogWarning("DesktopHost: startBigHB with \"", text, "\" instead of a task list, no screen shown");
        return Send(_taskCompleteListener, "TaskCallBack", "closed");
    }
    TaskSheet sheet;
    sheet.tasks = std::move(*tasks);
    // Looks for today's ledger row under the source name PaySuperRedEnvelope books with, so the
    // two strings must stay equal.
    sheet.received = _wallet.HasRow("startBigHB", Today());
    if (sheet.received) sheet.note = "今日已领取，明日再来";
    _taskScreen = std::move(sheet);
}

void DesktopHost::ReceiveSuperRedEnvelope() {
    // One super red envelope a day, only once every task is done, and like every red envelope
    // only for a video the host shows and that is watched (EndVideo pays it).
    if (!_taskScreen || !_taskScreen->tasks.empty() || _taskScreen->received) return;
    std::string why;
    if (!CanPay(why) || _video) {
        engine::LogWarning("DesktopHost: the super red envelope not paid: ", _video ? "a video plays" : why);
        _taskScreen->note = "暂时无法领取，请稍后再试";
    } else {
        // The empty object marks a red-envelope video, and the name in `pays` leads EndVideo to
        // PaySuperRedEnvelope.
        _video = Viewing{{}, "startBigHB", _options.videoSeconds};
    }
    // This is reached from a button and not through Call, so it has to refresh by itself.
    Refresh();
}

// Pays before looking at the sheet: if the screen was closed meanwhile, the payment stands and
// just the sheet update and TaskCallBack are skipped.
void DesktopHost::PaySuperRedEnvelope() {
    const bool paid = Pay("startBigHB", true, true);
    if (!_taskScreen) return;
    _taskScreen->received = paid;
    _taskScreen->note = paid ? "领取成功，明日再来" : "暂时无法领取，请稍后再试";
    if (paid) Send(_taskCompleteListener, "TaskCallBack", "onTaskCompleted");
    Refresh();
}

// The sheet is cleared before the callbacks, so a game that calls back in finds the screen already
// closed.
void DesktopHost::CloseTaskScreen() {
    if (!_taskScreen) return;
    _taskScreen.reset();
    Send(_taskCompleteListener, "TaskCallBack", "closed");
    ReportClosed();
    Refresh();
}

void DesktopHost::StartVideo(std::string object) { _video = Viewing{std::move(object), {}, _options.videoSeconds}; }

// A red envelope is paid only for a video the host itself shows and that is watched to the end,
// so a request repeated while it plays, or sent again for the same reward, books nothing more.
void DesktopHost::StartRedEnvelopeVideo(const std::string& request) {
    // The fill draw comes last, so a request refused for another reason does not use up a draw.
    std::string why;
    if (!CanPay(why)) return engine::LogWarning("DesktopHost: ", request, " not paid: ", why);
    if (_video) return engine::LogWarning("DesktopHost: ", request, " while a video plays, not paid");
    if (!VideoFills()) return engine::LogInfo("DesktopHost: ", request, " found no video to show, not paid");
    _video = Viewing{{}, request, _options.videoSeconds};
}

// Needs a video in _video; both callers check. It is copied and cleared first, so a callback that
// asks for the next video is not refused because of this one.
void DesktopHost::EndVideo(bool watched) {
    const Viewing viewing = *_video;
    _video.reset();
    if (watched) ++_videosWatched;
    if (!viewing.object.empty()) Send(viewing.object, "VideoCallback", watched ? kSuss : "closed");
    else if (watched && viewing.pays == "startBigHB") PaySuperRedEnvelope();
    else if (watched) Pay(viewing.pays, true, false);
    ReportClosed();
}

// Tests the listener itself so that a game without one causes no warning from Send.
void DesktopHost::ReportClosed() {
    if (!_levelUpCloseListener.empty()) Send(_levelUpCloseListener, "onLevelClose", "");
}

// Counts down in unscaled time, so a change of the game's time scale does not stretch the video.
// Five seconds at 60 frames a second take about 300 calls.
void DesktopHost::Tick(float unscaledDeltaTime) {
    if (!_video) return;
    _video->secondsLeft -= unscaledDeltaTime;
    if (_video->secondsLeft > 0) return;
    EndVideo(true);
    Refresh();
}

void DesktopHost::CloseVideo() {
    if (_video) EndVideo(false);
    Refresh();
}

// The early return keeps a second press from reporting the same closing twice.
void DesktopHost::CloseCardAd() {
    if (!_cardAdShowing) return;
    _cardAdShowing = false;
    ReportClosed();
    Refresh();
}

void DesktopHost::AnswerQuitConfirm(bool quit) {
    _quitConfirmShowing = false;
    if (quit) engine::Application::Quit();
    Refresh();
}

// Closes one screen per press, topmost first. With a video over the task screen, the first press
// ends the video unpaid and the second closes the sheet.
void DesktopHost::BackPressed() {
    if (_quitConfirmShowing) return AnswerQuitConfirm(false);
    if (_video) return CloseVideo();
    if (_cardAdShowing) return CloseCardAd();
    if (_taskScreen) return CloseTaskScreen();
    Send(_moneyListener, "VessaBackPressed", "");
}

// A screen of the host's own over the game takes the game's focus, as a phone's host activity
// in front of the game would; the native advert is a strip inside the game's panel and does not.
void DesktopHost::Refresh() {
    // Code that changes one of these four states must end in Refresh, or the game keeps a stale
    // focus.
    engine::ApplicationFocus::SetHostScreenInFront(_video || _cardAdShowing || _quitConfirmShowing || _taskScreen);
    if (HostScreens* screens = _screens.Get()) screens->Refresh();
    if (SuperTaskScreen* screen = _taskScreenUi.Get()) screen->Refresh();
}

// Runs on each Call and not in the constructor, where weak_from_this would still be empty.
void DesktopHost::EnsureScreens() {
    if (_screens) return;
    engine::GameObject* object = engine::GameObject::Create("DesktopHost");
    engine::GameObject::DontDestroyOnLoad(object);
    _screens = object->AddComponent<HostScreens>(weak_from_this());
    _taskScreenUi = object->AddComponent<SuperTaskScreen>(weak_from_this());
}

}  // namespace nativehost
