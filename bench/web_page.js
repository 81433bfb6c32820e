// The page's figures in headless Chromium (run with tools/web-bench.sh): what the page downloads
// (every response, gzip-compressed at level 9), when its first frame is drawn after navigation,
// and the time each animation frame's work takes (the game's whole frame: input, physics, update,
// drawing) and the time between frames, over 60 s of the bot's play (?bot=1).
'use strict';
const zlib = require('node:zlib');
const {launch, open, waitFor, sleep} = require('../tests/web/browser');

const seconds = Number(process.env.PELLIX_WEB_BENCH_SECONDS || 60);

function percentile(sorted, p) { return sorted[Math.min(sorted.length - 1, Math.floor(p / 100 * sorted.length))]; }

function report(what, work, starts) {
  const intervals = starts.slice(1).map((t, i) => t - starts[i]).sort((a, b) => a - b);
  work = work.slice().sort((a, b) => a - b);
  console.log(`${what}, ${work.length} frames`);
  console.log(`  frame work (ms): median ${percentile(work, 50).toFixed(2)}, p99 ${percentile(work, 99).toFixed(2)}, max ${work[work.length - 1].toFixed(2)}`);
  console.log(`  frame interval (ms): median ${percentile(intervals, 50).toFixed(2)}, p99 ${percentile(intervals, 99).toFixed(2)}`);
}

// A phone-sized page whose animation frames' callbacks are timed by the page's own clock.
async function timedPage(browser, address) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const work = [], starts = [];
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => raf((now) => {
      const begin = performance.now();
      callback(now);
      work.push(performance.now() - begin);
      starts.push(begin);
    });
    window.pellixFrames = {work, starts};
  });
  await page.emulate({viewport: {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
                      userAgent: await browser.userAgent()});
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  await page.goto(new URL(address, process.env.PELLIX_WEB_URL).href);
  return page;
}

async function main() {
  const browser = await launch();
  try {
    // Download and first frame, on a fresh profile.
    const page = await browser.newPage();
    const bodies = [];
    page.on('response', async (r) => { try { bodies.push({url: r.url(), body: await r.buffer()}); } catch (e) {} });
    await page.goto(new URL('index.html', process.env.PELLIX_WEB_URL).href);
    await page.waitForFunction(() => window.Pellix && Pellix.firstFrameMs !== null, {timeout: 30000});
    const firstFrameMs = await page.evaluate(() => Pellix.firstFrameMs);
    await sleep(3000);
    let raw = 0, gzipped = 0;
    for (const {url, body} of bodies) {
      raw += body.length;
      gzipped += zlib.gzipSync(body, {level: 9}).length;
      console.log(`  ${url.replace(process.env.PELLIX_WEB_URL, '')}: ${body.length} B, ${zlib.gzipSync(body, {level: 9}).length} B gzip`);
    }
    console.log(`download: ${bodies.length} responses, ${(raw / 1e6).toFixed(2)} MB, ${(gzipped / 1e6).toFixed(2)} MB gzip`);
    console.log(`first frame: ${firstFrameMs.toFixed(0)} ms after navigation`);
    await page.close();

    const bot = await timedPage(browser, 'index.html?scene=Game&bot=1&seed=7');
    await waitFor(bot, 'the bot\'s game', (s) => s.scene === 'Game' && s.heldBall);
    await bot.evaluate(() => { pellixFrames.work.length = 0; pellixFrames.starts.length = 0; });
    await sleep(seconds * 1000);
    const {work, starts, balls} = await bot.evaluate(() => ({
      work: pellixFrames.work.slice(), starts: pellixFrames.starts.slice(), balls: JSON.parse(Pellix.dump()).balls.length,
    }));
    report(`bot play: ${seconds} s, ${balls} balls on the field at the end`, work, starts);
    await bot.close();

    const scene = await timedPage(browser, 'bench/render.html');
    await sleep(2000);
    await scene.evaluate(() => { pellixFrames.work.length = 0; pellixFrames.starts.length = 0; });
    await sleep(seconds * 1000);
    const frames = await scene.evaluate(() => ({work: pellixFrames.work.slice(), starts: pellixFrames.starts.slice()}));
    report(`render scene (100 balls, trails, panel): ${seconds} s`, frames.work, frames.starts);
  } finally {
    await browser.close();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
