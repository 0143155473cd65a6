// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the browser build in Debian's Chromium, from the served folder alone (build/web/site):
// the splash, the menu and what it downloaded, a category fetched when first opened, the
// turning phone when held upright, tap targets on a phone held sideways, every category and
// activity in English with the Portuguese voices absent from the host, a language whose voices
// cannot come; then, on a fresh profile, an English first visit that goes idle and a second
// visit with no network that plays a Portuguese game; last, a first visit on a 4 Mbit/s link.
//   node --test scripts/web/e2e/game.test.mjs
// PIPOCA_WEB_DIR names another build folder (its site/ is served); screenshots and the
// measurements go to its shots/.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';
import { decodePng } from './png.mjs';
import * as visit from './visit.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const dir = resolve(process.env.PIPOCA_WEB_DIR ?? join(repo, 'build/web'));
const siteDir = join(dir, 'site');
const shots = join(dir, 'shots');
const VIEW = { width: 960, height: 540 };
const DPR = 2;
// A phone held sideways, and upright.
const PHONE = { width: 844, height: 390 };
const UPRIGHT = { width: 390, height: 844 };
const FIRST_DOWNLOAD_LIMIT = 2.5e6;
const THROTTLED = { bitsPerSecond: 4e6, latencyMs: 40 };
// The host of the first browser lacks the Portuguese voices.
const portugueseAbsent = (path) => /^\/packages\/[^/]*\.pt\.pack$/.test(path);

let b; // the first browser: English, the Portuguese voices absent
const figures = {};

before(async () => {
  await mkdir(shots, { recursive: true });
  b = await openBrowser(siteDir, { viewport: VIEW, deviceScaleFactor: DPR, hasTouch: true }, { hide: portugueseAbsent });
});

after(async () => {
  await b?.close();
});

const waitForLine = (prefix, since, timeout) => visit.waitForLine(b, prefix, since, timeout);
const settled = (name, timeout) => visit.settled(b, name, timeout);
const tap = (name) => visit.tap(b, name);
const linesSince = (since, text) => b.lines.slice(since).filter((l) => l === text).length;

