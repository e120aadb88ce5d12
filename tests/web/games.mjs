// The browser build against a real torsigrid-services: the page, served on 127.0.0.1, signs in
// through the first start's prompt, plays a game to its end, reports the score and shows the
// board with its own rank under a rival's; the account is still there after a reload.
// node games.mjs SITE_DIR [TORSIGRID_SERVICES]
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, phoneContext } from './browser.mjs';
import { serveSite } from './site.mjs';
import { startServices } from './services.mjs';
import { dismissHowToPlay, drive, openGame, playToTheEnd, state, tap, waitFor, waitForState } from './game.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteDir = process.argv[2];
const servicesBinary = process.argv[3] || process.env.TORSIGRID_SERVICES || path.join(root, 'build/torsigrid-services');
// The phone's board: the page reports an Android phone, so the Play Games ids apply.
const appInfo = JSON.parse(readFileSync(path.join(root, 'assets/AppInfo.json'), 'utf8'));
const topBoard = appInfo.LeaderBoards.find((p) => p.Platform === 'PlayGames').LeaderBoards.find((b) => b.Name === 'Top 10').Id;
const content = 'Canvas/LeaderBoardPanel/Card/Content';
const yellow = '#FFD84DFF';

const services = async (page) => drive(page, { cmd: 'services' });
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function boardRows(page) {
  const rows = async () => ((await drive(page, { cmd: 'get', path: content })).children || []).filter((c) => c.includes('Highscore'));
  await waitFor(page, async () => (await rows()).length >= 2, "the board's rows", 20);
  const board = [];
  for (const row of await rows()) {
    const part = (name) => drive(page, { cmd: 'get', path: `${content}/${row}/${name}` });
    const nickname = await part('Nickname');
    board.push({ rank: (await part('Number')).text, score: (await part('Score')).text, mine: nickname.color === yellow });
  }
  return board;
}

const clock = 'clock=2026-01-01T12:00:00';

// A fresh phone whose first sign-in meets a server that is not there or never answers: it fails
// with that status, and the game goes on to its home screen.
async function signInFails(browser, serverUrl, status) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  await openGame(page, `${site.url}?driver&nosw&${clock}&games=net&server=${encodeURIComponent(serverUrl)}`);
  await waitForState(page, 'GamePlatformMessage', 60);
  await page.waitForTimeout(1000);
  await tap(page, 'Canvas/GamePlatformPanel/Card/Connect');
  const lines = [];
  await waitFor(page, async () => {
    lines.push(...(await drive(page, { cmd: 'log' })).lines);
    return lines.some((line) => line.includes(`sign-up failed (${status})`));
  }, `the sign-in to fail with ${status}`, 30);
  await waitForState(page, 'Home');
  assert.equal((await services(page)).IsLogined, false);
  await context.close();
  console.log(`a first sign-in to ${serverUrl} fails with ${status}`);
}

// Plain http to another machine is refused as on the desktop: the page says so on its console
// and keeps the local stand-in.
async function refusedServerKeepsTheStandIn(browser) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const console_ = [];
  page.on('console', (message) => console_.push(message.text()));
  await openGame(page, `${site.url}?driver&nosw&${clock}&games=net&server=${encodeURIComponent('http://games.example.org')}`);
  assert.equal((await services(page)).games, 'local');
  assert.ok(console_.some((line) => line.includes('--games-server needs https://')), console_.join('\n'));
  await context.close();
  console.log('plain http to another machine is refused; the local stand-in serves');
}

async function listening(server) {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return `http://127.0.0.1:${server.address().port}`;
}

