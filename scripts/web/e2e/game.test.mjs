// Plays the browser build in Debian's Chromium: the splash, the menu, a category, the canvas
// following the page, a language (and its voices, fetched when chosen) that survives a reload,
// and the offline copy: with the network and the server gone, a reload plays a category to
// its dialog.
//   node --test scripts/web/e2e/game.test.mjs      (page from build/web/)
// PIPOCA_WEB_DIR names another build folder; screenshots and the measurements go to its shots/.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, readdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';
import { decodePng } from './png.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const dir = resolve(process.env.PIPOCA_WEB_DIR ?? join(repo, 'build/web'));
const shots = join(dir, 'shots');
const VIEW = { width: 960, height: 540 };
const DPR = 2;

let browser, site, context, page, profile;
let lines, errors, offsite; // console lines are kept across reloads
const figures = {};

before(async () => {
  await mkdir(shots, { recursive: true });
  browser = await openBrowser(dir, { viewport: VIEW, deviceScaleFactor: DPR, hasTouch: true });
  ({ site, context, page, profile, lines, errors, offsite } = browser);
});

after(async () => {
  await browser?.close();
});

// Waits for a console line starting with `prefix`, among the lines from index `since` on.
// Console only: Playwright's page.evaluate counts as a user gesture in Chromium, so nothing
// may be evaluated before the first tap, or the sound check proves nothing.
function waitForLine(prefix, since = 0, timeout = 30000) {
  const found = () => lines.slice(since).find((l) => l.startsWith(prefix));
  if (found()) return Promise.resolve(found());
  return page
    .waitForEvent('console', { predicate: () => found() !== undefined, timeout })
    .then(found)
    .catch(() => {
      throw new Error(`no console line "${prefix}" after line ${since}; got:\n${lines.slice(since).join('\n')}`);
    });
}
const linesSince = (since, text) => lines.slice(since).filter((l) => l === text).length;

// Where the game draws the active object `name`, in CSS pixels; null when there is none.
async function centre(name) {
  const s = await page.evaluate((n) => Module.ccall('pipoca_object_centre', 'string', ['string'], [n]), name);
  if (!s) return null;
  const [x, y] = s.split(' ').map(Number);
  return { x, y };
}
// Whether the active scene takes presses: a new scene drops them in its first moments, however
// fast the browser got there.
const acceptsPresses = () => page.evaluate(() => Module.ccall('pipoca_accepts_presses', 'number', [], []) === 1);
// The object's centre once it has stopped moving (buttons slide and pop in) and its scene takes
// presses, so that a tap sent now lands.
async function settled(name, timeout = 10000) {
  const end = Date.now() + timeout;
  let last = null;
  let accepts = false;
  while (Date.now() < end) {
    const p = await centre(name);
    if (p && last && Math.abs(p.x - last.x) < 0.5 && Math.abs(p.y - last.y) < 0.5 && (accepts = await acceptsPresses())) return p;
    last = p;
    await page.waitForTimeout(150);
  }
  throw new Error(`${name} is not on the screen (last seen at ${JSON.stringify(last)}${last ? `, presses taken: ${accepts}` : ''})`);
}

async function shot(name) {
  return decodePng(await page.screenshot({ path: join(shots, name), scale: 'css' }));
}
// Pixels in the box (fractions of the image) for which pred([r, g, b]) holds.
function count(img, fx0, fy0, fx1, fy1, pred) {
  let n = 0;
  for (let y = Math.floor(fy0 * img.height); y < fy1 * img.height; y++)
    for (let x = Math.floor(fx0 * img.width); x < fx1 * img.width; x++) if (pred(img.at(x, y))) n++;
  return n;
}
// Resident memory (bytes) of the biggest page renderer, the tab, and of the GPU process of the
// Chromium started with this profile (its helpers carry the profile on their command lines,
// which Chromium rewrites as one string, hence the plain text search).
async function chromiumMemory(profileDir) {
  const found = { tab: 0, gpu: 0 };
  for (const pid of (await readdir('/proc')).filter((d) => /^\d+$/.test(d))) {
    try {
      const cmd = (await readFile(`/proc/${pid}/cmdline`, 'utf8')).replaceAll('\0', ' ');
      if (!cmd.includes(`--user-data-dir=${profileDir}`)) continue;
      const rss = Number((await readFile(`/proc/${pid}/statm`, 'utf8')).split(' ')[1]) * 4096;
      if (cmd.includes('--type=renderer') && !cmd.includes('--top-chrome-webui')) found.tab = Math.max(found.tab, rss);
      if (cmd.includes('--type=gpu-process')) found.gpu = Math.max(found.gpu, rss);
    } catch {
      // gone meanwhile
    }
  }
  return found;
}

const stripeRed = ([r, g, b]) => r > 190 && g < 90 && b < 90;