async function shot(name, page = b.page) {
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

const stripeRed = ([r, g, bl]) => r > 190 && g < 90 && bl < 90;
// The turning phone's body (#5b6cff).
const phoneBlue = ([r, g, bl]) => Math.abs(r - 91) < 30 && Math.abs(g - 108) < 30 && bl > 220;

// Every button of every scene the tests pass through, measured on a phone held sideways: the
// ones under 48 CSS pixels, and where it measured.
const small = [];
const measured = [];
async function measureTargets(bb, where) {
  const view = bb.page.viewportSize();
  assert.deepEqual(view, PHONE, `${where} measured at ${view.width} x ${view.height}`);
  // All of them, on the screen or waiting beside it (a menu section's buttons slide in); not
  // those scaled to nothing until they spring in (a card of a set not laid out yet), which no
  // finger can meet and which are measured wherever they show.
  const targets = (await visit.settledTargets(bb)).filter((t) => t.w > 0 && t.h > 0);
  for (const t of targets) if (Math.min(t.w, t.h) < 48) small.push(`${where}: ${t.name} ${t.w} x ${t.h}`);
  measured.push(where);
  return targets;
}

// The text an object shows ("Parent/Child" for one below another), "" if none.
const objectText = (bb, path) => bb.page.evaluate((p) => Module.ccall('pipoca_object_text', 'string', ['string'], [p]), path);

// Waits until the object shows `want`.
async function waitForText(bb, path, want, timeout = 5000) {
  const end = Date.now() + timeout;
  let now;
  while ((now = await objectText(bb, path)) !== want && Date.now() < end) await bb.page.waitForTimeout(100);
  assert.equal(now, want, `${path} shows "${now}"`);
}

// The grown-ups' question, answered as a grown-up does: the sum of two numbers written in
// words, the right answer pressed and held for 3 seconds.
const WORDS = { two: 2, three: 3, four: 4, five: 5, six: 6, seven: 7, eight: 8, nine: 9, ten: 10 };
async function rightGateAnswer(bb) {
  const question = await objectText(bb, 'Question');
  const numbers = question.toLowerCase().match(/[a-z]+/g).filter((w) => w in WORDS).map((w) => WORDS[w]);
  assert.equal(numbers.length, 2, `no sum in "${question}"`);
  for (let i = 0; i < 3; i++) if (Number(await objectText(bb, `GateAnswer${i}`)) === numbers[0] + numbers[1]) return i;
  throw new Error(`no answer is ${numbers[0] + numbers[1]} ("${question}")`);
}
async function passGate(bb) {
  const slot = await rightGateAnswer(bb);
  const p = await visit.settled(bb, `GateAnswer${slot}`);
  const mark = bb.lines.length;
  await bb.page.mouse.move(p.x, p.y);
  await bb.page.mouse.down();
  await bb.page.waitForTimeout(3400);
  await bb.page.mouse.up();
  await visit.waitForLine(bb, 'Adult gate passed', mark);
}

// Back to the menu from wherever the game is, one Escape at a time.
async function backToMenu(bb = b) {
  for (let i = 0; i < 4 && (await bb.page.evaluate(() => !Module.ccall('pipoca_object_centre', 'string', ['string'], ['Button_scn_Alphabets']))); i++) {
    const mark = bb.lines.length;
    await bb.page.keyboard.press('Escape');
    await visit.waitForLine(bb, 'Loaded scene', mark);
  }
  await visit.settled(bb, 'LanguageButton');
}

test('the splash shows, the menu follows with a small first download, and sound waits for the first tap', async () => {
  const t0 = Date.now();
  await b.page.goto(`${b.site.url}?report-first-frame=1`);
  await waitForLine('first frame presented');
  figures.firstFrameMs = Date.now() - t0;
  assert.ok(b.lines.includes('Loaded scene splash'), b.lines.join('\n'));
  await b.page.waitForTimeout(600);
  const splash = await shot('game-1-splash.png');
  // The popcorn mascot is a colour emoji: red stripes in the middle, not an empty ring.
  const red = count(splash, 0.4, 0.15, 0.6, 0.55, stripeRed);
  assert.ok(red > 800, `red popcorn stripes: ${red} pixels`);

  assert.ok(b.lines.includes('audio suspended'), `no suspended audio context:\n${b.lines.join('\n')}`);
  assert.ok(!b.lines.includes('audio running'), 'sound ran before any tap');
  // A tap on the splash, which has nothing to press, is the page's first gesture.
  await b.page.mouse.click(VIEW.width / 2, VIEW.height * 0.8);
  await waitForLine('audio running');

  await waitForLine('Loaded scene menuscreen');
  figures.menuMs = Date.now() - t0;
  figures.download = new Map(b.site.stats);
  const paths = [...figures.download.keys()];
  // The code, the menu's pictures and fonts; no category's package before one is opened.
  assert.ok(figures.download.has('/pipoca.wasm') && figures.download.has('/pipoca.data'), paths.join(' '));
  assert.ok(!paths.some((p) => p.startsWith('/packages/')), paths.join(' '));
  const total = [...figures.download.values()].reduce((s, n) => s + n, 0);
  assert.ok(total <= FIRST_DOWNLOAD_LIMIT, `first download ${total} bytes gzip: ${paths.join(' ')}`);
  await settled('Button_scn_Alphabets');
  await shot('game-2-menu.png');
});

test('sound pauses while the page is hidden and comes back with it', async () => {
  const setHidden = (hidden) =>
    b.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  const mark = b.lines.length;
  await setHidden(true);
  await waitForLine('audio suspended', mark);
  const back = b.lines.length;
  await setHidden(false);
  await waitForLine('audio running', back);
});

test('a first touch on a category fetches its pictures and voices, then opens its activity selection once', async () => {
  const button = await settled('Button_scn_Alphabets');
  const mark = b.lines.length;
  // A finger stays down for a few frames; Playwright's own tap lifts it at once.
  const cdp = await b.context.newCDPSession(b.page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: button.x, y: button.y }] });
  await b.page.waitForTimeout(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await waitForLine('Activity Selection of type scn_Alphabets', mark);
  const since = b.lines.slice(mark);
  const opened = since.indexOf('Activity Selection of type scn_Alphabets');
  for (const name of ['letters', 'letters.en', 'common.en', 'activities']) {
    const at = since.indexOf(`package ${name} ready`);
    assert.ok(at >= 0 && at < opened, `package ${name} before the scene:\n${since.join('\n')}`);
  }
  await settled('GameButton0');
  // One touch is one tap: the browser's emulated mouse click must not press a second time.
  assert.equal(linesSince(mark, 'Loaded scene activityselectionscreen'), 1, since.join('\n'));
  // The first finger asked for the whole screen held sideways; granted or refused, it goes on.
  assert.ok(b.lines.some((l) => l.startsWith('full screen')), b.lines.slice(mark).join('\n'));
  await shot('game-3-activities.png');

  const back = b.lines.length;
  await b.page.keyboard.press('Escape');
  await waitForLine('Loaded scene menuscreen', back);
});

