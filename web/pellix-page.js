// Starts Pellix in the page and gives the page its handle on the game, window.Pellix:
//   Pellix.send(objectName, method, text)  a host message to the game (the JavaScript bridge's way back)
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
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var status = document.getElementById('status');
  var dataDir = '/data';
  var args = ['--data-dir', dataDir];
  var headless = query.get('headless') === '1';

  function option(name, pattern, flag) {
    var value = query.get(name);
    if (value === null) return;
    if (!pattern.test(value)) return console.warn('Pellix: ignoring ?' + name + '=' + value);
    args.push(flag, value);
  }
  if (query.get('host') === 'js') args.push('--host', 'js');
  if (query.get('bot') === '1') args.push('--bot');
  option('seed', /^\d{1,19}$/, '--seed');
  option('now', /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/, '--now');
  option('scene', /^[A-Za-z0-9]{1,32}$/, '--scene');
  if (headless) {
    args.push('--headless', '--dump', '/run/dump.json', '--settings', '/assets-built/settings-headless.json');
    option('run', /^\d{1,6}(\.\d{1,3})?$/, '--run');
    if (query.has('script')) args.push('--script', '/run/script.json');
  }

  // Saved data: the game's folder lives in IndexedDB. Writes are queued one behind the other.
  var writing = null, again = false, waiters = [];
  function persist() {
    if (writing) { again = true; return; }
    writing = new Promise(function (resolve) {
      FS.syncfs(false, function (error) {
        if (error) console.error('Pellix: the saved data could not be written', error);
        resolve();
      });
    }).then(function () {
      writing = null;
      if (again) { again = false; persist(); return; }
      waiters.splice(0).forEach(function (w) { w(); });
    });
  }

  function mountData() {
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    Module.addRunDependency('pellix-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('Pellix: the saved data could not be read', error);
      Module.removeRunDependency('pellix-data');
    });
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

  function firstFrame(ms) {
    window.Pellix.firstFrameMs = ms;
    status.remove();
  }

  function callText(name, argument) {
    var text = argument === undefined ? Module['_' + name]() : Module.ccall(name, 'number', ['string'], [argument]);
    var json = Module.UTF8ToString(text);
    Module._free(text);
    return json;
  }

  var Module = window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    preRun: [mountData, prepareRun],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    pellixPersist: persist,
    pellixFirstFrame: firstFrame,
  };

  window.Pellix = {
    firstFrameMs: null,
    send: function (objectName, method, text) {
      Module.ccall('pellix_send', null, ['string', 'string', 'string'],
                   [String(objectName), String(method), text === undefined || text === null ? '' : String(text)]);
    },
    dump: function () {
      if (headless) {
        try { return FS.readFile('/run/dump.json', {encoding: 'utf8'}).trim(); } catch (e) { return null; }
      }
      return callText('pellix_dump');
    },
    viewport: function () { return JSON.parse(callText('pellix_viewport')); },
    aim: function (path) {
      var aim = JSON.parse(callText('pellix_aim', String(path)));
      return aim.problem ? {problem: aim.problem} : {x: aim.x, y: aim.y};
    },
    stored: function () {
      if (!writing) return Promise.resolve();
      return new Promise(function (resolve) { waiters.push(resolve); });
    },
  };

  function start() {
    var script = document.createElement('script');
    script.src = 'pellix.js';
    document.body.appendChild(script);
  }
  if (query.get('host') === 'js' && !window.VessaRequest) {
    // No host application around the page: the example host stands in for it.
    var example = document.createElement('script');
    example.src = 'host-example.js';
    example.onload = start;
    document.body.appendChild(example);
  } else {
    start();
  }
})();
