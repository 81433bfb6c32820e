// The page's offline copy. On its first visit the page installs this worker, which keeps the
// page, its script, wasm, data, icons and the two documents in a cache named after the build; it
// answers those from the cache (the page starts without a network) and leaves every other request
// to the network, so the remote configuration and the network time are always fetched afresh.
// A new build has a new version here: its worker fills its own cache, takes over, and drops the
// older caches; the next start of the page runs the new build.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'pellix-' + VERSION;
const scope = new URL(self.registration.scope);
const kept = new Set(FILES.map((f) => new URL(f, scope).pathname));

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Asked of the server again (not of the browser's own cache), so every file is this build's.
    await cache.addAll(FILES.map((f) => new Request(new URL(f, scope), {cache: 'no-cache'})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith('pellix-') && n !== CACHE).map((n) => caches.delete(n)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin) return;
  // The page itself, with whatever options its address carries.
  const path = request.mode === 'navigate' && url.pathname === scope.pathname ? scope.pathname + 'index.html' : url.pathname;
  if (!kept.has(path)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(path);
    return hit || fetch(request);
  })());
});
