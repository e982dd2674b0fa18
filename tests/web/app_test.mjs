// The browser game as an app, in headless Chromium: a page folder of only
// the page's files; installable with no error Chromium reports; the toolbar
// beside the canvas, its Hint and Solve keys, sound switch and help, and
// the focus it gives back; sound through an AudioWorklet; the first save
// asking for persistent storage; imports picked and dropped, refused by the
// game's readers, and none replacing a stored file unasked; a refused save
// not kept by a later store; export, then import on a fresh profile
// restoring the saved game and the best results; an offline reload
// reaching the title and playing a move; a new build waiting for the next
// start and downloading only what changed, then taken at the next start,
// also when the old page is still open then; only the frame's colours at
// every device pixel ratio, and with the toolbar grown; a phone's portrait and landscape, a tap and a
// name typed through the text field; the end of the game; axe-core's
// serious and critical findings on the title, in play and with a message
// shown, whose text the live region announces; a shared link opening the
// desktop game's scramble, Share giving it, and a bad link refused. Serves build-web/page on a
// free port of 127.0.0.1, and always ends: everything has a timeout.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { check, clickScreen, launchBrowser, launchProfile, pixel, pixels, same, settle, storedFiles, tapScreen,
         waitForGame, waitUntil, watchErrors } from './browser.mjs';
import { decodePng } from './png.mjs';
import { secondBuild } from './second_build.mjs';
import { startServer } from './static_server.mjs';

const OverallTimeoutMs = 150000;
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const pageFolder = path.join(root, 'build-web', 'page');
const corpus = (name) => fs.readFileSync(path.join(root, 'fuzz', 'corpus', name));

const RedBall = [293, 188];
const FirstRowHandle = [349, 134];
const BoardArea = [64, 80, 342, 322];
const MovesArea = [420, 265, 170, 30];
const Desktop = { viewport: { width: 1024, height: 768 } };
const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                hasTouch: true };

// Counts the page's calls of what it must call once, and must never call.
function watchCalls() {
  window.persistCalls = 0;
  window.scriptProcessors = 0;
  if (navigator.storage && navigator.storage.persist) {
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { window.persistCalls++; return persist(); };
  }
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function(...args) {
    window.scriptProcessors++;
    return create.apply(this, args);
  };
}

async function newPage(browser, options, errors) {
  return pageOf(await browser.newContext(options), errors);
}

async function pageOf(context, errors) {
  await context.addInitScript(watchCalls);
  const page = await context.newPage();
  page.setDefaultTimeout(15000);
  watchErrors(page, errors);
  return page;
}

async function openGame(page, url) {
  await page.goto(url);
  await waitForGame(page);
  await settle(page);
}

const titleShows = async (page) => same(await pixel(page, ...RedBall), [255, 0, 0]);
const status = (page) => page.locator('#status').textContent();
const focused = (page) => page.evaluate(() => document.activeElement.id);

// Board 1 from the title, then a click on a handle: the move counter changes.
async function playAMove(page, act = clickScreen) {
  await page.keyboard.press('Space');
  await settle(page);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await settle(page);
  const before = await pixels(page, ...MovesArea);
  await act(page, ...FirstRowHandle);
  await settle(page);
  return !same(await pixels(page, ...MovesArea), before);
}

async function saveAs(page, name, type = (text) => page.keyboard.type(text)) {
  await page.keyboard.press('Alt+q');
  await page.keyboard.press('a');
  await settle(page);
  await type(name);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1500);  // "Saved OK" stands a second
  await settle(page);
}

