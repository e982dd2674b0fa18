// The browser build end to end in headless Chromium: the title, board 1
// started by key, a move by a click and one by a tap on a handle, full
// screen by Alt+Enter, the page hidden (the changed game kept in
// RESCUE.XGM, nothing else changed), Save As through the name entry, and
// after a reload the saved game and the rescued one opened with the same
// board and counters. Any page error or console error fails it. Serves
// build-web on a free port of 127.0.0.1 and always ends: everything has a
// timeout.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { check, clickScreen, launchBrowser, pixel, pixels, same, savedNames, settle, tapScreen,
         waitForGame, watchErrors } from './browser.mjs';
import { startServer } from './static_server.mjs';

const OverallTimeoutMs = 120000;
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SaveName = 'WEBTEST';
const RescueName = 'RESCUE';

// The balls of the title, each at a point off its highlight.
const TitleBalls = [
  { at: [293, 188], rgb: [255, 0, 0] },
  { at: [363, 188], rgb: [255, 161, 0] },
  { at: [258, 250], rgb: [255, 0, 255] },
  { at: [328, 250], rgb: [161, 161, 161] },
  { at: [398, 250], rgb: [255, 255, 0] },
  { at: [293, 310], rgb: [0, 0, 255] },
  { at: [363, 310], rgb: [0, 255, 0] },
];

// Board 1: six rows of six pieces, each row with its slide handle at the right.
const PieceColumns = [126, 162, 198, 234, 270, 306];
const RowCentres = [134, 170, 206, 240, 276, 311];
const HandleRightHalf = 349;
const BoardArea = [64, 80, 342, 322];  // x, y, width, height
const CountersArea = [420, 265, 170, 75];  // Moves and Correct, not the ticking Time
const MovesArea = [420, 265, 170, 30];

// A row whose pieces are not all alike, so sliding it changes the screen.
async function rowThatShows(page) {
  for (const y of RowCentres) {
    const colours = [];
    for (const x of PieceColumns) colours.push((await pixel(page, x + 6, y + 6)).join());
    if (new Set(colours).size > 1) return y;
  }
  throw new Error('every row of the shuffled board is alike');
}

// A name appears in IndexedDB within `timeoutMs`.
async function appearsInStore(page, name, timeoutMs = 5000) {
  for (const start = Date.now(); Date.now() - start < timeoutMs;) {
    if ((await savedNames(page)).includes(name)) return true;
    await page.waitForTimeout(50);
  }
  return false;
}

// The page hidden or shown as a browser tells it when the player switches
// to another tab or app (a headless page is never hidden by itself).
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState',
                          { value: hidden ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Hidden and shown again: the changed game is kept in RESCUE.XGM, and the
// board, the counters and the pointer are as they were.
async function hideWhilePlaying(page, boardPlayed, countersPlayed) {
  await setHidden(page, true);
  check(await appearsInStore(page, `${RescueName}.XGM`), 'a hidden page keeps the changed game in IndexedDB');
  await setHidden(page, false);
  await settle(page);
  check(same(await pixels(page, ...BoardArea), boardPlayed), 'the hide leaves the board as it was');
  check(same(await pixels(page, ...CountersArea), countersPlayed),
        'the hide leaves the counters as they were');
  check(await cursor(page) === 'default', 'the hide leaves the pointer shown');
}

// After a reload: the file opened from the selection screen shows the
// game played. The first start after a hide tells of the rescue first.
async function openSaved(page, name, boardPlayed, countersPlayed, rescueTold) {
  await page.reload();
  await waitForGame(page);
  await settle(page);
  await page.keyboard.press('Space');
  await settle(page);
  if (rescueTold) {
    const told = await pixels(page, ...BoardArea);
    await page.keyboard.press('Enter');  // "Rescued game: RESCUE.XGM" closes
    await settle(page);
    check(!same(await pixels(page, ...BoardArea), told), 'the next start tells of the rescue');
  }
  await page.keyboard.press('o');  // Open Game
  await settle(page);
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await settle(page);
  check(same(await pixels(page, ...BoardArea), boardPlayed), `the opened ${name} has the same board`);
  check(same(await pixels(page, ...CountersArea), countersPlayed),
        `the opened ${name} has the same counters`);
}

// The canvas keeps the game's shape (to a device pixel), and its backing store is the whole
// multiple of 640x480 at or just above the device pixels it is shown on.
const wholeScale = (page) => page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const shown = parseFloat(canvas.style.width) * devicePixelRatio / 640;
  const scale = canvas.width / 640;
  return Number.isInteger(scale) && canvas.height === 480 * scale &&
         scale === Math.max(1, Math.ceil(shown - 1e-9)) &&
         Math.abs(parseFloat(canvas.style.height) * 4 / 3 - parseFloat(canvas.style.width)) * devicePixelRatio <= 1.5;
});
const cursor = (page) => page.evaluate(() => document.getElementById('screen').style.cursor);
const focused = (page) => page.evaluate(() => document.activeElement.id);
const fullScreen = (page) => page.evaluate(
    () => (document.fullscreenElement ? document.fullscreenElement.id : ''));

