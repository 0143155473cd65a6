// Keeps the game playable with no network: the page waits for this worker before it loads the
// game, so the code and every data package (another language's voices too) are kept as they
// are first fetched; the page itself came before the worker, so it is fetched at install.
// Cache first, since a build's files never change under the same cache name; write_worker.py
// fills in the name (a hash of the build) and the list.
'use strict';
const CACHE = '@CACHE@';
const CORE = @CORE@;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(CORE))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('pipoca-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      // The address carries settings (?renderer=...): the page is the same file.
      cache.match(request, { ignoreSearch: true }).then(
        (kept) =>
          kept ||
          fetch(request).then((response) => {
            if (response.ok) cache.put(request, response.clone());
            return response;
          }),
      ),
    ),
  );
});
