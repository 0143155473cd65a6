// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A family's voice in the browser, with Chromium's fake microphone playing a WAV file: the
// recording screen asks for the microphone only when record is pressed, keeps the take in the
// page's IndexedDB, and after a reload the game speaks the letter A with it; a browser that
// refuses the microphone gets the screen's message; Export downloads every take as one file,
// and another browser's Import takes it from the page's file input (a foreign file is refused)
// and speaks with it.
//   node --test scripts/web/e2e/voice.test.mjs
// PIPOCA_WEB_DIR names another build folder (its site/ is served); screenshots go to its shots/.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';
import * as visit from './visit.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const dir = resolve(process.env.PIPOCA_WEB_DIR ?? join(repo, 'build/web'));
const siteDir = join(dir, 'site');
const shots = join(dir, 'shots');
const VIEW = { width: 960, height: 540 };
const BASE_ARGS = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];

let work;
let wav;
let exported; // the file the first browser's Export downloaded

// 0.3 s of quiet, a 440 Hz note for a second, 1.7 s of quiet: Chromium plays it in a loop.
function noteWav() {
  const rate = 48000;
  const n = rate * 3;
  const data = Buffer.alloc(44 + n * 2);
  data.write('RIFF', 0);
  data.writeUInt32LE(36 + n * 2, 4);
  data.write('WAVEfmt ', 8);
  data.writeUInt32LE(16, 16);
  data.writeUInt16LE(1, 20);
  data.writeUInt16LE(1, 22);
  data.writeUInt32LE(rate, 24);
  data.writeUInt32LE(rate * 2, 28);
  data.writeUInt16LE(2, 32);
  data.writeUInt16LE(16, 34);
  data.write('data', 36);
  data.writeUInt32LE(n * 2, 40);
  for (let i = 0; i < n; i++) {
    const t = i / rate;
    const on = t >= 0.3 && t < 1.3;
    const v = on ? 0.3 * Math.sin(2 * Math.PI * 440 * t) : 0;
    data.writeInt16LE(Math.round(v * 32767), 44 + i * 2);
  }
  return data;
}

before(async () => {
  await mkdir(shots, { recursive: true });
  work = await mkdtemp(join(tmpdir(), 'pipoca-voice-'));
  wav = join(work, 'note.wav');
  await writeFile(wav, noteWav());
});

after(async () => {
  await rm(work, { recursive: true, force: true });
});

// The page up to its menu, sound started by a first tap.
async function toMenu(b) {
  const mark = b.lines.length;
  await b.page.goto(`${b.site.url}?report-first-frame=1`);
  await visit.waitForLine(b, 'first frame presented', mark);
  await b.page.mouse.click(VIEW.width / 2, VIEW.height * 0.8);
  await visit.waitForLine(b, 'Loaded scene menuscreen', mark);
  await visit.settled(b, 'GrownUpsButton');
}

// As a teacher presets a classroom's machines: the grown-ups' question off in the page's own
// settings file (kept in IndexedDB), then the page again.
async function withoutQuestion(b) {
  await toMenu(b);
  await b.page.evaluate(() => {
    FS.mkdirTree('/data/config/pipoca');
    FS.writeFile('/data/config/pipoca/settings.ini', 'adult_gate = off\n');
    Module.pipocaStoreData();
  });
  await b.page.waitForTimeout(1000);
  await toMenu(b);
}

// A tap that opens a scene; the log's line count from before the tap.
async function tapTo(b, button, scene) {
  const mark = b.lines.length;
  await visit.tap(b, button);
  await visit.waitForLine(b, `Loaded scene ${scene}`, mark);
  return mark;
}

async function toRecording(b) {
  await tapTo(b, 'GrownUpsButton', 'grownupsscreen');
  await tapTo(b, 'FamilyVoiceButton', 'familyvoicescreen');
}

// A new page: the letters' quiz speaks the letter A with the family's take.
async function hearsTheTake(b) {
  await toMenu(b);
  await tapTo(b, 'Button_scn_Alphabets', 'activityselectionscreen');
  const since = await tapTo(b, 'GameButton0', 'game1_alphabetsidentify');
  await visit.waitForLine(b, "Family voice: voices/en/letter_a.ogg plays the family's take", since, 30000);
}

