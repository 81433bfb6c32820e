// Starts Pellix in the page and gives the page its handle on the game, window.Pellix:
//   Pellix.send(objectName, method, text)  a host message to the game (the JavaScript bridge's way back);
//                                          sent before the game runs, it waits in the page and
//                                          follows in order; over 64 KB in all it is refused
//   Pellix.quit()                          ends the game as its own exit does (the host's quit question)
//   Pellix.dump()                          the game's state, the same JSON text as pellix --dump
//   Pellix.stored()                        a promise: the saved data has reached the browser's storage
//   Pellix.firstFrameMs                    when the first frame was drawn, in ms after navigation
//   Pellix.viewport()                      the 9:18 picture's place in the page, in CSS pixels
//   Pellix.aim(path)                       where a finger would tap a widget ({x, y} in CSS pixels), or
//                                          {problem} when it cannot be pressed
// Address options: ?host=js (the page's window.VessaRequest answers; host-example.js is loaded when
// the page has none), ?bot=1, ?seed=N, ?now=2024-03-05T09:07:30, ?scene=Game, and for a run like
// the desktop's headless one: ?headless=1&run=SECONDS[&script=URL] (then Pellix.dump() is the
// state at the run's end).
// The game starts once this tab owns it (pellix-owner.js); its saved data is pellix-storage.js's.
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var status = document.getElementById('status');
  var dataDir = '/data';
  var args = ['--data-dir', dataDir];
  var headless = query.get('headless') === '1';
  var jsHost = query.get('host') === 'js';
  // The most one call may hand the game, in bytes of UTF-8 (engine/backend/web/WebHost.cpp holds
  // the host's answers to the same).
  var LONGEST_TEXT = 65536;

  function option(name, pattern, flag) {
    var value = query.get(name);
    if (value === null) return;
    if (!pattern.test(value)) return console.warn('Pellix: ignoring ?' + name + '=' + value);
    args.push(flag, value);
  }
  if (jsHost) args.push('--host', 'js');
  if (query.get('bot') === '1') args.push('--bot');
  option('seed', /^\d{1,19}$/, '--seed');
  option('now', /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/, '--now');
  option('scene', /^[A-Za-z0-9]{1,32}$/, '--scene');
  if (headless) {
    args.push('--headless', '--dump', '/run/dump.json', '--settings', '/assets-built/settings-headless.json');
    option('run', /^\d{1,6}(\.\d{1,3})?$/, '--run');
    if (query.has('script')) args.push('--script', '/run/script.json');
  }

  // The headless run's folder: its script, fetched before the game starts, and its dump.
  function prepareRun() {
    if (!headless) return;
    FS.mkdir('/run');
    if (!query.has('script')) return;
    Module.addRunDependency('pellix-script');
    fetch(new URL(query.get('script'), location.href)).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.text();
    }).then(function (text) {
      FS.writeFile('/run/script.json', text);
    }).catch(function (e) {
      console.error('Pellix: the script could not be loaded', e);
    }).then(function () { Module.removeRunDependency('pellix-script'); });
  }

  // Texts go into the game through its heap, never its stack: copied in, the call made, freed.
  // Null, with a warning, when they are over the limit together.
  function inHeap(texts, what) {
    var sizes = texts.map(function (t) { return Module.lengthBytesUTF8(t) + 1; });
    var total = sizes.reduce(function (a, b) { return a + b; }, 0) - texts.length;
    if (total > LONGEST_TEXT) {
      console.warn('Pellix: ' + what + ' refused: ' + total + ' bytes, more than ' + LONGEST_TEXT);
      return null;
    }
    return texts.map(function (text, i) {
      var at = Module._malloc(sizes[i]);
      Module.stringToUTF8(text, at, sizes[i]);
      return at;
    });
  }
  function freeAll(pointers) { pointers.forEach(function (p) { Module._free(p); }); }

  // A text the game returns in its heap, read and freed.
  function takeText(pointer) {
    var text = Module.UTF8ToString(pointer);
    Module._free(pointer);
    return text;
  }

  var ready = false, stopped = false, waiting = [];
  function deliver(message) {
    var texts = inHeap(message, 'the message ' + message[1] + ' to ' + message[0]);
    if (!texts) return;
    Module._pellix_send(texts[0], texts[1], texts[2]);
    freeAll(texts);
  }
  // Another tab took the game while this one was still loading it: it never runs here.
  function stop() {
    stopped = true;
    if (ready) Module._pellix_stop();
  }
  function runtimeReady() {
    ready = true;
    if (stopped) return Module._pellix_stop();
    waiting.splice(0).forEach(deliver);
  }

  function firstFrame(ms) {
    window.Pellix.firstFrameMs = ms;
    status.remove();
  }

  // The game has ended (its own exit, the host's quit question): the saves go out, the page says
  // so, and a host around the page hears of it, since in a web view the host closes the page.
  function ended() {
    PellixStorage.write();
    PellixScreen.show('游戏已结束', '重新开始', function () {
      PellixStorage.stored().then(function () { location.reload(); });
    });
    if (jsHost && window.VessaRequest && typeof VessaRequest.callStatic === 'function') {
      try { VessaRequest.callStatic('quit', null); } catch (e) { console.error('Pellix: VessaRequest quit threw', e); }
    }
  }

  var Module = window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    preRun: [function () { PellixStorage.mount(dataDir); }, prepareRun],
    onRuntimeInitialized: runtimeReady,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    pellixPersist: function () { PellixStorage.write(); },
    pellixFirstFrame: firstFrame,
    pellixEnded: ended,
  };

  window.Pellix = {
    firstFrameMs: null,
    send: function (objectName, method, text) {
      var message = [String(objectName), String(method), text === undefined || text === null ? '' : String(text)];
      if (ready) deliver(message); else waiting.push(message);
    },
    quit: function () { if (ready) Module._pellix_quit(); },
    dump: function () {
      if (headless) {
        try { return FS.readFile('/run/dump.json', {encoding: 'utf8'}).trim(); } catch (e) { return null; }
      }
      return takeText(Module._pellix_dump());
    },
    viewport: function () { return JSON.parse(takeText(Module._pellix_viewport())); },
    aim: function (path) {
      var texts = inHeap([String(path)], 'the widget path');
      if (!texts) return {problem: 'the path is too long'};
      var aim = JSON.parse(takeText(Module._pellix_aim(texts[0])));
      freeAll(texts);
      return aim.problem ? {problem: aim.problem} : {x: aim.x, y: aim.y};
    },
    stored: function () { return PellixStorage.stored(); },
  };

  function load(src, then) {
    var script = document.createElement('script');
    script.src = src;
    if (then) script.onload = then;
    document.body.appendChild(script);
  }
  function start() {
    // No host application around the page: the example host stands in for it.
    if (jsHost && !window.VessaRequest) load('host-example.js', function () { load('pellix.js'); });
    else load('pellix.js');
  }
  PellixOwner.claim(start, stop);
})();
