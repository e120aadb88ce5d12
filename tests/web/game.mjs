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

// From the home screen: a new game, every round answered right, until the clock ends it.
// Returns the number of rounds answered.
export async function playToTheEnd(page, { onPhase } = {}) {
  await tap(page, 'Canvas/HomePanel/StartButtons/NewGame');
  await waitForState(page, 'GamePlay');
  const tapToStart = 'Canvas/GamePanel/TapToStart';
  await waitFor(page, async () => (await cssRect(page, tapToStart)).active, 'the tap to start');
  await tap(page, tapToStart);
  let rounds = 0;
  for (;;) {
    const s = await state(page);
    if (s.GameState === 'EndGame') return rounds;
    const puzzle = await drive(page, { cmd: 'puzzle' });
    if (puzzle._isCheckR && !puzzle._isStartRotation && !puzzle._isCheckCorrect) {
      if (onPhase) await onPhase('memorise', puzzle);
      await tap(page, puzzle.startRotationControl);
      if (onPhase) {
        await waitFor(page, async () => (await drive(page, { cmd: 'puzzle' }))._isStartRotation, 'the tumble', 5)
          .then(() => onPhase('tumble'), () => {});
      }
    } else if (puzzle._isCheckCorrect && puzzle._numberResult === 0) {
      if (onPhase) await onPhase('recall', puzzle);
      for (const index of puzzle._pResults) await tap(page, `${puzzle.gridPath}/Cell${index}`);
      ++rounds;
      await waitFor(page, async () => (await state(page)).GameState === 'EndGame' ||
        !(await drive(page, { cmd: 'puzzle' }))._isCheckCorrect, 'the end of the round', 10);
    }
    await page.waitForTimeout(30);
  }
}

// The first visit's how-to-play popup closed, and the home screen's opening played out.
export async function dismissHowToPlay(page) {
  const close = 'Canvas/HowToPlayPopup/Close';
  const shown = await waitFor(page, async () => {
    const s = await state(page);
    if (s.GameState !== 'Home') return false;
    return (await cssRect(page, close).catch(() => ({ active: false }))).active ? 'popup' : 'home';
  }, 'the home screen', 30);
  if (shown === 'popup') {
    await page.waitForTimeout(500);
    await tap(page, close);
  }
  // The home screen's opening animation, after which its buttons take taps.
  await page.waitForTimeout(2500);
}
