// Pellix in a real browser, as a player on a phone meets it: the menu, a tap into the game, a drag
// that drops where it is let go, a merge, a reload that keeps the field, and a rewarded video paid
// through the page's JavaScript host bridge exactly once.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {launch, open, dump, waitFor, referenceToPage, tapWidget, screenshot, sleep} = require('./browser');

// A ball is held and input is open (one second after the game starts).
const inGame = (s) => s.scene === 'Game' && s.heldBall && s.gates && s.gates.canPressed && s.gates.isRelease;

// Presses at `from`, slides to `to` in steps as a finger (or the mouse) does, and lets go there;
// returns the held ball just before the release.
async function drag(page, from, to, steps = 8, device = 'touch') {
  const pointer = device === 'touch'
    ? {down: (p) => page.touchscreen.touchStart(p.x, p.y), move: (p) => page.touchscreen.touchMove(p.x, p.y),
       up: () => page.touchscreen.touchEnd()}
    : {down: async (p) => { await page.mouse.move(p.x, p.y); await page.mouse.down(); },
       move: (p) => page.mouse.move(p.x, p.y), up: () => page.mouse.up()};
  await pointer.down(from);
  for (let i = 1; i <= steps; ++i) {
    await pointer.move({x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps});
    await sleep(30);
  }
  await sleep(500);  // the held ball chases the finger over a few physics steps
  const held = (await dump(page)).heldBall;
  await pointer.up();
  return held;
}

test('the menu shows, and a tap on 开始游戏 enters the game', async () => {
  const browser = await launch();
  try {
    const page = await open(browser, '?seed=7');
    await waitFor(page, 'the menu', (s) => s.scene === 'MainMenu' && s.windows.includes('MainMenuWindow(Clone)'));
    await sleep(1500);  // the menu's entrance animation
    await screenshot(page, 'menu.png');
    await tapWidget(page, 'PlayButton');
    const game = await waitFor(page, 'the game', inGame);
    assert.equal(game.score, 0);
    await sleep(500);
    await screenshot(page, 'game-start.png');

    // The browser's back is the back key: it closes the window on top, and the page stays.
    await tapWidget(page, 'SettingBtn');
    await waitFor(page, 'the settings panel', (s) => s.hud.settings.shown);
    await page.evaluate(() => history.back());
    await waitFor(page, 'the settings panel to close', (s) => !s.hud.settings.shown);
    assert.ok(page.url().includes('seed=7'), 'still on the game\'s page');
  } finally {
    await browser.close();
  }
});

test('a drag and release drops the ball where it was let go, by touch and by mouse', async () => {
  for (const device of ['touch', 'mouse']) {
    const browser = await launch();
    try {
      const page = await open(browser, '?scene=Game&seed=7');
      await waitFor(page, 'the held ball', inGame);
      const from = await referenceToPage(page, 540, 1000), to = await referenceToPage(page, 300, 1000);
      const held = await drag(page, from, to, 8, device);
      // 200 reference pixels to a world unit, the box's middle at 0: the pointer's x is -1.2. (The
      // held ball sometimes stops up to 0.15 short of a quick mouse drag; noted for the drag's owners.)
      assert.ok(Math.abs(held.x - (300 - 540) / 200) < 0.2, `${device}: the held ball is under the pointer: ${JSON.stringify(held)}`);
      const landed = await waitFor(page, 'the ball at rest', (s) => s.balls.length === 1 && s.balls[0].y < held.y - 3);
      await sleep(800);
      const rest = (await dump(page)).balls[0];
      assert.ok(Math.abs(rest.x - held.x) < 0.15, `${device}: it fell where it was let go: held at ${held.x}, lies at ${rest.x}`);
      assert.equal(landed.balls[0].criteria, held.criteria);
    } finally {
      await browser.close();
    }
  }
});

test('two equal balls merge for 10 points, and a reload brings back the field and the score', async () => {
  const browser = await launch();
  try {
    const page = await open(browser, '?scene=Game&seed=7');
    await waitFor(page, 'the game', inGame);
    const spot = await referenceToPage(page, 540, 1000);
    let state = null;
    for (let drop = 0; drop < 12; ++drop) {
      await waitFor(page, 'the next held ball', inGame);
      await drag(page, spot, spot, 2);
      state = await waitFor(page, 'the drop to land', (s) => !s.heldBall, 5000);
      await sleep(1200);
      state = await dump(page);
      if (state.score > 0) break;
    }
    assert.equal(state.score, 10, 'one merge scores 10');
    assert.equal(state.prefs.Score, 10);
    await screenshot(page, 'game.png');

    // What the page saved, once it is in the browser's storage, is what the reload shows. The
    // field is saved a second after each new held ball: wait for the one after the merge.
    await sleep(2500);
    let saved;
    do {
      saved = (await dump(page)).prefs.ItemRoot;
      await page.evaluate(() => Pellix.stored());
    } while (saved !== (await dump(page)).prefs.ItemRoot);
    await page.reload();
    const restored = await waitFor(page, 'the restored game', (s) => s.scene === 'Game' && s.balls && s.balls.length > 0);
    const field = JSON.parse(saved).itemPos;
    assert.equal(restored.score, 10);
    assert.deepEqual(restored.balls.map((b) => b.criteria), field.map((b) => b.criteria));
    restored.balls.forEach((b, i) => assert.ok(Math.abs(b.x - field[i].posx) < 0.05, `ball ${i} in its place`));
  } finally {
    await browser.close();
  }
});