async function axeFindings(page) {
  await page.addScriptTag({ path: path.join(here, 'node_modules', 'axe-core', 'axe.min.js') });
  const results = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

async function checkAxe(page, where) {
  const findings = await axeFindings(page);
  check(findings.length === 0, `axe-core finds nothing serious ${where}${findings.length ? ': ' + findings.join('; ') : ''}`);
}

async function importFiles(page, files) {
  const imports = await page.evaluate(() => Module.quarnexImports || 0);
  await page.setInputFiles('#import-file', files);
  await page.waitForFunction((before) => (Module.quarnexImports || 0) > before, imports);
  return status(page);
}

// Files dropped on the page, as a file manager drops them.
async function dropFiles(page, files) {
  const imports = await page.evaluate(() => Module.quarnexImports || 0);
  await page.evaluate((files) => {
    const transfer = new DataTransfer();
    for (const file of files) transfer.items.add(new File([new Uint8Array(file.bytes)], file.name));
    document.getElementById('stage').dispatchEvent(
        new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, files);
  await page.waitForFunction((before) => (Module.quarnexImports || 0) > before, imports);
  return status(page);
}

// Sound off suspends the audio and says so on the button; on again, it plays.
async function checkSoundButton(page) {
  await page.click('#sound');
  check(await page.getAttribute('#sound', 'aria-pressed') === 'false', 'the sound button says the sound is off');
  await page.waitForFunction(() => Module.quarnexAudio.state !== 'running');
  check(await focused(page) === 'screen', 'after the sound button the keys go to the game again');
  await page.click('#sound');
  check(await page.getAttribute('#sound', 'aria-pressed') === 'true', 'the sound button says the sound is on');
}

async function checkHelp(page) {
  await page.click('#help');
  const help = await page.locator('#help-text').boundingBox();
  const canvas = await page.locator('#screen').boundingBox();
  check(help && help.y + help.height <= canvas.y + 0.01, 'the page\'s help shows beside the game, not over it');
  await page.click('#help');
  check(!(await page.locator('#help-text').isVisible()), 'the help button hides the help again');
}

async function checkToolbar(page) {
  const canvas = await page.locator('#screen').boundingBox();
  const boxes = await page.locator('#bar button').evaluateAll((buttons) => buttons.map((b) => {
    const box = b.getBoundingClientRect();
    return { id: b.id, x: box.x, y: box.y, width: box.width, height: box.height };
  }));
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width &&
                             a.y < b.y + b.height && b.y < a.y + a.height;
  check(boxes.length >= 7 && boxes.every((b) => !overlaps(b, canvas)),
        'no control of the page covers the canvas');
  check(boxes.every((b) => b.width >= 44 && b.height >= 44), 'every button is large enough for a finger');
  for (const [id, key] of [['hint', 'F1'], ['solve', 'F2']]) {
    await page.click(`#${id}`);
    check((await page.evaluate(() => Module.quarnexKeysSent)).includes(key), `${id} sends ${key} to the game`);
    check(await focused(page) === 'screen', `after ${id} the keys go to the game again`);
  }
  await page.keyboard.press('Shift+Tab');
  check(await focused(page) !== 'screen', 'the keyboard reaches the page controls');
  await page.keyboard.press('Escape');
  check(await focused(page) === 'screen', 'Escape gives the keys back to the game');
}

// Save As with IndexedDB refusing the write shows the game's message box.
async function withMessageShown(page, act) {
  await page.evaluate(() => {
    window.keptPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => { throw new DOMException('refused', 'QuotaExceededError'); };
  });
  await saveAs(page, 'REFUSED');
  await page.evaluate(() => { IDBObjectStore.prototype.put = window.keptPut; });
  await act();
  await page.keyboard.press('Enter');
  await settle(page);
}

// The first visit: installable, the toolbar, sound, a save, imports and
// the export. Returns what the fresh profile must get back.
async function firstVisit(page, url) {
  await openGame(page, url);
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        `Chromium reports no installability error${installabilityErrors.length ? ': ' + JSON.stringify(installabilityErrors) : ''}`);
  check(await titleShows(page), 'the first visit reaches the title');
  await checkAxe(page, 'on the title');
  await checkToolbar(page);
  check(await playAMove(page), 'a click on a handle plays a move');
  await page.waitForFunction(() => Module.quarnexAudioNode);
  check(await page.evaluate(() => Module.quarnexAudioNode instanceof AudioWorkletNode && window.scriptProcessors === 0),
        'sound plays through an AudioWorklet, with no ScriptProcessorNode');
  await checkSoundButton(page);
  await checkHelp(page);
  await checkAxe(page, 'in play');
  check(await page.evaluate(() => window.persistCalls) === 0, 'no persistent storage asked before a save');
  await saveAs(page, 'TRAVEL');
  const boardSaved = await pixels(page, ...BoardArea);
  check('TRAVEL.XGM' in await storedFiles(page), 'the saved game is stored');
  check(await page.evaluate(() => window.persistCalls) === 1, 'the first save asks for persistent storage');
  await withMessageShown(page, async () => {
    await checkAxe(page, 'with a message shown');
    const said = await page.locator('#announce').textContent();
    check(said === "Can't save.", `the message box's text is announced through the live region: ${said}`);
  });
  await page.waitForFunction(() => document.getElementById('announce').textContent === '');

  const results = corpus('high_scores/three-boards.HIS');
  check((await dropFiles(page, [{ name: 'QUARNEX.HIS', bytes: Array.from(results) }]))
            .startsWith('Imported 1 file.'), 'best results dropped on the page are imported');
  check(!('REFUSED.XGM' in await storedFiles(page)), 'a save the store refused is not kept by a later one');
  const refused = await importFiles(page, [{ name: 'BAD.XGM', mimeType: 'text/plain', buffer: Buffer.from('1\r\n2\r\n') }]);
  check(refused.includes('"BAD.XGM" is not a game Quarnex can open.'), `a bad game is refused by name: ${refused}`);
  check(!('BAD.XGM' in await storedFiles(page)), 'the refused game is not stored');
  const stored = (await storedFiles(page))['TRAVEL.XGM'];
  page.once('dialog', (dialog) => dialog.dismiss());
  const kept = await importFiles(page, [{ name: 'TRAVEL.XGM', mimeType: 'application/octet-stream',
                                          buffer: corpus('saved_game/built-in-square.XGM') }]);
  check(kept.includes('1 kept as stored.'), `a stored game is replaced only when the player says so: ${kept}`);
  check(same((await storedFiles(page))['TRAVEL.XGM'], stored), 'the stored game stays as it was');

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
  const zip = fs.readFileSync(await download.path());
  check(download.suggestedFilename() === 'quarnex-saves.zip', 'export downloads one zip file');
  return { zip, boardSaved, files: await storedFiles(page) };
}

async function offlineStart(page, server) {
  server.setOffline(true);
  await page.context().setOffline(true);
  await page.reload();
  await waitForGame(page);
  await settle(page);
  check(await titleShows(page), 'an offline reload reaches the title');
  check(await playAMove(page), 'offline, a click on a handle plays a move');
  await page.context().setOffline(false);
  server.setOffline(false);
}

const pageBuild = (page) => page.evaluate(
    () => document.querySelector('meta[name="quarnex-build"]').content);

// The page and its service worker as they stand, for a failure's message
// (in 5 s at most).
async function workerStates(page) {
  const states = page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const state = (worker) => (worker ? worker.state : 'none');
    return `page build ${document.querySelector('meta[name="quarnex-build"]').content}, ` +
           `controller ${state(navigator.serviceWorker.controller)}, ` +
           `active ${state(registration && registration.active)}, ` +
           `waiting ${state(registration && registration.waiting)}, ` +
           `installing ${state(registration && registration.installing)}, ` +
           `caches ${(await caches.keys()).join(' ')}, restarts ${sessionStorage.getItem('quarnex-restarts')}`;
  }).catch((error) => `no state: ${error.message}`);
  return Promise.race([states, new Promise((resolve) => setTimeout(resolve, 5000, 'no state in 5 s'))]);
}

