// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the smoke page in Debian's Chromium and checks that it draws.
//   node --test scripts/web/e2e/smoke.test.mjs      (page from build-web-smoke/)
// PIPOCA_SMOKE_DIR names another build folder; screenshots go to its shots/.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';
import { decodePng } from './png.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const dir = resolve(process.env.PIPOCA_SMOKE_DIR ?? join(repo, 'build-web-smoke'));
const shots = join(dir, 'shots');

let browser, site, context, page, profile, lines, errors, offsite;

before(async () => {
  await mkdir(shots, { recursive: true });
  browser = await openBrowser(dir, { viewport: { width: 640, height: 400 }, deviceScaleFactor: 1 });
  ({ site, context, page, profile, lines, errors, offsite } = browser);
});

after(async () => {
  await browser?.close();
});

// Waits through the console only: Playwright's page.evaluate and
// waitForFunction count as a user gesture in Chromium, which would unlock
// audio and hide the very thing the tap test checks.
function waitForLine(prefix, timeout = 20000) {
  if (lines.some((l) => l.startsWith(prefix))) return Promise.resolve();
  return page.waitForEvent('console', { predicate: (m) => m.text().startsWith(prefix), timeout }).catch(() => {
    throw new Error(`no console line "${prefix}"; got:\n${lines.join('\n')}`);
  });
}

async function shot(name) {
  const buf = await page.screenshot({ path: join(shots, name) });
  return decodePng(buf);
}

// Counts pixels in a box that satisfy a test on [r, g, b].
function count(img, x0, y0, x1, y1, pred) {
  let n = 0;
  for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) if (pred(img.at(x, y))) n++;
  return n;
}
// Warm and coloured: the dog's cream face and brown ears, never grey or black ink.
const warm = ([r, g, b]) => r - b > 40;
const sky = ([r, g, b]) => Math.abs(r - 191) < 12 && Math.abs(g - 230) < 12 && Math.abs(b - 255) < 12;

test('the page loads, draws frames and shows text, emoji and picture', async () => {
  const t0 = Date.now();
  await page.goto(`${site.url}smoke.html`);
  await waitForLine('smoke: first frame');
  const firstFrameMs = Date.now() - t0;
  await waitForLine('smoke: frame 30');

  const ready = lines.find((l) => l.startsWith('smoke: ready'));
  assert.ok(ready, lines.join('\n'));
  const [, tw, th, ew, eh, pw, ph] = ready.match(/title (\d+)x(\d+) emoji (\d+)x(\d+) picture (\d+)x(\d+)/).map(Number);
  assert.ok(tw > 200 && th > 30, `title ${tw}x${th}`);
  assert.ok(ew > 100 && eh > 100, `emoji ${ew}x${eh}: the colour strike did not load`);
  assert.deepEqual([pw, ph], [128, 128]);

  const img = await shot('smoke-1-loaded.png');
  assert.deepEqual([img.width, img.height], [640, 400]);
  // Title: dark blue strokes on the sky.
  const ink = count(img, 0, 30, 640, 30 + th, ([r, g, b]) => b > 100 && r < 110 && g < 130);
  assert.ok(ink > 1500, `title ink pixels ${ink}`);
  // Emoji: a colour glyph, not an outline or an empty box.
  const emoji = count(img, 110, 130, 238, 258, (p) => warm(p) && !sky(p));
  assert.ok(emoji > 4000, `coloured emoji pixels ${emoji}`);
  // Picture: the yellow face of the flower, with pink petals around it.
  const face = count(img, 440, 150, 488, 240, ([r, g, b]) => r > 230 && g > 180 && b < 90);
  const petals = count(img, 400, 120, 528, 270, ([r, g, b]) => r > 230 && b > 140 && g < 200);
  assert.ok(face > 1000 && petals > 1000, `face ${face} petals ${petals}`);
  console.log(`first frame ${firstFrameMs} ms after navigation`);
});

test('a tap reaches the program at the point tapped, and starts the audio', async () => {
  assert.ok(lines.some((l) => l.startsWith('smoke: audio open')), lines.join('\n'));
  // Browsers hold audio until a gesture; SDL resumes it on the first one.
  assert.ok(!lines.includes('smoke: audio running'), `audio ran before any tap:\n${lines.join('\n')}`);
  await page.mouse.click(320, 360);
  await waitForLine('smoke: tap');
  assert.ok(lines.includes('smoke: tap 320 360'), lines.filter((l) => l.includes('tap')).join('\n'));
  await page.waitForTimeout(100);
  const img = await shot('smoke-2-tapped.png');
  const dot = count(img, 312, 352, 328, 368, ([r, g, b]) => r > 200 && g < 90 && b < 120);
  assert.ok(dot > 200, `tap dot pixels ${dot}`);
  await waitForLine('smoke: audio running');
});

test('nothing left the machine and the page raised no error', async () => {
  assert.deepEqual(offsite, []);
  assert.deepEqual(errors, []);
  const sent = [...site.stats.entries()];
  const total = sent.reduce((s, [, n]) => s + n, 0);
  const report = sent.map(([p, n]) => `${p} ${n}`).join(', ');
  console.log(`gzip bytes sent: ${total} (${report})`);
  // Memory of the tab, for the record: the JS heap and the wasm memory.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const jsHeap = metrics.find((m) => m.name === 'JSHeapUsedSize')?.value ?? 0;
  const wasm = await page.evaluate(() => window.Module?.HEAPU8?.length ?? 0);
  const memory = `JS heap ${(jsHeap / 1048576).toFixed(1)} MiB, wasm memory ${(wasm / 1048576).toFixed(1)} MiB`;
  console.log(memory);
  await writeFile(join(shots, 'sizes.txt'), `${report}\ntotal ${total}\n${memory}\n`);
});