test('held upright the game waits behind a turning phone that speaks once, and turned back it goes on', async () => {
  const canvasSize = () =>
    b.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio };
    });
  assert.deepEqual(await canvasSize(), { w: VIEW.width * DPR, h: VIEW.height * DPR, cssW: VIEW.width, cssH: VIEW.height, dpr: DPR });

  const mark = b.lines.length;
  await b.page.setViewportSize(UPRIGHT);
  await waitForLine('turn your device shown', mark);
  await waitForLine('game paused', mark);
  await waitForLine('turn your device said in en', mark);
  await b.page.waitForTimeout(1200);
  const turn = await shot('game-4-turn-your-device.png');
  assert.ok(count(turn, 0.25, 0.25, 0.75, 0.7, phoneBlue) > 2000, 'the turning phone is not drawn');
  // Half a turn later it is on its side: the picture moves.
  await b.page.waitForTimeout(1300);
  const later = await shot('game-4b-turn-your-device.png');
  let differ = 0;
  for (let y = 0; y < turn.height; y += 4)
    for (let x = 0; x < turn.width; x += 4) if (turn.at(x, y).join() !== later.at(x, y).join()) differ++;
  assert.ok(differ > 200, `the phone does not move (${differ} samples changed)`);
  // Taps behind it reach nothing; it is said once.
  await b.page.mouse.click(UPRIGHT.width / 2, UPRIGHT.height / 2);
  assert.equal(linesSince(mark, 'turn your device said in en'), 1, b.lines.slice(mark).join('\n'));
  assert.ok(!b.lines.slice(mark).some((l) => l.startsWith('Loaded scene')), b.lines.slice(mark).join('\n'));

  const back = b.lines.length;
  await b.page.setViewportSize(VIEW);
  await waitForLine('turn your device gone', back);
  await waitForLine('game resumed', back);
  await waitForLine('audio running', back);
  const end = Date.now() + 5000;
  let c;
  while ((c = await canvasSize()).w !== VIEW.width * DPR && Date.now() < end) await b.page.waitForTimeout(50);
  assert.equal(c.w, VIEW.width * DPR);
  // The game is where it was, and takes taps again.
  await tap('LanguageButton');
  await settled('LanguagePortuguese');
  await tap('BackButton');
  await settled('LanguageButton');
});

test('on a phone held sideways the menu sections, the language panel and a game bar are measured', async () => {
  await b.page.setViewportSize(PHONE);
  const measure = (where) => measureTargets(b, where);
  try {
    for (const tab of ['TabEnglish', 'TabNumber', 'TabScience']) {
      await tap(tab);
      const seen = await measure(`menu ${tab}`);
      assert.ok(seen.some((t) => t.name.startsWith('Button_scn_')), seen.map((t) => t.name).join(' '));
    }
    await shot('game-5-phone-menu.png');
    await tap('LanguageButton');
    await settled('LanguagePortuguese');
    await measure('language panel');
    await tap('BackButton');
    // A game's bar: home, back, next, and the answers.
    await tap('TabNumber');
    let mark = b.lines.length;
    await tap('Button_scn_Colors');
    await waitForLine('Activity Selection of type scn_Colors', mark);
    await measure('activity selection');
    mark = b.lines.length;
    await tap('GameButton0');
    await waitForLine('Correct answer is', mark);
    const bar = await measure('game');
    for (const name of ['HomeButton', 'BackButton']) assert.ok(bar.some((t) => t.name === name), bar.map((t) => t.name).join(' '));
    await shot('game-6-phone-game.png');
  } finally {
    await backToMenu();
    await b.page.setViewportSize(VIEW);
  }
});