// Waits 15 s at most for the page of `build`; a failure says what stands instead.
async function waitForBuild(page, build, what) {
  try {
    await page.waitForFunction((build) => document.querySelector('meta[name="quarnex-build"]').content === build,
                               build, { timeout: 15000 });
  } catch (error) {
    throw new Error(`failed: ${what}: no build ${build} in 15 s; ${await workerStates(page)}`);
  }
}

// A new build on the server: the reloaded page plays on with the old one,
// says that the new one waits and downloads only what changed; the next
// start takes the new one, and only its cache is left. With `oldStillOpen`
// the next page opens before the old one closes, so that the old build's
// worker serves it and the new one takes over from that page. Returns the
// next page.
async function takeUpdate(page, server, errors, build, oldStillOpen) {
  const oldBuild = await pageBuild(page);
  server.serve(build.folder);
  const servedBefore = server.served.length;
  await page.reload();
  await waitForGame(page);
  await page.waitForFunction(() => /a new version is ready/i.test(document.getElementById('update').textContent));
  check(await pageBuild(page) === oldBuild && await titleShows(page), 'the new version waits: the old one plays on');
  await waitUntil(page, async () => (await caches.keys()).length === 2, null, 'the new build cached');
  const fetched = server.served.slice(servedBefore).map((file) => file.name);
  check(fetched.every((name) => name === 'sw.js' || name === 'index.html'),
        `only the changed files are downloaded: ${fetched.join(', ')}`);
  const context = page.context();
  if (!oldStillOpen) await page.close();
  const next = await context.newPage();
  next.setDefaultTimeout(15000);
  watchErrors(next, errors);
  await next.goto(server.url);
  if (oldStillOpen) await page.close();
  const what = `the next start takes the new version${oldStillOpen ? ', the old page still open as it starts' : ''}`;
  await waitForBuild(next, build.build, what);
  await waitForGame(next);
  check(await pageBuild(next) === build.build, what);
  const caches = await next.evaluate(async () => caches.keys());
  check(same(caches, [`quarnex-${build.build}`]), `the old cache is removed: ${caches.join(', ')}`);
  return next;
}

