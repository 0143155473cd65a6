// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the game playable with no network: the page waits for this worker before it loads the
// game, so the code and every package are kept as they are first fetched; the page itself came
// before the worker, so it is fetched at install. Once the first visit is idle the page asks
// for the rest (every category's pictures, both languages' voices), fetched one at a time.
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

// Each address not kept yet is fetched and kept; one that fails is left for a later visit.
async function keepAll(urls) {
  const cache = await caches.open(CACHE);
  let kept = 0;
  for (const url of urls) {
    try {
      if (!(await cache.match(url))) {
        const response = await fetch(url);
        if (!response.ok) continue;
        await cache.put(url, response);
      }
      kept++;
    } catch {
      // offline, or the host lost it: a later visit asks again
    }
  }
  return kept;
}

self.addEventListener('message', (event) => {
  const data = event.data || {};
  if (data.type !== 'keep' || !Array.isArray(data.urls)) return;
  const urls = data.urls.filter((u) => typeof u === 'string' && new URL(u, location.href).origin === location.origin);
  event.waitUntil(
    keepAll(urls).then((kept) => event.source && event.source.postMessage({ type: 'kept', kept, asked: urls.length })),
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