// Slides `row` by `act` on its handle; the board and the move counter change.
async function move(page, act, how, row) {
  const boardBefore = await pixels(page, ...BoardArea);
  const movesBefore = await pixels(page, ...MovesArea);
  await act(page, HandleRightHalf, row);
  await settle(page);
  check(!same(await pixels(page, ...BoardArea), boardBefore), `a ${how} on a handle moves pieces`);
  check(!same(await pixels(page, ...MovesArea), movesBefore), `the ${how} changes the move counter`);
}

// Save As with IndexedDB refusing every write: the game's failure message
// stays until a key, where a save that worked shows "Saved OK" for a second.
async function saveRefused(page, boardPlayed) {
  await page.evaluate(() => {
    window.keptPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => { throw new DOMException('refused', 'QuotaExceededError'); };
  });
  await page.keyboard.press('Alt+q');
  await page.keyboard.press('a');
  await settle(page);
  await page.keyboard.type('REFUSED');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1500);
  await settle(page);
  await page.evaluate(() => { IDBObjectStore.prototype.put = window.keptPut; });
  check(!same(await pixels(page, ...BoardArea), boardPlayed), 'a refused save shows a message');
  check(!(await savedNames(page)).includes('REFUSED.XGM'), 'the refused save is not in IndexedDB');
  await page.keyboard.press('Enter');
  await settle(page);
  check(same(await pixels(page, ...BoardArea), boardPlayed), 'the message goes with a key');
}

async function run(page, url, errors) {
  await page.goto(url);
  await waitForGame(page);
  await settle(page);
  for (const ball of TitleBalls)
    check(same(await pixel(page, ...ball.at), ball.rgb), `title ball at ${ball.at} is ${ball.rgb}`);
  check(await cursor(page) === 'none', 'the title hides the pointer');

  await page.keyboard.press('Tab');  // any key goes on, and Tab leaves the focus where it is
  await settle(page);
  check(await focused(page) === 'screen', 'the game keeps the focus after Tab');
  check(await cursor(page) === 'default', 'the selection screen shows the pointer');
  await setHidden(page, true);  // nothing of the player's is open yet
  await page.waitForTimeout(300);
  await setHidden(page, false);
  check(!(await savedNames(page)).includes(`${RescueName}.XGM`), 'a hide with nothing changed writes nothing');
  await page.keyboard.press('Enter');  // board 1 is the one selected
  await page.waitForTimeout(300);
  await settle(page);
  const row = await rowThatShows(page);
  await move(page, clickScreen, 'click', row);
  await move(page, tapScreen, 'tap', row);

  const boardBeforeToggle = await pixels(page, ...BoardArea);
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => document.fullscreenElement);
  check(await fullScreen(page) === 'stage', 'Alt+Enter shows the game full screen');
  await page.waitForTimeout(100);
  check(await wholeScale(page), 'full screen shows the canvas in its shape, drawn at a whole scale');
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => !document.fullscreenElement);
  check(await fullScreen(page) === '', 'Alt+Enter again leaves full screen');
  await settle(page);
  check(same(await pixels(page, ...BoardArea), boardBeforeToggle), 'Alt+Enter does not reach the game');
  const boardPlayed = await pixels(page, ...BoardArea);
  const countersPlayed = await pixels(page, ...CountersArea);
  await hideWhilePlaying(page, boardPlayed, countersPlayed);

  await page.keyboard.press('Alt+q');
  await page.keyboard.press('a');  // Save As...
  await settle(page);
  await page.keyboard.type(SaveName);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1500);  // "Saved OK" stands a second
  await settle(page);
  check((await savedNames(page)).includes(`${SaveName}.XGM`), 'the saved game is in IndexedDB');
  await saveRefused(page, boardPlayed);

  await openSaved(page, SaveName, boardPlayed, countersPlayed, true);
  await openSaved(page, RescueName, boardPlayed, countersPlayed, false);
  check(errors.length === 0, `no page or console errors${errors.length ? ': ' + errors.join('; ') : ''}`);
}

async function main() {
  const server = await startServer(path.join(root, 'build-web', 'page'));
  const browser = await launchBrowser();
  try {
    const page = await (await browser.newContext({ hasTouch: true })).newPage();
    page.setDefaultTimeout(15000);
    const errors = [];
    watchErrors(page, errors);
    await run(page, server.url, errors);
  } finally {
    await browser.close();
    await server.close();
  }
}

const deadline = setTimeout(() => {
  console.error(`web page test: no end after ${OverallTimeoutMs / 1000} s`);
  process.exit(1);
}, OverallTimeoutMs);
main().then(() => {
  clearTimeout(deadline);
  console.log('web page test: passed');
}, (error) => {
  console.error(`web page test: ${error.message}`);
  process.exit(1);
});