test('a take from the fake microphone is kept in the browser and speaks in the game after a reload', async () => {
  const b = await openBrowser(siteDir, {
    viewport: VIEW,
    args: [...BASE_ARGS, '--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${wav}`, '--use-fake-ui-for-media-stream'],
  });
  try {
    await withoutQuestion(b);
    await toRecording(b);
    // Nothing asked for the microphone before the press.
    assert.ok(!b.lines.some((l) => l.startsWith('Microphone:')), b.lines.join('\n'));
    const mark = b.lines.length;
    await visit.tap(b, 'Record0');
    await visit.waitForLine(b, 'Microphone: listening', mark);
    await visit.waitForLine(b, 'Family voice: recording en/letter_a', mark, 15000);
    await b.page.screenshot({ path: join(shots, 'voice-1-recording.png') });
    const saved = await visit.waitForLine(b, 'Family voice: saved en/letter_a', mark, 15000);
    assert.ok(!b.lines.slice(mark).some((l) => l.includes('refused')), b.lines.slice(mark).join('\n'));
    const seconds = Number(/\(([\d.]+) s\)/.exec(saved)[1]);
    assert.ok(seconds > 0.8 && seconds < 1.6, saved);
    await b.page.waitForTimeout(800);
    await b.page.screenshot({ path: join(shots, 'voice-2-saved.png') });
    await b.page.waitForTimeout(1000); // the copy to IndexedDB

    // Export: the panel says where the file goes, and the browser downloads it.
    await visit.tap(b, 'MoveButton');
    await visit.settled(b, 'ExportButton');
    const [download] = await Promise.all([b.page.waitForEvent('download'), visit.tap(b, 'ExportButton')]);
    assert.equal(download.suggestedFilename(), 'pipoca-family-voice.pipoca');
    exported = join(work, 'exported.pipoca');
    await download.saveAs(exported);
    const bytes = await readFile(exported);
    assert.equal(bytes.subarray(0, 22).toString('latin1'), 'PIPOCA-FAMILY-VOICE 2\n');
    assert.ok(bytes.includes('en/letter_a ') && bytes.includes('OpusHead'), 'an Ogg Opus take of the letter A');
    await b.page.waitForTimeout(300);
    await b.page.screenshot({ path: join(shots, 'voice-4-exported.png') });
    await visit.tap(b, 'MoveClose');

    // The take comes back from IndexedDB in a new page.
    await hearsTheTake(b);
  } finally {
    await b.close();
  }
});

test('a browser that refuses the microphone gets the screen message, and nothing is kept', async () => {
  const b = await openBrowser(siteDir, {
    viewport: VIEW,
    args: [...BASE_ARGS, '--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${wav}`, '--deny-permission-prompts'],
  });
  try {
    await withoutQuestion(b);
    await toRecording(b);
    const mark = b.lines.length;
    await visit.tap(b, 'Record0');
    await visit.waitForLine(b, 'Microphone: cannot be opened', mark, 15000);
    await b.page.waitForTimeout(500);
    await b.page.screenshot({ path: join(shots, 'voice-3-refused.png') });
    assert.ok(!b.lines.slice(mark).some((l) => l.startsWith('Family voice: saved')));
  } finally {
    await b.close();
  }
});

test('another browser imports the exported file from the page\'s file input, refusing a foreign one, and speaks with it', async () => {
  assert.ok(exported, 'the first test exported a file');
  const b = await openBrowser(siteDir, { viewport: VIEW, args: BASE_ARGS });
  try {
    await withoutQuestion(b);
    await toRecording(b);
    await visit.tap(b, 'MoveButton');
    await visit.settled(b, 'ImportButton');
    const foreign = join(work, 'letter.txt');
    await writeFile(foreign, 'Dear grandma, see you on Sunday.');
    let mark = b.lines.length;
    let [chooser] = await Promise.all([b.page.waitForEvent('filechooser'), visit.tap(b, 'ImportButton')]);
    await chooser.setFiles(foreign);
    await visit.waitForLine(b, 'Family voice: import refused', mark);
    await b.page.waitForTimeout(300);
    await b.page.screenshot({ path: join(shots, 'voice-5-foreign.png') });
    mark = b.lines.length;
    [chooser] = await Promise.all([b.page.waitForEvent('filechooser'), visit.tap(b, 'ImportButton')]);
    await chooser.setFiles(exported);
    await visit.waitForLine(b, 'Family voice: imported 1 takes', mark);
    await b.page.waitForTimeout(300);
    await b.page.screenshot({ path: join(shots, 'voice-6-imported.png') });
    await b.page.waitForTimeout(1000); // the copy to IndexedDB

    await hearsTheTake(b);
  } finally {
    await b.close();
  }
});
