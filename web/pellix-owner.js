// One tab owns the game. Of the pages of this game open in one browser (one origin), only the one
// that holds the lock "pellix-game" (Web Locks) runs the game and writes its saved data; another
// shows "游戏已在另一个页面中打开" with a button that takes the game over. The owner, told on the
// channel "pellix", stops writing and stops the game, lets a write in flight finish, and only
// then hands the lock over, so the new owner reads the saved data as the last owner left it. An
// owner that does not answer in time (a frozen tab) loses the lock by force. A page that waits
// asks for nothing until its button is pressed, so a reload of the owner keeps the game.
//   PellixOwner.claim(start, stop)  start() once this tab holds the lock; stop() when it loses it
//   PellixOwner.owns()              this tab holds the lock: it alone may write the saved data
window.PellixOwner = (function () {
  'use strict';
  var LOCK = 'pellix-game';
  var TRIES = 5, TRY_EVERY_MS = 100;  // a reload's old page may hold the lock for a moment
  var FORCE_AFTER_MS = 3000;          // an owner that has not handed over by then loses the lock
  var RELOAD_TAKES_OVER = 'pellix-take-over';
  var owner = false, started = false;
  var start = null, stop = null, release = null, waiting = null;
  var channel = 'BroadcastChannel' in window ? new BroadcastChannel('pellix') : null;

  function granted() {
    owner = true;
    PellixScreen.hide();
    if (!started) {
      started = true;
      start();
    }
    return new Promise(function (resolve) { release = resolve; });
  }

  // Lost by force, or handed over: the game stops here and the screen offers it back.
  function lost() {
    if (!owner) return;
    owner = false;
    stop();
    showElsewhere();
  }

  function ask(options, then) {
    navigator.locks.request(LOCK, options, function (lock) {
      if (lock) return granted();
      if (then) then();
    }).catch(function (e) {
      if (e.name === 'AbortError') lost(); else console.error('Pellix: the game lock failed', e);
    });
  }

  function claimFree(triesLeft) {
    ask({ifAvailable: true}, function () {
      if (triesLeft > 1) setTimeout(function () { claimFree(triesLeft - 1); }, TRY_EVERY_MS);
      else showElsewhere();
    });
  }

  function showElsewhere() { PellixScreen.show('游戏已在另一个页面中打开', '在此页面继续', takeOver); }

  function takeOver() {
    // The game that ran here is out of date: the page starts afresh and takes over at once.
    if (started) {
      sessionStorage.setItem(RELOAD_TAKES_OVER, '1');
      location.reload();
      return;
    }
    PellixScreen.show('正在接管游戏…');
    waiting = new AbortController();
    ask({signal: waiting.signal});
    if (channel) channel.postMessage('take');
    setTimeout(function () {
      if (owner) return;
      waiting.abort();
      ask({steal: true});
      if (channel) channel.postMessage('taken');
    }, FORCE_AFTER_MS);
  }

  if (channel) {
    channel.onmessage = function (event) {
      if (!owner) return;
      if (event.data === 'taken') return lost();
      if (event.data !== 'take') return;
      lost();
      PellixStorage.stored().then(function () { release(); });
    };
  }

  return {
    owns: function () { return owner; },
    claim: function (onStart, onStop) {
      start = onStart;
      stop = onStop;
      if (!navigator.locks) {
        console.warn('Pellix: this browser cannot share the game between tabs; it runs here unguarded');
        granted();
        return;
      }
      if (sessionStorage.getItem(RELOAD_TAKES_OVER)) {
        sessionStorage.removeItem(RELOAD_TAKES_OVER);
        takeOver();
        return;
      }
      claimFree(TRIES);
    },
  };
})();
