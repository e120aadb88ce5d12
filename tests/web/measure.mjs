// The browser build's figures for docs/web.md, in one run of headless Chromium:
// node measure.mjs SITE_DIR. Prints one JSON line: the compressed download of a first visit in
// English and in Japanese, the time from navigation to the first drawn frame, and the median
// frame of a 7 x 7 recall with the canvas at 1080 x 1920 (the desktop benchmark's size).
import { launchBrowser, phoneContext } from './browser.mjs';
import { serveSite } from './site.mjs';
import { dismissHowToPlay, drive, openGame, state, waitFor } from './game.mjs';

const siteDir = process.argv[2];
const query = '?driver&seed=7&clock=2026-01-01T12:00:00';

// Bytes on the wire of everything the page fetched, once the first frame is up and the fonts
// it asked for are in.
async function firstVisit(browser, language) {
  const context = await phoneContext(browser, { locale: language === 'ja' ? 'ja-JP' : 'en-US' });
  const page = await context.newPage();
  await openGame(page, server.url + query + '&offline&nosw&lang=' + language);
  await page.waitForTimeout(3000);
  const figures = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return { bytes: entries.reduce((sum, e) => sum + e.transferSize, 0), firstFrameMs: window.torsigridFirstFrame };
  });
  await context.close();
  return figures;
}

// A stored 7 x 7 game from the game services' stand-in, continued into its recall.
const sevenBySeven = JSON.stringify({
  LastSaveDate: '2030-01-01T00:00:00Z',
  GamePlaySave: { Correct: 5, Incorrect: 0, TimeCRunning: 14, NumberItemInRow: 7, TotalItem: 49 },
});

async function recallFrame(browser) {
  const context = await phoneContext(browser, { width: 360, height: 640, scale: 3 });
  const page = await context.newPage();
  let renderer = '';
  page.on('console', (message) => {
    const found = /Renderer: (.*)/.exec(message.text());
    if (found) renderer = found[1];
  });
  await openGame(page, server.url + query + '&nosw');
  await drive(page, { cmd: 'set', cloudCopy: { text: sevenBySeven, modified: 1893456000000 } });
  await drive(page, { cmd: 'click', path: 'Canvas/GamePlatformPanel/Card/Connect' });
  await dismissHowToPlay(page);
  // The daily wheel offers itself a few seconds after the home screen: closed before timing.
  const wheel = await waitFor(page, async () => (await state(page)).GameState === 'Wheel', 'the wheel', 10)
    .catch(() => false);
  if (wheel) {
    await page.waitForTimeout(1000);
    await drive(page, { cmd: 'back' });
    await waitFor(page, async () => (await state(page)).GameState === 'Home', 'home', 10);
    await page.waitForTimeout(2500);
  }
  await drive(page, { cmd: 'click', path: 'Canvas/HomePanel/StartButtons/Continue' });
  const puzzle = await waitFor(page, async () => {
    const p = await drive(page, { cmd: 'puzzle' });
    return p.ok && p.gridSize === 7 && p._isCheckR ? p : null;
  }, 'the 7 x 7 grid');
  await page.waitForTimeout(500);
  await drive(page, { cmd: 'click', path: puzzle.startRotationControl });
  await waitFor(page, async () => (await drive(page, { cmd: 'puzzle' }))._isCheckCorrect, 'the recall');
  await page.evaluate(() => window.torsigridTimeFrames(120));
  const report = await waitFor(page, () => page.evaluate(() => window.torsigridFrameReport()), 'the frame times', 30);
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  const after = await drive(page, { cmd: 'puzzle' });
  const stillRecall = after._isCheckCorrect && (await state(page)).GameState === 'GamePlay';
  await context.close();
  return { frameMedianMs: report.frameMedianMs, frames: report.frames, canvas: size, renderer, stillRecall };
}

const server = await serveSite(siteDir);
const browser = await launchBrowser();
try {
  const english = await firstVisit(browser, 'en');
  const japanese = await firstVisit(browser, 'ja');
  const recall = await recallFrame(browser);
  console.log(JSON.stringify({
    browser: browser.version(),
    firstVisitBytes: { en: english.bytes, ja: japanese.bytes },
    firstFrameMs: { en: english.firstFrameMs, ja: japanese.firstFrameMs },
    recall,
  }));
} finally {
  await browser.close();
  await server.stop();
}
