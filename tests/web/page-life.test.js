// The page's life around the game, as a phone user and a host application's web view meet it:
// host messages of any size and at any time, one tab owning the saves, a hidden page that goes
// quiet, quitting to an end screen, the documents opening in a new page, and saves that survive a
// reload right after a drop or say plainly that they will not be kept.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {PHONES, launch, open, dump, waitFor, referenceToPage, tapWidget, screenshot, sleep} = require('./browser');

// Each story runs on one of the two phones, so both sizes are covered.
const {tall, small} = PHONES;

const inGame = (s) => s.scene === 'Game' && s.heldBall && s.gates && s.gates.canPressed && s.gates.isRelease;
const sound = (page) => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
const screenText = (page) => page.evaluate(() => {
  const screen = document.getElementById('pellix-screen');
  return screen ? screen.textContent : null;
});
async function inBrowser(story) {
  const browser = await launch();
  try {
    await story(browser);
  } finally {
    await browser.close();
  }
}

// Another page in front hides this one, as switching tabs or apps does.
async function hide(browser) {
  const other = await browser.newPage();
  await other.bringToFront();
  return other;
}

test('a 1 MB host message is refused and the game goes on; one sent before the game runs arrives', () => inBrowser(async (browser) => {
  const page = await browser.newPage();
  await page.setViewport(tall);
  // Sent as soon as the page's handle exists, long before the game has loaded.
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('DOMContentLoaded', () => {
      window.sentEarly = !(window.Module && Module.calledRun);
      Pellix.send('GameManager', 'HBCallback', '');
    });
  });
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push('page error: ' + e.message));
  await page.goto(new URL('index.html?scene=Game&seed=7&host=js', process.env.PELLIX_WEB_URL).href);
  await waitFor(page, 'the compensation envelope of the early message', (s) => s.hud && s.hud.HBCallBackBall);
  assert.equal(await page.evaluate(() => window.sentEarly), true, 'the message went out before the game ran');

  const before = await waitFor(page, 'the game', inGame);
  const big = await page.evaluate(() => {
    Pellix.send('GameManager', 'MoneyCallback', '9'.repeat(1 << 20));
    return Pellix.aim('x'.repeat(1 << 20));
  });
  assert.ok(big.problem, 'a widget path of 1 MB is refused too');
  assert.ok(page.log.some((line) => /refused: 1048\d+ bytes/.test(line)), page.log.join('\n'));
  await sleep(1000);
  const after = await dump(page);
  assert.ok(after.time > before.time + 0.5, 'frames go on');
  assert.equal(after.hud.bonusAmount, before.hud.bonusAmount, 'nothing of the refused message arrived');
  // A message of the usual size still goes through.
  await page.evaluate(() => Pellix.send('GameManager', 'MoneyCallback', '0.50,12.50,false'));
  await waitFor(page, 'the new balance', (s) => Math.abs(s.hud.bonusAmount - 12.5) < 1e-6);
  assert.ok(!page.log.some((line) => line.startsWith('page error')), page.log.join('\n'));
}));

test('a second tab shows that the game is open elsewhere, takes it over, and the progress never goes back', () => inBrowser(async (browser) => {
  const first = await open(browser, '?scene=Game&seed=7&bot=1', small);
  await waitFor(first, 'the bot to score', (s) => s.scene === 'Game' && s.score >= 10, 40000);
  const second = await open(browser, '?scene=Game&seed=8', small);
  await second.waitForFunction(() => document.getElementById('pellix-screen'), {polling: 100, timeout: 5000});
  assert.equal(await screenText(second), '游戏已在另一个页面中打开在此页面继续');
  assert.equal(await second.evaluate(() => typeof Module === 'undefined' || !Module.calledRun), true,
               'no second game on the same data');
  await screenshot(second, 'elsewhere-360x640.png');
  // The owner reloaded keeps the game; the waiting tab asks for nothing until its button is pressed.
  await first.bringToFront();
  await first.reload();
  await waitFor(first, 'the game after the owner\'s reload', (s) => s.scene === 'Game');
  assert.equal(await screenText(first), null);
  assert.equal(await screenText(second), '游戏已在另一个页面中打开在此页面继续');

  await second.bringToFront();
  await second.click('#pellix-screen button');
  const taken = await waitFor(second, 'the game in the second tab', (s) => s.scene === 'Game');
  await first.waitForFunction(() => document.getElementById('pellix-screen'), {polling: 100, timeout: 5000});
  assert.equal(await screenText(first), '游戏已在另一个页面中打开在此页面继续');
  const stopped = await first.evaluate(() => Pellix.dump());
  assert.ok(taken.prefs.Score >= JSON.parse(stopped).prefs.Score, 'the second tab read what the first one left');
  await sleep(1500);
  assert.equal(await first.evaluate(() => Pellix.dump()), stopped, 'the first tab\'s game stands still');

  // And back: the first tab starts afresh from what the second one keeps.
  await second.evaluate(() => Pellix.stored());
  const kept = (await dump(second)).prefs.Score;
  await first.bringToFront();
  await first.click('#pellix-screen button');
  const back = await waitFor(first, 'the game back in the first tab', (s) => s.scene === 'Game');
  assert.ok(back.prefs.Score >= kept, `the score went back: ${back.prefs.Score} < ${kept}`);
  await second.waitForFunction(() => document.getElementById('pellix-screen'), {polling: 100, timeout: 5000});
}));

