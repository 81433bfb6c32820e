// The page's figures in headless Chromium (run with tools/web-bench.sh): what the page downloads
// as served (the bytes on the wire, each response's Content-Encoding), when its first frame is
// drawn after navigation, here and over a simulated phone link (12 Mbit/s, 70 ms), the time each
// animation frame's work takes (the game's whole frame: input, physics, update, drawing) and the
// time between frames over 60 s of the bot's play (?bot=1), and the wasm memory as the bot plays
// on for PELLIX_WEB_BENCH_MEMORY_SECONDS (300).
'use strict';
const {launch, open, waitFor, sleep} = require('../tests/web/browser');

const seconds = Number(process.env.PELLIX_WEB_BENCH_SECONDS || 60);
const memorySeconds = Number(process.env.PELLIX_WEB_BENCH_MEMORY_SECONDS || 300);
const PHONE_LINK = {offline: false, latency: 70, downloadThroughput: 12e6 / 8, uploadThroughput: 3e6 / 8};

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

// Every response of the page with its size on the wire (headers included), its size once decoded,
// and its Content-Encoding.
async function onTheWire(page) {
  const responses = new Map();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  cdp.on('Network.responseReceived', (e) => {
    const headers = Object.fromEntries(Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    responses.set(e.requestId, {url: e.response.url, encoding: headers['content-encoding'], raw: 0});
  });
  cdp.on('Network.dataReceived', (e) => { const r = responses.get(e.requestId); if (r) r.raw += e.dataLength; });
  cdp.on('Network.loadingFinished', (e) => {
    const r = responses.get(e.requestId);
    if (r) r.bytes = e.encodedDataLength;
  });
  return responses;
}

async function main() {
  const browser = await launch();
  try {
    // Download and first frame, on a fresh profile, then over the phone link in a fresh context.
    const page = await browser.newPage();
    const wire = await onTheWire(page);
    await page.goto(new URL('index.html', process.env.PELLIX_WEB_URL).href);
    await page.waitForFunction(() => window.Pellix && Pellix.firstFrameMs !== null, {timeout: 30000});
    const firstFrameMs = await page.evaluate(() => Pellix.firstFrameMs);
    await sleep(3000);
    let served = 0, raw = 0;
    for (const r of wire.values()) {
      if (r.bytes === undefined) continue;
      served += r.bytes;
      raw += r.raw;
      console.log(`  ${r.url.replace(process.env.PELLIX_WEB_URL, '')}: ${r.raw} B, ${r.bytes} B served (${r.encoding || 'as is'})`);
    }
    console.log(`download: ${wire.size} responses, ${(raw / 1e6).toFixed(2)} MB, ${(served / 1e6).toFixed(2)} MB as served`);
    console.log(`first frame: ${firstFrameMs.toFixed(0)} ms after navigation`);
    await page.close();
    for (let run = 1; run <= 3; ++run) {
      const context = await browser.createBrowserContext();
      const slow = await context.newPage();
      const cdp = await slow.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', PHONE_LINK);
      await slow.goto(new URL('index.html', process.env.PELLIX_WEB_URL).href);
      await slow.waitForFunction(() => window.Pellix && Pellix.firstFrameMs !== null, {timeout: 60000});
      console.log(`first frame over 12 Mbit/s, 70 ms (run ${run}): ${(await slow.evaluate(() => Pellix.firstFrameMs)).toFixed(0)} ms after navigation`);
      await context.close();
    }

    const bot = await timedPage(browser, 'index.html?scene=Game&bot=1&seed=7');
    await waitFor(bot, 'the bot\'s game', (s) => s.scene === 'Game' && s.heldBall);
    await bot.evaluate(() => { pellixFrames.work.length = 0; pellixFrames.starts.length = 0; });
    const mib = () => bot.evaluate(() => Module.HEAP8.buffer.byteLength / 1048576);
    const memory = [`start: ${await mib()}`];
    await sleep(seconds * 1000);
    const {work, starts, balls} = await bot.evaluate(() => ({
      work: pellixFrames.work.slice(), starts: pellixFrames.starts.slice(), balls: JSON.parse(Pellix.dump()).balls.length,
    }));
    report(`bot play: ${seconds} s, ${balls} balls on the field at the end`, work, starts);
    memory.push(`${seconds} s: ${await mib()}`);
    for (let t = seconds + 30; t <= memorySeconds; t += 30) {
      await sleep(30000);
      memory.push(`${t} s: ${await mib()}`);
    }
    console.log(`wasm memory (MiB) as the bot plays: ${memory.join(', ')}`);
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