test('a rewarded video through the page\'s JavaScript host bridge credits the balance once', async () => {
  const browser = await launch();
  try {
    const page = await open(browser, '?scene=Game&seed=7&host=js&videoSeconds=1');
    const start = await waitFor(page, 'the game', inGame);
    assert.ok(start.hostRequests.some((r) => r.method === 'getMoney'), 'the game asked the page\'s host');
    // The host tells the game an offer was turned down: the compensation envelope comes up.
    await page.evaluate(() => Pellix.send('GameManager', 'HBCallback', ''));
    const end = Date.now() + 10000;
    while ((await page.evaluate(() => Pellix.aim('HBCallBackBall'))).problem && Date.now() < end) await sleep(100);
    await tapWidget(page, 'HBCallBackBall');
    await page.waitForSelector('#host-example-video', {timeout: 5000});
    await page.waitForSelector('#host-example-video', {hidden: true, timeout: 5000});
    const credited = await waitFor(page, 'the credited panel', (s) => s.panels.includes('ObtainTipsPanel'));
    const ledger = await page.evaluate(() => VessaRequest.ledger());
    assert.equal(ledger.length, 1, JSON.stringify(ledger));
    assert.equal(ledger[0].source, 'startHBVideo');
    assert.equal(ledger[0].video, true);
    const amount = (ledger[0].fen / 100).toFixed(2);
    assert.equal(credited.hud.obtainTips.obtainText, amount);
    await tapWidget(page, 'ObtainCloseBtn');
    await waitFor(page, 'the balance', (s) => s.moneyTxt === amount);
    await sleep(3000);
    assert.equal((await page.evaluate(() => VessaRequest.ledger())).length, 1, 'paid once');
    const later = await dump(page);
    assert.equal(later.hostRequests.filter((r) => r.method === 'startHBVideo').length, 1);
    assert.equal(later.moneyTxt, amount, 'shown once');
  } finally {
    await browser.close();
  }
});

// The same seed and script give the same game in the page as on the desktop (pellix --headless).
// One field differs by design of the two standard libraries: the simulated host's first-run id
// comes from std::uniform_int_distribution, which each library implements its own way.
test('the page\'s headless run ends in the desktop\'s dump for the same seed and script', {skip: !process.env.PELLIX_BIN && 'PELLIX_BIN is not set'}, async () => {
  const fs = require('node:fs');
  const os = require('node:os');
  const path = require('node:path');
  const {execFileSync} = require('node:child_process');
  const steps = [];
  [540, 300, 760, 540, 200, 880, 420, 640, 540, 300, 700, 540].forEach((x, i) => {
    const at = 1.2 + 1.7 * i;
    steps.push({at, press: [540, 700]}, {at: at + 0.2, drag: [x, 700]}, {at: at + 0.3, release: true});
  });
  const script = JSON.stringify(steps);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pellix-web-dump-'));
  fs.writeFileSync(path.join(dir, 'script.json'), script);
  const options = ['--scene', 'Game', '--seed', '7', '--now', '2024-03-05T10:00:00'];
  execFileSync(process.env.PELLIX_BIN, ['--headless', ...options, '--data-dir', path.join(dir, 'data'), '--script',
                                        path.join(dir, 'script.json'), '--run', '24', '--dump', path.join(dir, 'dump.json')]);
  const desktop = JSON.parse(fs.readFileSync(path.join(dir, 'dump.json'), 'utf8'));
  fs.rmSync(dir, {recursive: true, force: true});

  const browser = await launch();
  try {
    const query = `?headless=1&scene=Game&seed=7&now=2024-03-05T10:00:00&run=24&script=` +
                  encodeURIComponent('data:application/json,' + encodeURIComponent(script));
    const page = await open(browser, query);
    const end = Date.now() + 60000;
    let text = null;
    while (!text && Date.now() < end) {
      text = await page.evaluate(() => window.Pellix && Pellix.dump());
      if (!text) await sleep(200);
    }
    assert.ok(text, 'the headless run in the page ended with a dump\n' + page.log.join('\n'));
    const web = JSON.parse(text);
    assert.ok(web.score > 0, 'the script merged balls');
    assert.notEqual(web.hud.w_UserId, null);
    web.hud.w_UserId = desktop.hud.w_UserId;
    assert.deepEqual(web, desktop);
  } finally {
    await browser.close();
  }
});

test('a turned phone keeps the 9:18 picture, with bars, at full pixel density, and taps still land', async () => {
  const browser = await launch();
  try {
    const page = await open(browser, '?scene=Game&seed=7');
    await waitFor(page, 'the game', inGame);
    await page.setViewport({width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    await sleep(800);
    const [view, canvas] = await page.evaluate(() => [Pellix.viewport(), [window.canvas.width, window.canvas.height]]);
    assert.deepEqual(canvas, [1688, 780], 'the canvas has the page\'s size in device pixels');
    assert.equal(view.height, 390);
    assert.equal(view.width, 195);
    assert.equal(view.x, (844 - 195) / 2, 'bars on both sides');
    await tapWidget(page, 'SettingBtn');
    await waitFor(page, 'the settings panel', (s) => s.hud.settings.shown);
  } finally {
    await browser.close();
  }
});