test('every category and activity, the Hindi ones shown, opens in English with no error line and nothing Portuguese asked for', async () => {
  // On a phone held sideways, so that every scene's buttons are measured there too.
  await b.page.setViewportSize(PHONE);
  // The Hindi categories are hidden unless a grown-up shows them: the page again with them on.
  let at = b.lines.length;
  await b.page.goto(`${b.site.url}?hindi_enabled=on`);
  await waitForLine('Loaded scene splash', at);
  await b.page.mouse.click(PHONE.width / 2, PHONE.height * 0.8);
  await waitForLine('Loaded scene menuscreen', at);
  await settled('LanguageButton');
  const mark = b.lines.length;
  const opened = [];
  const sections = {
    TabEnglish: [
      'scn_Alphabets',
      'scn_LearnWords',
      'scn_AlphabetWriting',
      'scn_CursiveWriting',
      'scn_GoodManners',
      'scn_AlphabetsSwarHindi',
      'scn_AlphabetsConsonentsHindi',
      'scn_WordsHindi',
    ],
    TabNumber: ['scn_Numbers', 'scn_Shapes', 'scn_Colors', 'scn_ConnectTheDots', 'scn_DaysOfWeek', 'scn_MonthsCalendar'],
    TabScience: ['scn_Animals', 'scn_Fruits', 'scn_Vegetables', 'scn_Flowers', 'scn_BodyParts', 'scn_CommunityHelpers'],
  };
  // Opens what the button leads to; returns the scene's name once its buttons stand still.
  const open = async (name, where) => {
    const at = b.lines.length;
    await tap(name);
    const line = await waitForLine('Loaded scene', at, 60000);
    const scene = line.slice('Loaded scene '.length);
    await measureTargets(b, `${where} ${scene}`);
    return scene;
  };
  for (const [tab, categories] of Object.entries(sections)) {
    for (const category of categories) {
      await tap(tab);
      const scene = await open(`Button_${category}`, category);
      opened.push(`${category} ${scene}`);
      if (scene === 'activityselectionscreen') {
        for (let i = 0; await visit.centre(b, `GameButton${i}`); i++) {
          opened.push(`${category} ${await open(`GameButton${i}`, category)}`);
          const at = b.lines.length;
          await b.page.keyboard.press('Escape');
          await waitForLine('Loaded scene activityselectionscreen', at);
          await visit.settledTargets(b);
        }
      }
      await backToMenu();
    }
  }
  await b.page.setViewportSize(VIEW);
  const seen = b.lines.slice(mark);
  figures.visited = opened;
  assert.ok(opened.length >= 40, opened.join('\n'));
  // Each category's files came with it; nothing was missing; no Portuguese voice was wanted.
  assert.deepEqual(seen.filter((l) => l.startsWith('[error]')), []);
  assert.deepEqual(seen.filter((l) => /\.pt\b|voices\/pt/.test(l)), []);
});

