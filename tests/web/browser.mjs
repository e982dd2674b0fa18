// Headless Chromium for the browser tests: Debian's chromium from PATH,
// driven by playwright-core (which starts it headless, in a fresh profile
// folder, adding --no-sandbox only when it runs as root), with everything
// that would reach the network turned off. Helpers read the game's canvas and wait for it to settle.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

function chromiumOnPath() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(folder, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH');
}

const Flags = ['--disable-gpu', '--disable-quic', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run',
               '--autoplay-policy=user-gesture-required'];

export async function launchBrowser() {
  return chromium.launch({ executablePath: chromiumOnPath(), args: Flags });
}

// A browser with a profile of its own in a fresh folder, as a player's is
// (a context of launchBrowser is a private window, where Chromium installs
// nothing). close() ends it and removes the folder.
export async function launchProfile(options) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quarnex-profile-'));
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: chromiumOnPath(), args: Flags, ...options,
  });
  return {
    context,
    close: async () => {
      await context.close();
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}

// Page errors and console errors, which fail a test.
export function watchErrors(page, errors) {
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
  });
}

// The page has shown its first frame.
export async function waitForGame(page) {
  await page.waitForFunction(() => window.Module && Module.quarnexPresents > 0, null,
                             { timeout: 15000 });
}

// The game has drawn what it had to draw: nothing presented for a while.
// The play clock presents once a second, so a quarter second of calm comes.
export async function settle(page, calmMs = 250) {
  await page.waitForFunction(
      (calm) => performance.now() - (Module.quarnexLastPresent || 0) > calm, calmMs,
      { timeout: 15000, polling: 20 });
}

// The RGBA pixels of a rectangle of the game's screen, as an array, from
// the page's copy of the frame (the canvas shows it scaled).
export async function pixels(page, x, y, width, height) {
  return page.evaluate(([x, y, width, height]) => {
    const data = Module.quarnexFrame.getContext('2d').getImageData(x, y, width, height).data;
    return Array.from(data);
  }, [x, y, width, height]);
}

export async function pixel(page, x, y) {
  return (await pixels(page, x, y, 1, 1)).slice(0, 3);
}

// A screen pixel's place on the page, through the canvas's scale and place.
async function pagePoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
}

export async function clickScreen(page, x, y) {
  await page.mouse.click(...await pagePoint(page, x, y));
}

// A finger's tap (the context needs hasTouch).
export async function tapScreen(page, x, y) {
  await page.touchscreen.tap(...await pagePoint(page, x, y));
}

// A check of a test: says what held, or fails the test.
export function check(condition, what) {
  if (!condition) throw new Error(`failed: ${what}`);
  console.log(`ok: ${what}`);
}

export function same(a, b) {
  return a.length === b.length && a.every((value, i) => value === b[i]);
}

// The files of the player's folder in IndexedDB: name to bytes.
export async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/quarnex');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const files = {};
      const walk = store.openCursor();
      walk.onsuccess = () => {
        const cursor = walk.result;
        if (!cursor) {
          resolve(files);
          return;
        }
        if (cursor.value.contents) files[cursor.key.split('/').pop()] = Array.from(cursor.value.contents);
        cursor.continue();
      };
      walk.onerror = () => reject(walk.error);
    };
  }));
}

export async function savedNames(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/quarnex');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map((key) => key.split('/').pop()));
      keys.onerror = () => reject(keys.error);
    };
  }));
}

// Waits until `predicate` (which may be async, unlike waitForFunction's)
// holds in the page.
export async function waitUntil(page, predicate, arg, what, timeoutMs = 15000) {
  for (const start = Date.now(); !(await page.evaluate(predicate, arg));) {
    if (Date.now() - start > timeoutMs) throw new Error(`no end after ${timeoutMs / 1000} s: ${what}`);
    await page.waitForTimeout(50);
  }
}