test('a hidden page holds its sound and its game time, and both come back when it is seen', () => inBrowser(async (browser) => {
  const page = await open(browser, '?scene=Game&seed=7', tall);
  await waitFor(page, 'the game', inGame);
  await page.touchscreen.tap(10, 10);  // the player's first touch lets the sound play
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {polling: 100, timeout: 5000});

  // The game's time and the page's clock at the moment the page is seen again.
  await page.evaluate(() => document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') window.seenAgain = {time: JSON.parse(Pellix.dump()).time, ms: performance.now()};
  }));
  const other = await hide(browser);
  await page.waitForFunction(() => document.visibilityState === 'hidden', {polling: 100, timeout: 5000});
  assert.equal(await sound(page), 'suspended');
  const hidden = await dump(page);
  await sleep(1500);
  assert.equal((await dump(page)).time, hidden.time, 'no game time passes out of sight');

  await other.close();
  await page.bringToFront();
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {polling: 100, timeout: 5000});
  const [seen, now] = await page.evaluate(() => [window.seenAgain, {time: JSON.parse(Pellix.dump()).time, ms: performance.now()}]);
  assert.equal(seen.time, hidden.time);
  // Back in sight the game runs on, never ahead of the clock: the time away is not counted.
  assert.ok(now.time > seen.time, 'the game runs again');
  assert.ok(now.time - seen.time <= (now.ms - seen.ms) / 1000 + 0.02,
            `the game went ahead of the clock: ${JSON.stringify(seen)} -> ${JSON.stringify(now)}`);
}));

test('退出游戏 ends the game to an end screen, tells the page\'s host, and 重新开始 starts it again', () => inBrowser(async (browser) => {
  const page = await open(browser, '?scene=Game&seed=7&host=js', small);
  await waitFor(page, 'the game', inGame);
  await page.touchscreen.tap(10, 10);
  await tapWidget(page, 'SettingBtn');
  await waitFor(page, 'the settings panel', (s) => s.hud.settings.shown);
  await tapWidget(page, 'ExitBtn');
  await page.waitForFunction(() => document.getElementById('pellix-screen'), {polling: 100, timeout: 5000});
  assert.equal(await screenText(page), '游戏已结束重新开始');
  assert.equal(await sound(page), 'closed');
  assert.ok(page.log.includes('host-example: quit'), page.log.join('\n'));
  const ended = await dump(page);
  await sleep(800);
  assert.equal((await dump(page)).time, ended.time, 'no frame runs after the end');
  await screenshot(page, 'ended-360x640.png');

  await page.click('#pellix-screen button');
  await waitFor(page, 'the game again', inGame);
  assert.equal(await screenText(page), null);
}));

test('用户协议 opens the agreement served beside the page in a new page', () => inBrowser(async (browser) => {
  const page = await open(browser, '?scene=Game&seed=7', tall);
  await waitFor(page, 'the game', inGame);
  await tapWidget(page, 'SettingBtn');
  await waitFor(page, 'the settings panel', (s) => s.hud.settings.shown);
  await tapWidget(page, 'UserBtn');
  const target = await browser.waitForTarget((t) => t.url().endsWith('/docs/user_agreement.html'), {polling: 100, timeout: 5000});
  const agreement = await target.page();
  await agreement.waitForFunction(() => document.readyState === 'complete');
  assert.ok((await agreement.evaluate(() => document.body.textContent)).length > 100, 'the document is there');
  assert.equal(await agreement.evaluate(() => window.opener), null, 'the new page cannot reach back');
  assert.ok((await dump(page)).hud.settings.shown, 'the game stays as it was');
}));

test('a reload right after a drop keeps the drop', () => inBrowser(async (browser) => {
  const page = await open(browser, '?scene=Game&seed=7', small);
  await waitFor(page, 'the game', inGame);
  const spot = await referenceToPage(page, 300, 1000);
  await page.touchscreen.tap(spot.x, spot.y);
  await waitFor(page, 'the drop', (s) => !s.heldBall && s.balls.length === 1, 3000);
  await page.reload();
  const restored = await waitFor(page, 'the restored game', (s) => s.scene === 'Game' && s.heldBall);
  // The field's balls with the held one among them: the ball dropped just before the reload is back.
  assert.equal(restored.balls.length, 2, JSON.stringify(restored.balls));
  assert.equal(await screenText(page), null);
  assert.equal(await page.evaluate(() => document.getElementById('pellix-notice')), null, 'no notice where saves are kept');
}));

test('where storage is refused, the page says progress will not be kept, and the game runs all the same', () => inBrowser(async (browser) => {
  const page = await browser.newPage();
  await page.setViewport(tall);
  await page.evaluateOnNewDocument(() => {
    indexedDB.open = () => { throw new DOMException('storage is refused here', 'SecurityError'); };
  });
  await page.goto(new URL('index.html?scene=Game&seed=7', process.env.PELLIX_WEB_URL).href);
  await page.waitForFunction(() => document.getElementById('pellix-notice'), {polling: 100, timeout: 10000});
  assert.equal(await page.evaluate(() => document.getElementById('pellix-notice').textContent), '此窗口不会保存游戏进度');
  await waitFor(page, 'the game, all the same', inGame);
}));
