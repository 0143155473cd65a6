// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium on a page served from 127.0.0.1, with a fresh profile. Every request that
// would leave the machine is refused and recorded; console lines and page errors are kept.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

// `view`: viewport, deviceScaleFactor and the like, as Playwright takes them; `serving`: the
// server's options (serve.mjs).
export async function openBrowser(dir, view, serving = {}) {
  const site = await serve(dir, 0, serving);
  const profile = await mkdtemp(join(tmpdir(), 'pipoca-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    ...view,
  });
  const b = { site, profile, context, lines: [], errors: [], offsite: [] };
  // The page may talk to our server and nothing else.
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    if (url.hostname === '127.0.0.1' || url.protocol === 'data:' || url.protocol === 'blob:') return route.continue();
    b.offsite.push(url.href);
    return route.abort();
  });
  b.page = context.pages()[0] ?? (await context.newPage());
  b.page.on('console', (msg) => b.lines.push(msg.text()));
  b.page.on('pageerror', (err) => b.errors.push(String(err)));
  b.close = async () => {
    await context.close();
    site.server.close();
    await rm(profile, { recursive: true, force: true });
  };
  return b;
}