test('the grown-ups\' corner opens behind the question, and its Full screen row asks from its tap or says it was refused', async () => {
  await b.page.setViewportSize(PHONE);
  try {
    let mark = b.lines.length;
    await tap('GrownUpsButton');
    await waitForLine('Adult gate shown', mark);
    await measureTargets(b, 'grown-ups\' question');
    await shot('game-11-adult-gate.png');
    await passGate(b);
    await waitForLine('Loaded scene grownupsscreen', mark);
    await measureTargets(b, 'grown-ups\' corner');

    // The row shows the page as it is: full screen already if the first touch asked for it.
    if ((await objectText(b, 'fullscreen_switch')) === 'On') {
      mark = b.lines.length;
      await tap('fullscreen_switch');
      await waitForLine('full screen off', mark);
      await waitForText(b, 'fullscreen_switch', 'Off');
    }
    // Granted (headless Chromium allows it from a tap), and left again.
    mark = b.lines.length;
    await tap('fullscreen_switch');
    const said = () => b.lines.slice(mark).find((l) => l === 'full screen on' || l.startsWith('full screen refused'));
    for (const end = Date.now() + 10000; !said() && Date.now() < end; ) await b.page.waitForTimeout(100);
    assert.ok(said(), `no answer to the full-screen request:\n${b.lines.slice(mark).join('\n')}`);
    if (said() === 'full screen on') {
      assert.ok(await b.page.evaluate(() => document.fullscreenElement !== null));
      await waitForText(b, 'fullscreen_switch', 'On');
      await shot('game-12-grown-ups-full-screen.png');
      mark = b.lines.length;
      await tap('fullscreen_switch');
      await waitForLine('full screen off', mark);
    }
    await waitForText(b, 'fullscreen_switch', 'Off');

    // A browser that says no: the row says so, in place of what it does.
    await b.page.evaluate(() => {
      document.documentElement.requestFullscreen = () => Promise.reject(new DOMException('not here', 'NotAllowedError'));
    });
    mark = b.lines.length;
    await tap('fullscreen_switch');
    await waitForLine('full screen refused (NotAllowedError)', mark);
    await waitForText(b, 'Row_fullscreen/What', 'This browser would not allow it: use its own full-screen button or the F11 key.');
    await waitForText(b, 'fullscreen_switch', 'Off');
    await shot('game-13-grown-ups-refused.png');
    await b.page.evaluate(() => delete document.documentElement.requestFullscreen);

    mark = b.lines.length;
    await tap('CreditsButton');
    await waitForLine('Loaded scene creditsscreen', mark);
    await measureTargets(b, 'credits');
    mark = b.lines.length;
    await tap('BackButton');
    await waitForLine('Loaded scene grownupsscreen', mark);

    // The family's recording screen, from the "Our voice" row.
    mark = b.lines.length;
    await tap('FamilyVoiceButton');
    await waitForLine('Loaded scene familyvoicescreen', mark);
    await measureTargets(b, 'family voice');
    await shot('game-15-phone-family-voice.png');
    await tap('MoveButton');
    await visit.settled(b, 'ExportButton');
    await measureTargets(b, 'family voice export and import');
    await shot('game-16-phone-family-voice-move.png');
    await tap('MoveClose');
    mark = b.lines.length;
    await tap('BackButton');
    await waitForLine('Loaded scene grownupsscreen', mark);
  } finally {
    await backToMenu();
    await b.page.setViewportSize(VIEW);
  }
});

test('Exit asks the grown-ups\' question, and passed it leaves a "See you soon!" screen that plays again', async () => {
  await b.page.setViewportSize(PHONE);
  try {
    // A wrong answer closes the question, and nothing else happens.
    let mark = b.lines.length;
    await tap('ExitButton');
    await waitForLine('Adult gate shown', mark);
    const wrong = ((await rightGateAnswer(b)) + 1) % 3;
    await tap(`GateAnswer${wrong}`);
    await waitForLine('Adult gate: wrong answer', mark);
    await b.page.waitForTimeout(500);
    assert.ok(!b.lines.slice(mark).some((l) => l.startsWith('Loaded scene')), b.lines.slice(mark).join('\n'));

    mark = b.lines.length;
    await tap('ExitButton');
    await waitForLine('Adult gate shown', mark);
    await passGate(b);
    await waitForLine('Loaded scene goodbyescreen', mark);
    await waitForText(b, 'Title', 'See you soon!');
    await waitForText(b, 'PlayAgainButton', '\u25B6 Play again');
    await measureTargets(b, 'goodbye');
    await shot('game-14-goodbye.png');

    mark = b.lines.length;
    await tap('PlayAgainButton');
    await waitForLine('Loaded scene menuscreen', mark);
    await settled('LanguageButton');
  } finally {
    await b.page.setViewportSize(VIEW);
  }
});

