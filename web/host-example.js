// An example native host for Pellix in a web view: a small JavaScript implementation of the host
// protocol that a host application can start from. The game calls
//   window.VessaRequest.callStatic(method, arg)  ->  a text, or null for no answer
// and this host answers through Pellix.send(objectName, method, text) (at most 64 KB a message; one
// sent before the game runs waits in the page). Besides the game's requests the page itself sends
// callStatic('quit', null) once the game has ended, for the host to close the page. Its wallet is kept in the
// page's localStorage; a "video" is an overlay that plays for a few seconds. A real host replaces
// the wallet, the videos and the adverts with its own.
(function () {
  'use strict';
  var THRESHOLD_FEN = 10000;   // the cash-out threshold: red envelopes stop short of 100 yuan
  var DAILY_CAP = 30;          // red envelopes a day
  var VIDEO_SECONDS = Number(new URLSearchParams(location.search).get('videoSeconds') || 3);
  var store = window.localStorage;

  var wallet = JSON.parse(store.getItem('pellix-example-wallet') || 'null') ||
      {uid: String(10000000 + Math.floor(Math.random() * 90000000)), fen: 0, day: '', credits: 0, ledger: []};
  function save() { store.setItem('pellix-example-wallet', JSON.stringify(wallet)); }
  function today() { return new Date().toISOString().slice(0, 10); }
  function yuan(fen) {
    var cents = Math.abs(fen) % 100;
    return (fen < 0 ? '-' : '') + Math.floor(Math.abs(fen) / 100) + '.' + (cents < 10 ? '0' : '') + cents;
  }
  function send(object, method, text) {
    if (!object) return console.warn('host-example: no listener for ' + method);
    setTimeout(function () { window.Pellix.send(object, method, text); }, 0);
  }

  var listeners = {money: '', levelUpClose: '', taskComplete: ''};
  var videoLoaded = false, playing = false;

  function canPay() {
    if (wallet.day !== today()) { wallet.day = today(); wallet.credits = 0; }
    return wallet.fen < THRESHOLD_FEN && wallet.credits < DAILY_CAP;
  }
  // One red envelope: a few fen to a few yuan, never past the threshold.
  function pay(source, video) {
    if (!canPay()) return false;
    var left = THRESHOLD_FEN - wallet.fen;
    var amount = Math.max(1, Math.min(left, Math.round(Math.random() * Math.min(300, left / 10))));
    wallet.fen += amount;
    wallet.credits += 1;
    wallet.ledger.push({source: source, fen: amount, video: video, at: Date.now()});
    save();
    send(listeners.money, 'MoneyCallback', yuan(amount) + ',' + yuan(wallet.fen) + ',' + (video ? 'true' : 'false'));
    return true;
  }

  // A rewarded video: an overlay with a countdown; closing it early forfeits the reward.
  function playVideo(done) {
    playing = true;
    var left = VIDEO_SECONDS;
    var overlay = document.createElement('div');
    overlay.id = 'host-example-video';
    overlay.style.cssText = 'position:fixed;inset:0;background:rgba(0,0,0,.85);color:#fff;display:flex;' +
        'flex-direction:column;align-items:center;justify-content:center;font:20px sans-serif;z-index:10';
    var label = document.createElement('div');
    var close = document.createElement('button');
    close.textContent = '关闭';
    close.style.cssText = 'margin-top:24px;font:18px sans-serif;padding:8px 24px';
    overlay.appendChild(label);
    overlay.appendChild(close);
    document.body.appendChild(overlay);
    function end(watched) {
      clearInterval(timer);
      overlay.remove();
      playing = false;
      done(watched);
    }
    function show() { label.textContent = '视频广告 ' + left + ' 秒'; }
    show();
    var timer = setInterval(function () { if (--left <= 0) end(true); else show(); }, 1000);
    close.onclick = function () { end(false); };
  }

  var requests = {
    getUid: function () { return wallet.uid; },
    getMoney: function () { return yuan(wallet.fen); },
    setMoneyChangedListener: function (object) { listeners.money = object; },
    setLevelUpCloseListener: function (object) { listeners.levelUpClose = object; },
    setTaskCompleteListener: function (object) { listeners.taskComplete = object; },
    isHbAvailable: function () { return canPay() ? 'true' : 'false'; },
    getHB: function () { pay('getHB', false); },
    startHBVideo: function () {
      if (!canPay() || playing) return;
      playVideo(function (watched) { if (watched) pay('startHBVideo', true); });
    },
    initVideo: function () { videoLoaded = true; },
    isCarpPlayable: function () { return videoLoaded && !playing ? 'suss' : 'fail'; },
    showVideo: function (object) {
      if (!videoLoaded || playing) return send(object, 'VideoCallback', 'fail');
      playVideo(function (watched) { send(object, 'VideoCallback', watched ? 'suss' : 'closed'); });
    },
    // Sign-in and cash-out need the host's own accounts: this example declines them.
    completeSignIn: function (object) { send(object, 'onCompleteCallBack', 'fail'); },
    wxtx: function (object) { send(object, 'onTXCallBack', 'fail'); },
    startBigHB: function () { send(listeners.taskComplete, 'TaskCallBack', 'closed'); },
    // The host's quit question; the game ends through Pellix.quit() and then says so with "quit".
    onBackPressed: function () { if (window.confirm('退出游戏？')) window.Pellix.quit(); },
    // The game has ended (its own exit or the quit question): the page shows its end screen, and a
    // host application closes its web view here. A plain tab cannot be closed by its own script
    // unless a script opened it; this example tries, and the end screen stays otherwise.
    quit: function () { console.log('host-example: quit'); window.close(); },
  };
  // Analytics, adverts and vibration: heard, nothing to show in a page.
  ['openGame', 'customerEvent', 'completeVideo', 'closeEvent', 'loadCardAd', 'showCardAd', 'showHbNativeAd',
   'closeHbNativeAd'].forEach(function (name) {
    requests[name] = function (arg) { console.log('host-example: ' + name + (arg === null ? '' : ' ' + arg)); };
  });
  requests.Vibrate = function (strength) { if (navigator.vibrate) navigator.vibrate(Number(strength) || 20); };

  window.VessaRequest = {
    ledger: function () { return wallet.ledger.slice(); },
    callStatic: function (method, arg) {
      var request = requests[method];
      if (!request) { console.warn('host-example: unknown request ' + method); return null; }
      var answer = request(arg);
      return answer === undefined ? null : String(answer);
    },
  };
})();