const site = await serveSite(siteDir);
const origin = new URL(site.url).origin;
// Real time between reports is short in a test: the score bound is lowered, not switched off.
const server = await startServices(servicesBinary, origin, ['--seconds-per-point', '0.01']);
const browser = await launchBrowser();
let failed = false;
try {
  // A rival on the board first, straight from node: 100 points after a second and a half.
  const rival = (await server.call('POST', '/v1/players')).body;
  await wait(1500);
  const rivalReport = await server.call('POST', `/v1/boards/${encodeURIComponent(topBoard)}/scores`, rival.token, { value: 100 });
  assert.equal(rivalReport.status, 200, JSON.stringify(rivalReport.body));

  const context = await phoneContext(browser);
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log('page error:', error.message));
  const query = `?driver&seed=7&${clock}&games=net&server=${encodeURIComponent(server.url)}`;
  await openGame(page, site.url + query);
  assert.equal((await services(page)).games, 'net');
  await waitForState(page, 'GamePlatformMessage', 60);
  await page.waitForTimeout(1000);
  await tap(page, 'Canvas/GamePlatformPanel/Card/Connect');
  await waitFor(page, async () => { const s = await services(page); return s.IsLogined && s.SaveLoaded; }, 'the sign-in', 20);
  const account = await page.evaluate(() => JSON.parse(Module.FS.readFile('/data/games-account.json', { encoding: 'utf8' })));
  console.log(`signed in from ${origin} to ${server.url} as ${account.playerId}`);

  await dismissHowToPlay(page);
  const rounds = await playToTheEnd(page, { rightRounds: 2 });
  await waitForState(page, 'EndGame');
  const best = (await state(page)).BestScore;
  assert.ok(best > 0 && rounds > 0, `no score to report (${rounds} rounds, best ${best})`);
  await waitFor(page, async () => (await services(page)).pending.length === 0, 'the score report', 20);
  const fromTheServer = await server.call('GET', `/v1/boards/${encodeURIComponent(topBoard)}?rows=10`, rival.token);
  assert.deepEqual(fromTheServer.body.scores.map((s) => [s.playerId, s.value, s.rank]),
                   [[rival.playerId, 100, 1], [account.playerId, best, 2]]);
  console.log(`played ${rounds} rounds; the server has the best score ${best} at rank 2`);

  // Asked again while the end screen's own transition holds the screen.
  await waitFor(page, async () => (await drive(page, { cmd: 'goto', state: 'Home' })).GameState === 'Home', 'the home screen');
  await page.waitForTimeout(1500);
  await tap(page, 'Canvas/HomePanel/LeaderBoards');
  await waitForState(page, 'LeaderBoards');
  await page.waitForTimeout(1000);
  await tap(page, 'Canvas/LeaderBoardsPanel/Top10');
  await waitForState(page, 'LeaderBoard');
  const board = await boardRows(page);
  assert.deepEqual(board, [{ rank: '1', score: '100', mine: false }, { rank: '2', score: String(best), mine: true }]);
  console.log('the page shows the board with its own rank');
  if (process.env.WEB_SCREENSHOTS) await page.screenshot({ path: path.join(process.env.WEB_SCREENSHOTS, 'leaderboard-net.png') });

  // The account lives in IndexedDB: after a reload the page signs in as the same player.
  await page.reload();
  await openGame(page, site.url + query);
  await waitFor(page, async () => (await services(page)).IsLogined, 'the sign-in after the reload', 20);
  const again = await page.evaluate(() => JSON.parse(Module.FS.readFile('/data/games-account.json', { encoding: 'utf8' })));
  assert.equal(again.playerId, account.playerId, 'a reload signed up a new player');
  const players = (await server.call('GET', `/v1/boards/${encodeURIComponent(topBoard)}?rows=10`, rival.token)).body.scores;
  assert.equal(players.length, 2, 'a second player appeared');
  console.log('the account is kept over a reload');

  // Takes every connection and says nothing: the page's time-out ends the wait.
  const silent = net.createServer(() => {});
  await signInFails(browser, await listening(silent), 'TimeoutError');
  silent.close();
  const closed = net.createServer();
  const closedUrl = await listening(closed);
  await new Promise((resolve) => closed.close(resolve));
  await signInFails(browser, closedUrl, 'NetworkError');
  await refusedServerKeepsTheStandIn(browser);
} catch (error) {
  failed = true;
  console.error(error);
  console.error('server log:', server.lines.join('\n'));
} finally {
  await browser.close();
  await server.stop();
  await site.stop();
}
process.exit(failed ? 1 : 0);