async function update(page, server, errors) {
  const second = secondBuild(pageFolder);
  const third = secondBuild(second.folder, 'the third build');
  try {
    const next = await takeUpdate(page, server, errors, second, false);
    await (await takeUpdate(next, server, errors, third, true)).close();
  } finally {
    server.serve(pageFolder);
    second.remove();
    third.remove();
  }
}

async function importOnFreshProfile(page, url, first) {
  await openGame(page, url);
  const said = await importFiles(page, [{ name: 'quarnex-saves.zip', mimeType: 'application/zip', buffer: first.zip }]);
  const exported = Object.keys(first.files).filter((name) => /\.(XGM|XBD)$|^QUARNEX\.(PRF|HIS)$/.test(name));
  check(exported.includes('TRAVEL.XGM') && exported.includes('QUARNEX.HIS') &&
        said.startsWith(`Imported ${exported.length} files.`), `the export imports on a fresh profile: ${said}`);
  const files = await storedFiles(page);
  for (const name of exported)
    check(same(files[name] || [], first.files[name]), `${name} comes back byte for byte`);
  await page.keyboard.press('Space');
  await settle(page);
  await page.keyboard.press('o');  // Open Game
  await settle(page);
  await page.keyboard.type('TRAVEL');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await settle(page);
  check(same(await pixels(page, ...BoardArea), first.boardSaved), 'the imported game opens with the same board');
}

// Every pixel the screenshot shows is one of the frame's colours, and the
// canvas's backing store is a whole multiple of the frame.
async function onlyFrameColours(page, ratio, whole = true) {
  const canvas = await page.locator('#screen').boundingBox();
  const shot = decodePng(await page.screenshot({ clip: canvas }));
  const frame = await pixels(page, 0, 0, 640, 480);
  const colours = new Set();
  for (let i = 0; i < frame.length; i += 4) colours.add((frame[i] << 16) | (frame[i + 1] << 8) | frame[i + 2]);
  let foreign = 0;
  for (let i = 0; i < shot.rgba.length; i += 4)
    if (!colours.has((shot.rgba[i] << 16) | (shot.rgba[i + 1] << 8) | shot.rgba[i + 2])) ++foreign;
  const scale = await page.evaluate(() => {
    const c = document.getElementById('screen');
    return c.width % 640 === 0 && c.height === c.width * 3 / 4 ? c.width / 640 : 0;
  });
  const devicePixels = Math.round(canvas.width * ratio / 640 * 1000) / 1000;
  check(foreign === 0 && colours.size <= 16 && scale === Math.max(1, Math.ceil(devicePixels - 1e-3)) &&
        (!whole || Number.isInteger(devicePixels)),
        `at a device pixel ratio of ${ratio} only the frame's ${colours.size} colours show` +
        ` (${foreign} others), ${devicePixels} device pixels a game pixel, drawn at ${scale}x`);
}

