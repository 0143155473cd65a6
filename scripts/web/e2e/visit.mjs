// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tests do with a page: wait for the game's console lines, find and tap its
// objects, and measure a first visit. Also a command of its own, which measures a first visit of
// any build folder on a throttled link (the figures the README quotes, before and after):
//   node scripts/web/e2e/visit.mjs DIR [PAGE] [MBIT] [LATENCY_MS]
// e.g. node visit.mjs build/web/site '' 4 40
import { pathToFileURL } from 'node:url';
import { openBrowser } from './browser.mjs';

// Waits for a console line starting with `prefix` among b.lines from index `since` on.
// Console only: Playwright's page.evaluate counts as a user gesture in Chromium, so nothing
// may be evaluated before the first tap, or the sound check proves nothing.
export function waitForLine(b, prefix, since = 0, timeout = 30000) {
  const found = () => b.lines.slice(since).find((l) => l.startsWith(prefix));
  if (found()) return Promise.resolve(found());
  return b.page
    .waitForEvent('console', { predicate: () => found() !== undefined, timeout })
    .then(found)
    .catch(() => {
      throw new Error(`no console line "${prefix}" after line ${since}; got:\n${b.lines.slice(since).join('\n')}`);
    });
}

// Where the game draws the active object `name`, in CSS pixels; null when there is none.
export async function centre(b, name) {
  const s = await b.page.evaluate((n) => Module.ccall('pipoca_object_centre', 'string', ['string'], [n]), name);
  if (!s) return null;
  const [x, y] = s.split(' ').map(Number);
  return { x, y };
}

// Whether the active scene takes presses: a new scene drops them in its first moments, however
// fast the browser got there.
export const acceptsPresses = (b) =>
  b.page.evaluate(() => Module.ccall('pipoca_accepts_presses', 'number', [], []) === 1);

// The object's centre once it is on the screen, has stopped moving (buttons slide and pop in; a
// menu section slides in after a tab is tapped) and its scene takes presses, so that a tap sent
// now lands.
export async function settled(b, name, timeout = 10000) {
  const end = Date.now() + timeout;
  const view = b.page.viewportSize();
  const onScreen = (p) => p && p.x >= 0 && p.y >= 0 && p.x < view.width && p.y < view.height;
  let last = null;
  let accepts = false;
  while (Date.now() < end) {
    const p = await centre(b, name);
    if (onScreen(p) && last && Math.abs(p.x - last.x) < 0.5 && Math.abs(p.y - last.y) < 0.5 && (accepts = await acceptsPresses(b)))
      return p;
    last = p;
    await b.page.waitForTimeout(150);
  }
  throw new Error(`${name} is not on the screen (last seen at ${JSON.stringify(last)}${last ? `, presses taken: ${accepts}` : ''})`);
}

// Every button that takes a press now: [{ name, x, y, w, h }] in CSS pixels.
export async function tapTargets(b) {
  const s = await b.page.evaluate(() => Module.ccall('pipoca_tap_targets', 'string', [], []));
  return s
    .split('\n')
    .filter(Boolean)
    .map((l) => {
      const [name, x, y, w, h] = l.split(' ');
      return { name, x: Number(x), y: Number(y), w: Number(w), h: Number(h) };
    });
}

// The buttons once none of them moves any more (a scene's buttons slide and pop in).
export async function settledTargets(b, timeout = 10000) {
  const end = Date.now() + timeout;
  let last = '';
  while (Date.now() < end) {
    const now = await tapTargets(b);
    const key = JSON.stringify(now);
    if (now.length && key === last) return now;
    last = key;
    await b.page.waitForTimeout(200);
  }
  throw new Error(`the buttons never stood still: ${last}`);
}

export async function tap(b, name) {
  const p = await settled(b, name);
  await b.page.mouse.click(p.x, p.y);
}

// One first visit on a fresh profile: the time to the game's first frame and to the menu after
// navigation, and what was downloaded (gzip bytes per path) until the menu showed.
export async function measureFirstVisit(dir, { page = '', link = null, view } = {}) {
  const b = await openBrowser(dir, view ?? { viewport: { width: 960, height: 540 }, deviceScaleFactor: 2, hasTouch: true }, { link });
  try {
    const t0 = Date.now();
    await b.page.goto(`${b.site.url}${page}?report-first-frame=1`);
    await waitForLine(b, 'first frame presented', 0, 120000);
    const firstFrameMs = Date.now() - t0;
    await b.page.mouse.click(480, 430);
    await waitForLine(b, 'Loaded scene menuscreen', 0, 120000);
    const menuMs = Date.now() - t0;
    const download = new Map(b.site.stats);
    const total = [...download.values()].reduce((s, n) => s + n, 0);
    return { firstFrameMs, menuMs, download, total };
  } finally {
    await b.close();
  }
}

export const describeDownload = (d) =>
  `${d.total} bytes gzip: ${[...d.download.entries()].map(([p, n]) => `${p} ${n}`).join(', ')}`;

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [dir, page = '', mbit, latency] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node visit.mjs DIR [PAGE] [MBIT] [LATENCY_MS]');
    process.exit(2);
  }
  const link = mbit ? { bitsPerSecond: Number(mbit) * 1e6, latencyMs: Number(latency ?? 0) } : null;
  const m = await measureFirstVisit(dir, { page, link });
  console.log(`first frame ${m.firstFrameMs} ms, menu ${m.menuMs} ms; download ${describeDownload(m)}`);
}