test('a language whose voices cannot come says so on the panel, and stays usable', async () => {
  await tap('LanguageButton');
  const mark = b.lines.length;
  await tap('LanguagePortuguese');
  await waitForLine('package common.pt could not be fetched', mark);
  const line = await settled('VoicesMissing');
  assert.ok(line, 'no line on the panel');
  await shot('game-7-voices-missing.png');
  await tap('BackButton');
  await waitForLine('Loaded scene menuscreen', mark);
  // Portuguese, quiet: a game still plays.
  await tap('TabNumber');
  let at = b.lines.length;
  await tap('Button_scn_Colors');
  await waitForLine('Activity Selection of type scn_Colors', at);
  at = b.lines.length;
  await tap('GameButton0');
  await waitForLine('Correct answer is', at);
  await shot('game-8-portuguese-quiet.png');
  // Its voices are known absent: asking for them is no error.
  assert.deepEqual(b.lines.slice(mark).filter((l) => l.startsWith('[error]')), []);
  await backToMenu();
});

test('nothing left the machine and neither the page nor the game reported an error', async () => {
  assert.deepEqual(b.offsite, []);
  assert.deepEqual(b.errors, []);
  assert.deepEqual(b.lines.filter((l) => l.startsWith('[error]')), []);
  const cdp = await b.context.newCDPSession(b.page);
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  figures.jsHeap = metrics.find((m) => m.name === 'JSHeapUsedSize')?.value ?? 0;
  figures.wasm = await b.page.evaluate(() => Module.HEAPU8.length);
  figures.rss = await chromiumMemory(b.profile);
});

test('after an English first visit goes idle, a visit with no network plays a Portuguese game with its voices', async () => {
  const c = await openBrowser(siteDir, { viewport: VIEW, deviceScaleFactor: DPR, hasTouch: true });
  try {
    await c.page.goto(c.site.url);
    await visit.waitForLine(c, 'Loaded scene menuscreen');
    await c.page.mouse.click(VIEW.width / 2, VIEW.height * 0.8);
    // The worker keeps every package once the menu is idle, Portuguese voices among them.
    const all = Object.keys(JSON.parse(await readFile(join(siteDir, 'packages.json'), 'utf8')).packages).length;
    const kept = await visit.waitForLine(c, 'offline copy complete', 0, 120000);
    assert.equal(kept, `offline copy complete: ${all} of ${all} packages kept`);
    assert.ok(!c.lines.some((l) => /package .*\.pt /.test(l)), 'the first visit asked for Portuguese');
    const manifest = await c.page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512', '512x512']);

    // Offline as the browser sees it, and the server gone too, so nothing can come from it.
    await c.context.setOffline(true);
    c.site.server.closeAllConnections();
    await new Promise((done) => c.site.server.close(done));
    let mark = c.lines.length;
    await c.page.reload();
    await visit.waitForLine(c, 'Loaded scene menuscreen', mark);
    await visit.tap(c, 'LanguageButton');
    mark = c.lines.length;
    await visit.tap(c, 'LanguagePortuguese');
    await visit.waitForLine(c, 'package common.pt ready', mark);
    await c.page.waitForTimeout(300);
    assert.equal(await visit.centre(c, 'VoicesMissing'), null);
    await visit.tap(c, 'BackButton');
    await visit.waitForLine(c, 'Loaded scene menuscreen', mark);
    await shot('game-9-offline-menu-portuguese.png', c.page);

    await visit.tap(c, 'TabNumber');
    let at = c.lines.length;
    await visit.tap(c, 'Button_scn_Colors');
    await visit.waitForLine(c, 'Activity Selection of type scn_Colors', at);
    const play = c.lines.length;
    await visit.tap(c, 'GameButton0');
    await visit.waitForLine(c, 'Correct answer is', play);
    assert.ok(c.lines.slice(mark).includes('package colors.pt ready'), c.lines.slice(mark).join('\n'));
    let rounds = 0;
    while (!c.lines.slice(play).includes('Game End')) {
      assert.ok(++rounds <= 20, `no end after ${rounds - 1} questions:\n${c.lines.slice(play).join('\n')}`);
      await visit.tap(c, 'Option0');
      const next = c.lines.length;
      await visit.tap(c, 'NextButton');
      const found = () => c.lines.slice(next).some((l) => l.startsWith('Correct answer is') || l === 'Game End');
      const end = Date.now() + 10000;
      while (!found() && Date.now() < end) await c.page.waitForTimeout(100);
      assert.ok(found(), `nothing after the next button:\n${c.lines.slice(next).join('\n')}`);
    }
    // The dialog, whatever the score (stars fly in only for right answers).
    await visit.settled(c, 'ReplayButton');
    await shot('game-10-offline-portuguese-dialog.png', c.page);
    await c.page.setViewportSize(PHONE);
    await measureTargets(c, 'game over dialog');
    await c.page.setViewportSize(VIEW);
    figures.offlineRounds = rounds;

    // The pick was kept (IndexedDB): still Portuguese after another reload, with no network.
    mark = c.lines.length;
    await c.page.reload();
    await visit.waitForLine(c, 'Loaded scene menuscreen', mark);
    await visit.tap(c, 'LanguageButton');
    const [tick, english, portuguese] = [
      await visit.settled(c, 'Chosen'),
      await visit.settled(c, 'LanguageEnglish'),
      await visit.settled(c, 'LanguagePortuguese'),
    ];
    assert.ok(Math.abs(tick.x - portuguese.x) < Math.abs(tick.x - english.x), `tick at ${tick.x}, cards at ${english.x} and ${portuguese.x}`);
    assert.deepEqual(c.lines.filter((l) => l.startsWith('[error]')), []);
    assert.deepEqual(c.errors, []);
    assert.deepEqual(c.offsite, []);
  } finally {
    await c.close();
  }
});

