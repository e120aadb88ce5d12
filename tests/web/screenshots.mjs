// Pictures of the browser build for docs/screenshots/web: node screenshots.mjs SITE_DIR OUT_DIR
// Home, memorise, mid-tumble, recall, end of game and the wheel at three sizes, and home in
// Japanese.
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser, phoneContext } from './browser.mjs';
import { serveSite } from './site.mjs';
import { drive, openGame, playToTheEnd, waitForState, dismissHowToPlay } from './game.mjs';

const [siteDir, outDir] = process.argv.slice(2);
const query = '?driver&nosw&seed=7&offline&clock=2026-01-01T12:00:00';
const sizes = [
  { name: '412x915', width: 412, height: 915, scale: 2.625 },
  { name: '390x844', width: 390, height: 844, scale: 3 },
  { name: '768x1024', width: 768, height: 1024, scale: 2 },
];
fs.mkdirSync(outDir, { recursive: true });

const server = await serveSite(siteDir);
const browser = await launchBrowser();
try {
  for (const size of sizes) {
    const context = await phoneContext(browser, size);
    const page = await context.newPage();
    const shot = (what) => page.screenshot({ path: path.join(outDir, `${size.name}-${what}.png`), scale: 'css' });
    await openGame(page, server.url + query);
    await dismissHowToPlay(page);
    await shot('home');
    const taken = new Set();
    await playToTheEnd(page, {
      async onPhase(phase) {
        if (taken.has(phase)) return;
        taken.add(phase);
        if (phase === 'tumble') await page.waitForTimeout(250);
        await shot(phase);
      },
    });
    await page.waitForTimeout(1500);
    await shot('end');
    await drive(page, { cmd: 'goto', state: 'Wheel' });
    await waitForState(page, 'Wheel');
    await page.waitForTimeout(1500);
    await shot('wheel');
    await context.close();
  }
  const context = await phoneContext(browser, { ...sizes[0], locale: 'ja-JP' });
  const page = await context.newPage();
  await openGame(page, server.url + query + '&lang=ja');
  await dismissHowToPlay(page);
  await page.screenshot({ path: path.join(outDir, '412x915-home-ja.png'), scale: 'css' });
  await context.close();
} finally {
  await browser.close();
  await server.stop();
}
