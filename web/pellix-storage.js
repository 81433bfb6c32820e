// The game's saved data: its folder lives in the browser's IndexedDB, read once when the game
// starts (after this tab took the game, so it is what the last owner left) and written back after
// a frame that changed it and when the page is hidden or left. Writes are queued one behind the
// other, and only the tab that owns the game writes (pellix-owner.js). Where the browser keeps
// nothing (refused storage, a private window) the page says that progress will not be kept.
//   PellixStorage.mount(path)  before the game starts: the folder, read from storage
//   PellixStorage.write()      writes the folder back (after the one in flight)
//   PellixStorage.stored()     a promise: every write asked for so far has reached storage
window.PellixStorage = (function () {
  'use strict';
  var NOT_KEPT = '此窗口不会保存游戏进度';
  var writing = null, again = false, waiters = [], mounted = false, warned = false;

  function notKept(why) {
    if (warned) return;
    warned = true;
    console.warn('Pellix: progress will not be kept (' + why + ')');
    PellixScreen.notice(NOT_KEPT);
  }

  // A private window gives the page a store that ends with the window, much smaller than a real one.
  function checkKept() {
    if (!navigator.storage || !navigator.storage.estimate) return;
    navigator.storage.estimate().then(function (estimate) {
      if (estimate.quota !== undefined && estimate.quota < 120 * 1024 * 1024) notKept('a private window');
    }).catch(function () {});
  }

  function mount(path) {
    FS.mkdir(path);
    try {
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      notKept(e.message || String(e));
      return;
    }
    mounted = true;
    Module.addRunDependency('pellix-data');
    FS.syncfs(true, function (error) {
      if (error) {
        mounted = false;
        notKept('the saved data could not be read: ' + error);
      }
      Module.removeRunDependency('pellix-data');
    });
    checkKept();
  }

  function write() {
    if (!mounted || !PellixOwner.owns()) return;
    if (writing) {
      again = true;
      return;
    }
    writing = new Promise(function (resolve) {
      FS.syncfs(false, function (error) {
        if (error) notKept('the saved data could not be written: ' + error);
        resolve();
      });
    }).then(function () {
      writing = null;
      if (again) {
        again = false;
        write();
        if (writing) return;
      }
      waiters.splice(0).forEach(function (w) { w(); });
    });
  }

  function stored() {
    if (!writing) return Promise.resolve();
    return new Promise(function (resolve) { waiters.push(resolve); });
  }

  return {mount: mount, write: write, stored: stored};
})();