// A status long enough to wrap the toolbar onto many lines, with no
// change of the window: the canvas shrinks into what is left of the stage,
// and nothing covers it.
async function statusWraps(page) {
  const before = await page.locator('#bar').boundingBox();
  await page.evaluate(() => {
    document.getElementById('status').textContent = 'A long status line. '.repeat(40);
  });
  await page.waitForFunction((height) => document.getElementById('bar').getBoundingClientRect().height > height,
                             before.height);
  await page.waitForTimeout(100);
  const canvas = await page.locator('#screen').boundingBox();
  const stage = await page.locator('#stage').boundingBox();
  check(stage.height < 480 && canvas.height > 100 && canvas.y >= stage.y - 0.01 && canvas.y + canvas.height <= stage.y + stage.height + 0.01,
        `a toolbar of many lines shrinks the canvas into the stage (${canvas.height.toFixed(1)} px high)`);
  await onlyFrameColours(page, 1, false);
  await page.evaluate(() => { document.getElementById('status').textContent = ''; });
}

async function phone(page, url) {
  await openGame(page, url);
  const portrait = await page.locator('#screen').boundingBox();
  const bar = await page.locator('#bar').boundingBox();
  check(portrait.x >= 0 && portrait.x + portrait.width <= 390 + 0.01 && portrait.width >= 380,
        `a phone upright shows the whole game across the width (${portrait.width.toFixed(1)} px)`);
  check(bar.y >= portrait.y + portrait.height - 0.01,
        `the toolbar is under the game (${JSON.stringify([portrait, bar])})`);
  await onlyFrameColours(page, 3, false);
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(100);
  const landscape = await page.locator('#screen').boundingBox();
  const side = await page.locator('#bar').boundingBox();
  check(landscape.height >= 380 && landscape.y >= 0 && landscape.y + landscape.height <= 390 + 0.01 &&
        side.x + side.width <= landscape.x + 0.01,
        `a phone on its side: the game fills the height (${landscape.height.toFixed(1)} px), the toolbar beside it`);
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(100);
  check(await playAMove(page, tapScreen), 'a tap on a handle plays a move');
  await page.keyboard.press('Alt+q');
  await page.keyboard.press('a');
  await settle(page);
  check(await page.locator('#name').isVisible() && await focused(page) === 'name',
        'the name entry gives a touch screen its text field');
  await page.locator('#name').pressSequentially('PHONEX');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1500);
  await settle(page);
  check('PHONE.XGM' in await storedFiles(page), 'the name typed in the text field saves the game');
  check(!(await page.locator('#name').isVisible()) && await focused(page) === 'screen',
        'the text field goes with the name entry');
}

async function exitAndAgain(page) {
  await page.keyboard.press('Space');
  await settle(page);
  await page.keyboard.press('x');  // Exit, from the board selection
  await page.waitForFunction(() => Module.quarnexExitCode !== undefined);
  check(await page.locator('#ended').isVisible() && !(await page.locator('#screen').isVisible()),
        'after Exit the page says the game has ended');
  await page.click('#again');
  await waitForGame(page);
  await settle(page);
  check(await titleShows(page), 'starting again reaches the title');
}

// The published folder holds what a browser fetches and nothing else.
function checkPageFolder() {
  const names = fs.readdirSync(pageFolder).sort();
  const wanted = ['index.html', 'manifest.webmanifest', 'quarnex-192.png', 'quarnex-512.png',
                  'quarnex-audio.js', 'quarnex-maskable-192.png', 'quarnex-maskable-512.png',
                  'quarnex.data', 'quarnex.js', 'quarnex.wasm', 'sw.js'];
  check(same(names, wanted), `the page folder holds only the page's files: ${names.join(', ')}`);
}