test('on a phone held sideways every tap target of every scene passed through is at least 48 CSS pixels', () => {
  figures.measured = measured.length;
  assert.deepEqual(small, []);
  for (const where of ['menu TabEnglish', 'language panel', 'grown-ups\' question', 'grown-ups\' corner', 'credits', 'family voice', 'goodbye', 'game over dialog'])
    assert.ok(measured.includes(where), `${where} was not measured: ${measured.join(', ')}`);
  for (const category of ['scn_AlphabetsSwarHindi', 'scn_AlphabetsConsonentsHindi', 'scn_WordsHindi'])
    assert.ok(measured.some((w) => w.startsWith(`${category} `)), `${category} was not measured: ${measured.join(', ')}`);
  // Every game scene of every category.
  assert.ok(measured.filter((w) => / game\d|activity_/.test(w)).length >= 30, measured.join('\n'));
  figures.measured = measured.length;
});

test('the first download and the times to the first frame and the menu on a 4 Mbit/s, 40 ms link', async () => {
  const m = await visit.measureFirstVisit(siteDir, { link: THROTTLED });
  assert.ok(m.total <= FIRST_DOWNLOAD_LIMIT, visit.describeDownload(m));
  figures.throttled = m;

  const sent = [...figures.download.entries()];
  const total = sent.reduce((sum, [, n]) => sum + n, 0);
  const mib = (n) => (n / 1048576).toFixed(1);
  const report = [
    `first frame ${figures.firstFrameMs} ms after navigation, menu after ${figures.menuMs} ms (loopback)`,
    `download ${total} bytes gzip: ${sent.map(([p, n]) => `${p} ${n}`).join(', ')}`,
    `4 Mbit/s, 40 ms: first frame ${m.firstFrameMs} ms, menu ${m.menuMs} ms, ${m.total} bytes gzip`,
    `visited in English: ${figures.visited?.length ?? 0} scenes; tap targets measured at 844 x 390 in ${figures.measured ?? 0} places`,
    `offline: ${figures.offlineRounds} questions of a Portuguese game played to the dialog after a reload with no network`,
    `JS heap ${mib(figures.jsHeap)} MiB, wasm memory ${mib(figures.wasm)} MiB` +
      `; resident: tab ${mib(figures.rss?.tab ?? 0)} MiB, GPU process ${mib(figures.rss?.gpu ?? 0)} MiB`,
  ].join('\n');
  console.log(report);
  await writeFile(join(shots, 'game-figures.txt'), report + '\n');
});