test('the splash shows, the menu follows, and sound waits for the first tap', async () => {
  const t0 = Date.now();
  await page.goto(`${site.url}pipoca.html?report-first-frame=1`);
  await waitForLine('first frame presented');
  figures.firstFrameMs = Date.now() - t0;
  assert.ok(lines.includes('Loaded scene splash'), lines.join('\n'));
  await page.waitForTimeout(600);
  const splash = await shot('game-1-splash.png');
  // The popcorn mascot is a colour emoji: red stripes in the middle, not an empty ring.
  const red = count(splash, 0.4, 0.15, 0.6, 0.55, stripeRed);
  assert.ok(red > 800, `red popcorn stripes: ${red} pixels`);

  assert.ok(lines.includes('audio suspended'), `no suspended audio context:\n${lines.join('\n')}`);
  assert.ok(!lines.includes('audio running'), 'sound ran before any tap');
  // A tap on the splash, which has nothing to press, is the page's first gesture.
  await page.mouse.click(VIEW.width / 2, VIEW.height * 0.8);
  await waitForLine('audio running');

  await waitForLine('Loaded scene menuscreen');
  figures.menuMs = Date.now() - t0;
  figures.download = new Map(site.stats);
  // English voices come with the page; Portuguese ones only when that language is chosen.
  assert.ok(figures.download.has('/pipoca-voices-en.data'), [...figures.download.keys()].join(' '));
  assert.ok(![...figures.download.keys()].some((p) => p.includes('voices-pt')), [...figures.download.keys()].join(' '));
  await settled('Button_scn_Alphabets');
  await shot('game-2-menu.png');
});

test('sound pauses while the page is hidden and comes back with it', async () => {
  const setHidden = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  const mark = lines.length;
  await setHidden(true);
  await waitForLine('audio suspended', mark);
  const back = lines.length;
  await setHidden(false);
  await waitForLine('audio running', back);
});

test('a touch on a category opens its activity selection, and Escape comes back', async () => {
  const button = await settled('Button_scn_Alphabets');
  const mark = lines.length;
  // A finger stays down for a few frames; Playwright's own tap lifts it at once.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: button.x, y: button.y }] });
  await page.waitForTimeout(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await waitForLine('Activity Selection of type scn_Alphabets', mark);
  await settled('GameButton0');
  // One touch is one tap: the browser's emulated mouse click must not press a second time.
  assert.equal(linesSince(mark, 'Loaded scene activityselectionscreen'), 1, lines.slice(mark).join('\n'));
  await shot('game-3-activities.png');

  const back = lines.length;
  await page.keyboard.press('Escape');
  await waitForLine('Loaded scene menuscreen', back);
});

test('the canvas follows the page size and pixel density, and taps still land', async () => {
  const canvasSize = () =>
    page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio };
    });
  let c = await canvasSize();
  assert.deepEqual(c, { w: VIEW.width * DPR, h: VIEW.height * DPR, cssW: VIEW.width, cssH: VIEW.height, dpr: DPR });

  // A phone held upright: the 16:9 scene sits in a band across the middle.
  const portrait = { width: 480, height: 800 };
  await page.setViewportSize(portrait);
  const end = Date.now() + 5000;
  while ((c = await canvasSize()).w !== portrait.width * DPR && Date.now() < end) await page.waitForTimeout(50);
  assert.deepEqual([c.w, c.h, c.cssW, c.cssH], [portrait.width * DPR, portrait.height * DPR, portrait.width, portrait.height]);

  const lang = await settled('LanguageButton');
  const band = (portrait.width * 9) / 16;
  assert.ok(lang.x < portrait.width / 2, `language button at ${lang.x}`);
  assert.ok(Math.abs(lang.y - portrait.height / 2) < band / 2, `language button at ${lang.y}, outside the scene`);
  await page.mouse.click(lang.x, lang.y);
  await settled('LanguagePortuguese');
  await shot('game-4-portrait-panel.png');
  const close = await settled('BackButton');
  await page.mouse.click(close.x, close.y);
  await page.setViewportSize(VIEW);
});

