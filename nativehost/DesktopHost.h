#pragma once
// DesktopHost: the simulated native host the game runs in on desktop (--host sim). Registered
// under the request class's name, it answers every request of the host protocol and calls back
// through engine::NativeHost::SendMessage, to the objects the game names:
// - identity and analytics: "getUid" a stable 8-digit id; "openGame", "customerEvent",
//   "completeVideo", "closeEvent" and "loadCardAd" go to the AnalyticsLog;
// - wallet: "getHB" and "startHBVideo" (whatever its "true"/"false") each play one red-envelope
//   video and pay an amount of the CreditPolicy's choosing into the Wallet when it is watched to
//   the end, reported with MoneyCallback "change,balance,true" to the money listener: one watched
//   video, one ledger row. A request while a video plays, or one the wallet cannot pay, is
//   refused with its reason in the log; a video closed early pays nothing. "startBigHB" pays
//   through its task screen (below), after its video too. "getMoney" is the balance as decimal yuan
//   (no answer while the wallet is unavailable);
//   "isHbAvailable" is "true" only while the wallet works, the balance is below the cash-out
//   threshold and today's credits are below the daily cap;
// - rewarded video: "initVideo" preloads, "isCarpPlayable" is "suss" while a video is ready,
//   "showVideo" plays one for the named object: watched to the end → VideoCallback "suss",
//   closed early → "closed";
// - adverts: "showCardAd" an interstitial with a close button; "showHbNativeAd" a native
//   placeholder until "closeHbNativeAd";
// - device: "Vibrate" shakes the main camera; "onBackPressed" asks before quitting; the back key
//   (Escape) closes the host's own screen when one is up, else reaches the game as
//   VessaBackPressed on the money listener's object.
// - sign-in and cash-out (SignInTasks): "completeSignIn" records today's sign-in, one per local
//   day, and answers onCompleteCallBack "suss" (else "fail"); "wxtx" pays the newcomer 0.3 yuan
//   out of the wallet once, after two sign-ins, as a ledger row reported with MoneyCallback, and
//   answers onTXCallBack "suss" (else "fail"). The task record goes to the cash-out panel with
//   onTaskCallBack whenever that panel asks for a video to be preloaded ("initVideo" naming it)
//   and after every sign-in and cash-out;
// - super red envelope: "startBigHB" shows the host's task screen (SuperTaskScreen) with the
//   tasks the game lists; with none left ("0") it offers to receive today's super red envelope,
//   which plays its video and, watched, pays like a big red envelope (flag "true") and reports
//   TaskCallBack "onTaskCompleted"; closing the screen reports TaskCallBack "closed".
// - every screen of its own over the game (a rewarded video, the interstitial, the task screen,
//   the quit question) takes the game's focus while it is up (engine::ApplicationFocus) and
//   reports its closing with onLevelClose to the listener of "setLevelUpCloseListener", after
//   the screen's own answer.
// Its per-frame work runs on a persistent object of its own (HostScreens), made again when a
// teardown took it; the screens hold the host weakly, so make it with std::make_shared.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/IHostClass.h"
#include "nativehost/AnalyticsLog.h"
#include "nativehost/CreditPolicy.h"
#include "nativehost/SignInTasks.h"
#include "nativehost/SuperTaskText.h"
#include "nativehost/Wallet.h"

namespace nativehost {

class HostScreens;
class SuperTaskScreen;

class DesktopHost : public engine::IHostClass, public std::enable_shared_from_this<DesktopHost> {
public:
    static constexpr const char* kRequestClass = "com.korvanta.pellix.api.VessaRequest";

    struct Options {
        std::string dataDirectory;  // host_wallet.db and host_analytics.db; empty: memory only
        float videoSeconds = 5;     // length of a rewarded video
        // The share of the videos asked for that the advertising network has to show: a preload
        // ("initVideo") or a red-envelope video that draws none is not there to play.
        double videoFillRate = 1;
        int dailyRedEnvelopeCap = 30;
        CreditPolicy::Rules credit;
        std::optional<uint64_t> seed;  // amounts and the first-run id; a random one when absent
        // The object name of the game's cash-out panel, which the task records are pushed to.
        std::string cashOutPanel = "WithdrawalPanel";
    };

    // What the super red-envelope screen shows.
    struct TaskSheet {
        std::vector<SuperTaskText::Task> tasks;  // the open ones; none: receiving is offered
        bool received = false;                   // today's super red envelope is paid
        std::string note;                        // a line under the tasks
    };

    explicit DesktopHost(Options options);
    ~DesktopHost() override;

    std::optional<std::string> Call(const std::string& method, const std::optional<std::string>& arg) override;

    // One frame of the host's own screens, in unscaled seconds (HostScreens calls it).
    void Tick(float unscaledDeltaTime);
    // The device back key.
    void BackPressed();

    // What the host shows now, and what its buttons do (the overlays, scripts and tests).
    bool VideoShowing() const { return _video.has_value(); }
    float VideoSecondsLeft() const { return _video ? _video->secondsLeft : 0.f; }
    void CloseVideo();
    bool CardAdShowing() const { return _cardAdShowing; }
    void CloseCardAd();
    // The game's number for the native placeholder ("40": its top edge at 40 % of the screen's
    // height, over the lower part of the credited panel); nothing while it is hidden.
    std::optional<int> NativeAd() const { return _nativeAd; }
    bool QuitConfirmShowing() const { return _quitConfirmShowing; }
    void AnswerQuitConfirm(bool quit);
    const std::optional<TaskSheet>& TaskScreen() const { return _taskScreen; }
    void ReceiveSuperRedEnvelope();
    void CloseTaskScreen();

    // Videos played to their end since the host was made.
    int VideosWatched() const { return _videosWatched; }

    Wallet& wallet() { return _wallet; }
    AnalyticsLog& analytics() { return _analytics; }
    SignInTasks& signIns() { return _signIns; }

private:
    using Handler = std::function<std::optional<std::string>(const std::string& arg)>;
    struct Viewing {
        std::string object;  // VideoCallback goes here; empty for a red-envelope video
        std::string pays;    // a red-envelope video: the request its watching pays
        float secondsLeft = 0;
    };

    void AddRequests();
    void Listen(std::string& listener, const std::string& method, const std::string& object);
    void Send(const std::string& object, const std::string& method, const std::string& text);
    bool CanPay(std::string& why);
    bool VideoFills();
    bool Pay(const std::string& source, bool video, bool big);
    void SignIn(const std::string& object);
    void CashOut(const std::string& object);
    void PushTaskRecord(const std::string& object);
    void ShowTaskScreen(const std::string& text);
    void PaySuperRedEnvelope();
    void StartVideo(std::string object);
    void StartRedEnvelopeVideo(const std::string& request);
    void EndVideo(bool watched);
    void ReportClosed();
    void EnsureScreens();
    void Refresh();

    Options _options;
    Wallet _wallet;
    AnalyticsLog _analytics;
    CreditPolicy _policy;
    std::mt19937_64 _fillDraws;
    int _videosWatched = 0;
    SignInTasks _signIns;
    std::string _uid;
    std::map<std::string, Handler> _requests;
    std::string _moneyListener, _levelUpCloseListener, _taskCompleteListener;
    bool _videoLoaded = false;
    std::optional<Viewing> _video;
    bool _cardAdShowing = false;
    std::optional<int> _nativeAd;
    bool _quitConfirmShowing = false;
    std::optional<TaskSheet> _taskScreen;
    engine::Ref<HostScreens> _screens;
    engine::Ref<SuperTaskScreen> _taskScreenUi;
};

}  // namespace nativehost
