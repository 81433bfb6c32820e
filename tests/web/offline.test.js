// The page as an installed phone app meets the network: its files come compressed, its manifest
// and icons are whole, and after one visit it starts with the server gone. Each test serves a copy
// of the built site from a server of its own, so the server can be stopped without touching the
// other tests' page.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {spawn} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {launch, waitFor, screenshot} = require('./browser');

const root = path.join(__dirname, '..', '..');
const builtSite = path.join(root, 'build-web', 'site');
const PHONE = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

// A copy of the built site and a server of its own on a free port.
async function serveCopy() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pellix-site-'));
  fs.cpSync(builtSite, dir, {recursive: true});
  const server = spawn('/usr/bin/python3', [path.join(root, 'tools', 'web-serve.py'), dir, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  const base = await new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => resolve(String(line).trim()));
    server.once('exit', (code) => reject(new Error('the server ended with ' + code)));
  });
  const stop = () => new Promise((resolve) => {
    if (server.exitCode !== null || server.signalCode !== null) return resolve();
    server.once('exit', resolve);
    server.kill();
  });
  // The browser's connection does not hold the test's process open on its own, and once the server
  // is gone nothing else would while a call waits for the reloaded page.
  const alive = setInterval(() => {}, 1000);
  const remove = async () => {
    clearInterval(alive);
    await stop();
    fs.rmSync(dir, {recursive: true, force: true});
  };
  return {dir, base, stop, remove};
}

function get(url, encoding) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers: {'Accept-Encoding': encoding}}, (response) => {
      const parts = [];
      response.on('data', (d) => parts.push(d));
      response.on('end', () => resolve({headers: response.headers, body: Buffer.concat(parts)}));
    }).on('error', reject);
  });
}

async function openPage(browser, base, query = '') {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push('page error: ' + e.message));
  await page.goto(new URL('index.html' + query, base).href);
  return page;
}

// The worker has taken the page over and filled its cache; returns the cache's name.
async function offlineCopyReady(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
  return page.evaluate(async () => {
    const names = await caches.keys();
    return names.length === 1 ? names[0] : names.join(', ');
  });
}

const inMenu = (s) => s.scene === 'MainMenu' && s.windows.includes('MainMenuWindow(Clone)');

test('the big files are served compressed, as the same bytes, and the wasm with its own type', async () => {
  const site = await serveCopy();
  try {
    for (const name of ['pellix.wasm', 'pellix.data', 'pellix.js', 'index.html']) {
      const plain = await get(new URL(name, site.base), 'identity');
      assert.equal(plain.headers['content-encoding'], undefined, name);
      assert.deepEqual(plain.body, fs.readFileSync(path.join(builtSite, name)), name);
      for (const [coding, decode] of [['gzip', zlib.gunzipSync], ['br', zlib.brotliDecompressSync]]) {
        const packed = await get(new URL(name, site.base), `${coding};q=1, identity;q=0.5`);
        assert.equal(packed.headers['content-encoding'], coding, `${name} as ${coding}`);
        assert.equal(packed.headers.vary, 'Accept-Encoding', name);
        assert.ok(packed.body.length < plain.body.length * 0.95, `${name}: ${packed.body.length} of ${plain.body.length} B`);
        assert.deepEqual(decode(packed.body), plain.body, `${name} as ${coding}`);
        if (name === 'pellix.wasm') assert.equal(packed.headers['content-type'], 'application/wasm');
      }
    }
    // A browser that refuses Brotli gets gzip.
    assert.equal((await get(new URL('pellix.wasm', site.base), 'br;q=0, gzip')).headers['content-encoding'], 'gzip');
  } finally {
    await site.remove();
  }
});

test('after one visit the page starts with the server gone, from a whole manifest, icons and cache', async () => {
  const site = await serveCopy();
  const browser = await launch();
  try {
    let page = await openPage(browser, site.base, '?seed=7');
    await waitFor(page, 'the menu', inMenu);
    const cache = await offlineCopyReady(page);
    assert.match(cache, /^pellix-[0-9a-f]{16}$/);

    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.display, 'standalone');
    assert.equal(parsed.orientation, 'portrait');
    const icons = await page.evaluate((list) => Promise.all(list.map((icon) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
      image.onerror = () => resolve('unreadable');
      image.src = icon.src;
    }))), parsed.icons);
    assert.deepEqual(icons, parsed.icons.map((icon) => icon.sizes));

    await site.stop();
    await page.reload();
    await waitFor(page, 'the menu without a server', inMenu);
    await screenshot(page, 'offline-menu.png');
    // The remote configuration is never answered from the cache: without a server it fails.
    const remote = await page.evaluate(() => fetch('remote/config/com.korvanta.pellix/cv1.json').then((r) => 'HTTP ' + r.status, () => 'failed'));
    assert.equal(remote, 'failed');
    assert.deepEqual(page.log.filter((line) => /page error|Uncaught/.test(line)), []);
    await page.close();

    // A page opened afresh (a start from the home screen) starts too.
    page = await openPage(browser, site.base);
    await waitFor(page, 'the menu in a new page without a server', inMenu);
  } finally {
    await browser.close();
    await site.remove();
  }
});
