// The browser tests' support: Debian's Chromium, headless, driven through the DevTools protocol,
// with a phone-sized touch viewport, and the page's own handle (window.Pellix) read back.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const PHONE = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
// The two phones the page is checked at: a tall one at 3x and a small one at 2x.
const PHONES = {tall: {...PHONE, deviceScaleFactor: 3}, small: {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true}};
const base = process.env.PELLIX_WEB_URL;
const shots = process.env.PELLIX_WEB_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'pellix-shots-'));

// The system browser: PELLIX_CHROMIUM, else chromium on PATH.
function chromiumPath() {
  if (process.env.PELLIX_CHROMIUM) return process.env.PELLIX_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (set PELLIX_CHROMIUM)');
}

// A browser of its own with a fresh profile (so a fresh IndexedDB) for each test.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pellix-chromium-'));
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  // The sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args, userDataDir: profile,
                                          defaultViewport: PHONE});
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); fs.rmSync(profile, {recursive: true, force: true}); };
  return browser;
}

async function open(browser, query = '', phone = PHONE) {
  const page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent: await browser.userAgent()});
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push('page error: ' + e.message + ' ' + (e.stack || '')));
  await page.goto(new URL('index.html' + query, base).href);
  return page;
}

// The state as pellix --dump writes it, parsed.
async function dump(page) {
  const text = await page.evaluate(() => window.Pellix && window.Module && window.Module.calledRun ? Pellix.dump() : null);
  return text ? JSON.parse(text) : null;
}

// Polls the dump until `ready(state)` holds; fails with the last state and the page's log.
async function waitFor(page, what, ready, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  let state = null;
  while (Date.now() < end) {
    state = await dump(page);
    if (state && ready(state)) return state;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(state)}\npage log:\n${page.log.join('\n')}`);
}

// A point of the 1080 x 2160 reference picture (origin top-left) in the page's CSS pixels.
async function referenceToPage(page, x, y) {
  const view = await page.evaluate(() => Pellix.viewport());
  return {x: view.x + x / 1080 * view.width, y: view.y + y / 2160 * view.height};
}

async function tapWidget(page, widget) {
  const aim = await page.evaluate((p) => Pellix.aim(p), widget);
  if (aim.problem) throw new Error(`${widget} cannot be tapped: ${aim.problem}`);
  await page.touchscreen.tap(aim.x, aim.y);
}

async function screenshot(page, name) {
  const file = path.join(shots, name);
  await page.screenshot({path: file});
  return file;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

module.exports = {PHONES, launch, open, dump, waitFor, referenceToPage, tapWidget, screenshot, sleep, shots};