test('a language picked in the panel is still picked after a reload', async () => {
  const lang = await settled('LanguageButton');
  await page.mouse.click(lang.x, lang.y);
  const por = await settled('LanguagePortuguese');
  await shot('game-5-language-panel.png');
  const choose = lines.length;
  await page.mouse.click(por.x, por.y);
  // The Portuguese voices are fetched now, once.
  await waitForLine('voices pt loading', choose);
  await waitForLine('voices pt ready', choose);
  assert.ok(site.stats.get('/pipoca-voices-pt.data') > 0, [...site.stats.keys()].join(' '));

  // The save reaches IndexedDB, where emscripten's file system keeps the data folder.
  const stored = () =>
    page.evaluate(
      () =>
        new Promise((done) => {
          const open = indexedDB.open('/data');
          open.onerror = () => done('');
          open.onsuccess = () => {
            const db = open.result;
            try {
              const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/pipoca/prefs');
              get.onsuccess = () => done(get.result?.contents ? new TextDecoder().decode(get.result.contents) : '');
              get.onerror = () => done('');
            } catch {
              done('');
            }
            db.close();
          };
        }),
    );
  const end = Date.now() + 5000;
  let prefs = '';
  while (!(prefs = await stored()).includes('s\tlang\tPOR') && Date.now() < end) await page.waitForTimeout(100);
  assert.match(prefs, /\ns\tlang\tPOR\n/, `stored prefs:\n${prefs}`);
  await shot('game-6-portuguese-picked.png');
  const close = await settled('BackButton');
  await page.mouse.click(close.x, close.y);
  await page.waitForTimeout(1000);
  await shot('game-7-menu-portuguese.png');

  const reload = lines.length;
  await page.reload();
  await waitForLine('Loaded scene menuscreen', reload);
  // The saved language's voices are in before the game starts.
  const ready = lines.findIndex((l, i) => i >= reload && l === 'voices pt ready');
  const main = lines.findIndex((l, i) => i >= reload && l === 'Loaded scene splash');
  assert.ok(ready >= 0 && ready < main, lines.slice(reload).join('\n'));
  assert.ok(!lines.slice(reload).some((l) => l.includes('could not be read')), lines.slice(reload).join('\n'));
  const again = await settled('LanguageButton');
  await page.mouse.click(again.x, again.y);
  // The tick marks the language in use.
  const [tick, english, portuguese] = [await settled('Chosen'), await settled('LanguageEnglish'), await settled('LanguagePortuguese')];
  assert.ok(Math.abs(tick.x - portuguese.x) < Math.abs(tick.x - english.x), `tick at ${tick.x}, cards at ${english.x} and ${portuguese.x}`);
  await shot('game-8-after-reload.png');
});

test('with no network after the first visit, a reload comes from the offline copy and a category plays to its dialog', async () => {
  // The worker looks after the page by now, having kept everything it served.
  assert.ok(await page.evaluate(() => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)));
  const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
  assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512', '512x512']);
  // Offline as the browser sees it, and the server gone too, so nothing can come from it.
  await context.setOffline(true);
  site.server.closeAllConnections();
  await new Promise((done) => site.server.close(done));
  const mark = lines.length;
  await page.reload();
  await waitForLine('Loaded scene menuscreen', mark);
  await waitForLine('voices pt ready', mark);
  await page.waitForTimeout(800);
  await shot('game-9-offline-menu.png');

  const tapAt = async (name) => {
    const p = await settled(name);
    await page.mouse.click(p.x, p.y);
  };
  // The colours live in the second section of the menu.
  await tapAt('TabNumber');
  await page.waitForTimeout(1100);
  const open = lines.length;
  await tapAt('Button_scn_Colors');
  await waitForLine('Activity Selection of type scn_Colors', open);
  const play = lines.length;
  await tapAt('GameButton0');
  await waitForLine('Correct answer is', play);
  let rounds = 0;
  while (!lines.slice(play).includes('Game End')) {
    assert.ok(++rounds <= 20, `no end after ${rounds - 1} questions:\n${lines.slice(play).join('\n')}`);
    await tapAt('Option0');
    const next = lines.length;
    await tapAt('NextButton');
    const found = () => lines.slice(next).some((l) => l.startsWith('Correct answer is') || l === 'Game End');
    const end = Date.now() + 10000;
    while (!found() && Date.now() < end) await page.waitForTimeout(100);
    assert.ok(found(), `nothing after the next button:\n${lines.slice(next).join('\n')}`);
  }
  // The dialog, whatever the score (stars fly in only for right answers).
  await settled('ReplayButton');
  await shot('game-10-offline-dialog.png');
  figures.offlineRounds = rounds;
});

test('nothing left the machine and neither the page nor the game reported an error', async () => {
  assert.deepEqual(offsite, []);
  assert.deepEqual(errors, []);
  // The game's own error lines: a font, picture or voice missing from the page's files.
  assert.deepEqual(lines.filter((l) => l.startsWith('[error]')), []);
  // The first load only: the offline copy serves the reloads.
  const sent = [...figures.download.entries()];
  const total = sent.reduce((sum, [, n]) => sum + n, 0);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const jsHeap = metrics.find((m) => m.name === 'JSHeapUsedSize')?.value ?? 0;
  const wasm = await page.evaluate(() => Module.HEAPU8.length);
  const mib = (n) => (n / 1048576).toFixed(1);
  const rss = await chromiumMemory(profile);
  const report = [
    `first frame ${figures.firstFrameMs} ms after navigation, menu after ${figures.menuMs} ms`,
    `download ${total} bytes gzip: ${sent.map(([p, n]) => `${p} ${n}`).join(', ')}`,
    `offline: ${figures.offlineRounds} questions played to the dialog after a reload with no network`,
    `JS heap ${mib(jsHeap)} MiB, wasm memory ${mib(wasm)} MiB` +
      `; resident: tab ${mib(rss.tab)} MiB, GPU process ${mib(rss.gpu)} MiB`,
  ].join('\n');
  console.log(report);
  await writeFile(join(shots, 'game-figures.txt'), report + '\n');
});
