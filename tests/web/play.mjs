// The browser build on a phone-sized touch screen: a seeded game played to its end with taps at
// the cells, its share button, the best score kept over a reload, a second tab held back, and
// the page playing with the server gone once the service worker has its files.
// node play.mjs SITE_DIR
import assert from 'node:assert/strict';
import { launchBrowser, phoneContext } from './browser.mjs';
import { serveSite } from './site.mjs';
import { dismissHowToPlay, drive, openGame, playToTheEnd, state, tap, waitFor, waitForState } from './game.mjs';

const siteDir = process.argv[2];
const query = '?driver&seed=7&offline&clock=2026-01-01T12:00:00';

async function serviceWorkerHasTheGame(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (!registration.active) return false;
    const names = await caches.keys();
    for (const name of names) {
      const cache = await caches.open(name);
      if (await cache.match('torsigrid.wasm') && await cache.match('torsigrid.data')) return true;
    }
    return false;
  });
}

const server = await serveSite(siteDir);
const browser = await launchBrowser();
let failed = false;
try {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log('page error:', error.message));
  await openGame(page, server.url + query);
  await dismissHowToPlay(page);

  const rounds = await playToTheEnd(page);
  await waitForState(page, 'EndGame');
  const best = (await state(page)).BestScore;
  console.log(`played ${rounds} rounds to the end; best score ${best}`);
  assert.ok(rounds > 0, 'no round was answered');
  assert.ok(best > 0, 'the game ended without a best score');

  // Chromium on Linux has no share sheet for files: the picture is downloaded instead.
  const tree = await drive(page, { cmd: 'tree' });
  const share = tree.objects.find((o) => o.activeInHierarchy && /EndGame.*\/Share$/.test(o.path)).path;
  await page.waitForTimeout(1500);
  const download = page.waitForEvent('download', { timeout: 15000 });
  await tap(page, share);
  assert.equal((await download).suggestedFilename(), 'torsigrid.png');
  console.log('the share button downloads the picture');

  await page.reload();
  await openGame(page, server.url + query);
  assert.equal((await state(page)).BestScore, best, 'the best score was lost on reload');
  console.log('best score kept over a reload');

  const second = await context.newPage();
  await second.goto(server.url + query);
  await second.waitForSelector('#notice:not([hidden])', { timeout: 30000 });
  assert.equal(await second.evaluate(() => typeof window.torsigridDriver), 'undefined', 'a second tab started a game');
  await second.close();
  console.log('a second tab waits with a notice');

  await waitFor(page, () => serviceWorkerHasTheGame(page), 'the service worker to keep the game', 60);
  await server.stop();
  await page.reload();
  await openGame(page, server.url + query);
  await dismissHowToPlay(page);
  await tap(page, 'Canvas/HomePanel/StartButtons/NewGame');
  await waitForState(page, 'GamePlay');
  assert.equal((await state(page)).BestScore, best);
  console.log('plays with the server stopped');
} catch (error) {
  failed = true;
  console.error(error);
} finally {
  await browser.close();
  await server.stop();
}
if (failed) process.exit(1);
console.log('web test passed');