// The scripted host's frame of the same seeded game, as quarnex-replay
// plays it: the board a shared link must show.
function seededFrame(board, shuffle, seed) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quarnex-shared-'));
  try {
    fs.writeFileSync(path.join(folder, 'script.txt'), 'wait 3\nshot shared.png\n');
    execFileSync(path.join(root, 'build', 'quarnex-replay'),
                 ['--board', String(board), '--shuffle', String(shuffle), '--seed', String(seed),
                  path.join(folder, 'script.txt'), folder], { stdio: 'ignore', timeout: 30000 });
    return decodePng(fs.readFileSync(path.join(folder, 'shared.png')));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

function areaOf(frame, [x, y, width, height]) {
  const area = [];
  for (let row = y; row < y + height; ++row)
    for (let column = x; column < x + width; ++column)
      for (let c = 0; c < 4; ++c) area.push(frame.rgba[(row * frame.width + column) * 4 + c]);
  return area;
}

// A link #board=N&shuffle=M&seed=S opens that scramble, the same as the
// desktop game's; Share gives the link of the game in play; a link with a
// bad value opens the title and the page says why.
async function sharedLinks(page, url) {
  const fragment = 'board=5&shuffle=20&seed=7';
  await page.goto(`${url}#${fragment}`);
  await waitForGame(page);
  await page.waitForTimeout(1500);  // the shown shuffle
  await settle(page);
  check(same(await pixels(page, ...BoardArea), areaOf(seededFrame(5, 20, 7), BoardArea)),
        'a shared link starts the same scramble as quarnex --board 5 --shuffle 20 --seed 7');
  await page.click('#share');
  check(await page.evaluate(() => window.quarnexSharedLink) === `${url}#${fragment}`,
        'Share gives the link of the game in play');
  check(await focused(page) === 'screen', 'after Share the keys go to the game again');
  await page.goto(`${url}#board=31&shuffle=20&seed=7`);
  await page.reload();
  await waitForGame(page);
  await settle(page);
  check(await titleShows(page), 'a link with a bad value opens the title as usual');
  check((await status(page)).includes('This link opens no game: the board must be one of the 30'),
        `the page says why the link opens no game: ${await status(page)}`);
}

async function run(browser, server, errors) {
  checkPageFolder();
  const profile = await launchProfile(Desktop);
  let first;
  try {
    const desktop = await pageOf(profile.context, errors);
    first = await firstVisit(desktop, server.url);
    await offlineStart(desktop, server);
    await update(desktop, server, errors);
  } finally {
    await profile.close();
  }

  const fresh = await newPage(browser, Desktop, errors);
  await importOnFreshProfile(fresh, server.url, first);
  await fresh.context().close();

  for (const ratio of [1, 1.5, 2, 3]) {
    const page = await newPage(browser, { ...Desktop, deviceScaleFactor: ratio }, errors);
    await openGame(page, server.url);
    await onlyFrameColours(page, ratio);
    if (ratio === 1) {
      await statusWraps(page);
      await exitAndAgain(page);
    }
    await page.context().close();
  }
  const shared = await newPage(browser, Desktop, errors);
  await sharedLinks(shared, server.url);
  await shared.context().close();
  const touch = await newPage(browser, Phone, errors);
  await phone(touch, server.url);
  await touch.context().close();
  check(errors.length === 0, `no page or console errors${errors.length ? ': ' + errors.join('; ') : ''}`);
}

async function main() {
  const server = await startServer(pageFolder);
  const browser = await launchBrowser();
  try {
    await run(browser, server, []);
  } finally {
    await browser.close();
    await server.close();
  }
}

const deadline = setTimeout(() => {
  console.error(`web app test: no end after ${OverallTimeoutMs / 1000} s`);
  process.exit(1);
}, OverallTimeoutMs);
main().then(() => {
  clearTimeout(deadline);
  console.log('web app test: passed');
}, (error) => {
  console.error(`web app test: ${error.message}`);
  process.exit(1);
});
