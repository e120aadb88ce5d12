// The game in a page, read through the page's driver interface and played with real taps.

export async function openGame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.torsigridDriver && window.torsigridFirstFrame, null, { timeout: 120000 });
}

export function drive(page, command) {
  return page.evaluate((c) => window.torsigridDriver(c), command);
}

export async function state(page) {
  return drive(page, { cmd: 'state' });
}

// Where an object is on the page, in CSS pixels: the driver answers in the canvas's pixels.
export async function cssRect(page, objectPath) {
  const answer = await drive(page, { cmd: 'get', path: objectPath });
  if (!answer.ok) throw new Error(`${objectPath}: ${answer.error}`);
  const scale = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return canvas.width / canvas.getBoundingClientRect().width;
  });
  const r = answer.screenRect;
  return { x: r.x / scale, y: r.y / scale, width: r.width / scale, height: r.height / scale, active: answer.activeInHierarchy };
}

export async function tap(page, objectPath) {
  const r = await cssRect(page, objectPath);
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

export async function waitFor(page, test, what, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}

export async function waitForState(page, name, seconds = 20) {
  return waitFor(page, async () => (await state(page)).GameState === name, `the ${name} screen`, seconds);
}

// From the home screen: a new game, its first rounds answered right, then wrong taps until the
// mistakes end it. Returns the number of rounds answered right.
export async function playToTheEnd(page, { rightRounds = 3, onPhase } = {}) {
  await tap(page, 'Canvas/HomePanel/StartButtons/NewGame');
  await waitForState(page, 'GamePlay');
  const tapToStart = 'Canvas/GamePanel/TapToStart';
  await waitFor(page, async () => (await cssRect(page, tapToStart).catch(() => ({}))).active, 'the tap to start');
  await tap(page, tapToStart);
  let rounds = 0;
  for (;;) {
    const s = await state(page);
    if (s.GameState === 'EndGame') return rounds;
    if (s.GameState === 'Wheel') {
      // The daily wheel offers itself once on a new day; the browser's back closes it once it
      // has opened.
      await page.waitForTimeout(1000);
      await page.evaluate(() => history.back());
      await waitFor(page, async () => (await state(page)).GameState !== 'Wheel', 'the wheel to close', 10);
      continue;
    }
    if (s.GameState === 'Home') {
      // The wheel went back home; the game waits there to be continued.
      await page.waitForTimeout(2500);
      await tap(page, 'Canvas/HomePanel/StartButtons/Continue');
      await waitForState(page, 'GamePlay', 10);
      continue;
    }
    if (s.GameState === 'Pause') {
      await page.waitForTimeout(700);
      await tap(page, 'Canvas/PausePanel/Card/Continue');
      await waitForState(page, 'GamePlay', 10);
      continue;
    }
    const puzzle = await drive(page, { cmd: 'puzzle' });
    if (puzzle._isCheckR && !puzzle._isStartRotation && !puzzle._isCheckCorrect) {
      if (onPhase) await onPhase('memorise', puzzle);
      await tap(page, puzzle.startRotationControl);
      if (onPhase) {
        await waitFor(page, async () => (await drive(page, { cmd: 'puzzle' }))._isStartRotation, 'the tumble', 5)
          .then(() => onPhase('tumble'), () => {});
      }
    } else if (puzzle._isCheckCorrect && puzzle._endRotation && puzzle._pResults.length > 0) {
      if (onPhase) await onPhase('recall', puzzle);
      // One cell at a time, as a finger would: each tap answers one of the cells still to find,
      // or, once enough rounds are won, misses them.
      const wrong = puzzle.cells.find((c) => c.look === 'grey' && !puzzle._pResults.includes(c.index));
      const cell = rounds < rightRounds || !wrong ? puzzle._pResults[0] : wrong.index;
      await tap(page, `${puzzle.gridPath}/Cell${cell}`);
      await page.waitForTimeout(120);
      const after = await drive(page, { cmd: 'puzzle' });
      if (!after.ok || !after._isCheckCorrect) ++rounds;
    }
    await page.waitForTimeout(30);
  }
}

// The first visit's how-to-play popup closed, and the home screen's opening played out.
export async function dismissHowToPlay(page) {
  const close = 'Canvas/HowToPlayPopup/Close';
  await waitForState(page, 'Home', 60);
  // The popup opens a moment after the home screen, on a player's first visit only.
  const shown = await waitFor(page, async () => (await cssRect(page, close).catch(() => ({}))).active, 'the popup', 4)
    .catch(() => false);
  if (shown) {
    await page.waitForTimeout(500);
    await tap(page, close);
  }
  await page.waitForTimeout(2500);
}
