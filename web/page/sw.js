// Keeps the game's files so that the installed game starts and plays with no network.
// tools/web/site.py writes the file list and its version when the site is built.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'torsigrid-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('torsigrid-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache; what is fetched only later (the CJK fonts) is kept
// there on its first fetch.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // A games service behind the page's own address answers each player afresh: never kept.
  if (request.headers.has('Authorization')) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok) cache.put(request, response.clone());
    return response;
  }));
});
