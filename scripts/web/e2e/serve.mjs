// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server bound to 127.0.0.1, for the browser build and its tests.
//   node scripts/web/e2e/serve.mjs DIR [PORT]
// Every response is sent gzip-compressed when the client accepts it, as a real
// host would, so sizes seen through it are the sizes a phone downloads.
// Options (tests): `hide(path)` answers 404 for the paths it returns true for, as a host that
// lacks them; `link: { bitsPerSecond, latencyMs }` sends every response through one shared
// link of that speed, each answer starting a round trip after its request, as a phone's would.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.pack': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// One link shared by every response: chunks leave in turn at its speed.
function makeLink({ bitsPerSecond, latencyMs = 0 }) {
  let freeAt = 0;
  return {
    latencyMs,
    async send(res, body) {
      const chunk = 16384;
      for (let at = 0; at < body.length; at += chunk) {
        const part = body.subarray(at, Math.min(body.length, at + chunk));
        const start = Math.max(Date.now(), freeAt);
        freeAt = start + (part.length * 8 * 1000) / bitsPerSecond;
        await sleep(freeAt - Date.now());
        if (!res.write(part)) await new Promise((done) => res.once('drain', done));
      }
      res.end();
    },
  };
}

// Resolves with { server, port, url, stats, asked }; stats counts bytes sent per path, asked
// every path requested (hidden ones too).
export function serve(root, port = 0, { hide = () => false, link = null } = {}) {
  const base = resolve(root);
  const stats = new Map();
  const asked = [];
  const gzipped = new Map();
  const line = link ? makeLink(link) : null;
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname));
    const file = join(base, path === '/' ? 'index.html' : path);
    asked.push(path);
    if (line) await sleep(line.latencyMs);
    if (!file.startsWith(base)) {
      res.writeHead(403).end();
      return;
    }
    let body;
    try {
      if (hide(path)) throw new Error('hidden');
      body = await readFile(file);
    } catch {
      res.writeHead(404).end('not found');
      return;
    }
    const headers = { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-store' };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] ?? '')) {
      if (!gzipped.has(file)) gzipped.set(file, gzipSync(body, { level: 9 }));
      body = gzipped.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    stats.set(path, (stats.get(path) ?? 0) + body.length);
    res.writeHead(200, headers);
    if (line) await line.send(res, body);
    else res.end(body);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      const actual = server.address().port;
      done({ server, port: actual, url: `http://127.0.0.1:${actual}/`, stats, asked });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const { url } = await serve(dir, Number(port ?? 8080));
  console.log(`serving ${resolve(dir)} on ${url}`);
}
