// The browser build's figures, measured in headless Chromium (run on demand
// after ./web.sh --build-only and npm ci in tests/web): the download size,
// the time from navigation to the first title frame, the CPU the page uses
// while the game waits on a static screen and with the play clock running,
// and the time from a click on a handle to the frame that shows the move.
//   node bench/web_page.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { clickScreen, launchBrowser, settle, waitForGame }
    from '../tests/web/browser.mjs';
import { startServer } from '../tests/web/static_server.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const pageFolder = path.join(root, 'build-web', 'page');
const WaitSeconds = 10;
const TicksPerSecond = 100;  // /proc's clock ticks (USER_HZ) on Linux

function downloadBytes() {
  let total = 0;
  for (const name of ['index.html', 'quarnex.js', 'quarnex.wasm', 'quarnex.data']) {
    const bytes = fs.statSync(path.join(pageFolder, name)).size;
    console.log(`  ${name.padEnd(13)} ${bytes} bytes`);
    total += bytes;
  }
  return total;
}

// CPU seconds so far of every process of this browser (found by its own
// profile folder on the command line).
function browserCpuSeconds(profileMark) {
  let ticks = 0;
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!command.includes(profileMark)) continue;
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);  // utime, stime
    } catch {
      // the process ended meanwhile
    }
  }
  return ticks / TicksPerSecond;
}

function profileMarkOf() {
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const mark = command.match(/--user-data-dir=([^\0]+)/);
      if (mark && command.includes('chromium') && mark[1].includes(os.tmpdir())) return mark[1];
    } catch {}
  }
  throw new Error('cannot find the browser processes');
}

// The page's main-thread busy time over a wait, and the whole browser's CPU.
async function idleCost(page, cdp, mark, what) {
  await settle(page);
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((metric) => metric.name === 'TaskDuration').value;
  const busyBefore = await busy(), cpuBefore = browserCpuSeconds(mark);
  const counts = () => page.evaluate(() => [Module.quarnexPresents, Module.quarnexWakes]);
  const [presentsBefore, wakesBefore] = await counts();
  await new Promise((resolve) => setTimeout(resolve, WaitSeconds * 1000));
  const busyAfter = await busy(), cpuAfter = browserCpuSeconds(mark);
  const [presentsAfter, wakesAfter] = await counts();
  const audio = await page.evaluate(() => (Module.quarnexAudio ? Module.quarnexAudio.state : 'none'));
  console.log(`${what}: page main thread ${(100 * (busyAfter - busyBefore) / WaitSeconds).toFixed(2)} %` +
              ` of a core, whole browser ${(100 * (cpuAfter - cpuBefore) / WaitSeconds).toFixed(2)} %,` +
              ` ${presentsAfter - presentsBefore} presents and` +
              ` ${wakesAfter - wakesBefore} wakeups in ${WaitSeconds} s, audio ${audio}`);
}

// The same browser with a blank page over the same time: what the browser
// costs by itself, beside which the game's figures are read.
async function blankPageCost(browser) {
  const page = await browser.newPage();
  await page.goto('about:blank');
  await page.waitForTimeout(3000);
  const mark = profileMarkOf();
  const cpuBefore = browserCpuSeconds(mark);
  await page.waitForTimeout(WaitSeconds * 1000);
  const cpu = browserCpuSeconds(mark) - cpuBefore;
  console.log(`blank page: whole browser ${(100 * cpu / WaitSeconds).toFixed(2)} %`);
  await page.close();
}

// Milliseconds from the press and from the release of a click to the first
// frame presented after it.
async function clickToFrame(page, x, y) {
  await settle(page);
  await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    window.benchClick = {};
    for (const type of ['pointerdown', 'pointerup'])
      canvas.addEventListener(type, () => { window.benchClick[type] = performance.now(); },
                              { capture: true, once: true });
  });
  await clickScreen(page, x, y);
  await page.waitForFunction(() => window.benchClick.pointerup &&
                             Module.quarnexLastPresent > window.benchClick.pointerdown);
  return page.evaluate(() => ({
    fromPress: Module.quarnexLastPresent - window.benchClick.pointerdown,
    fromRelease: Module.quarnexLastPresent - window.benchClick.pointerup,
  }));
}

async function main() {
  console.log('download:');
  console.log(`  total         ${downloadBytes()} bytes`);
  const server = await startServer(pageFolder);
  const browser = await launchBrowser();
  try {
    await blankPageCost(browser);
    const page = await browser.newPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.goto(server.url);
    const titleMs = await page.evaluate(() => new Promise((resolve) => {
      const look = () => {
        const context = document.getElementById('screen').getContext('2d');
        const [r, g, b] = context.getImageData(293, 188, 1, 1).data;  // the red ball
        if (r === 255 && g === 0 && b === 0) resolve(performance.now());
        else requestAnimationFrame(look);
      };
      look();
    }));
    console.log(`first title frame: ${titleMs.toFixed(0)} ms after navigation`);
    await waitForGame(page);
    // The browser's own start-up work is over before anything is measured.
    await page.waitForTimeout(3000);
    const mark = profileMarkOf();
    await idleCost(page, cdp, mark, 'title, waiting');
    await page.keyboard.press('Space');
    await idleCost(page, cdp, mark, 'board selection, waiting');
    await page.keyboard.press('Enter');
    await page.waitForTimeout(1500);
    await idleCost(page, cdp, mark, 'board 1 in play, clock running');
    for (let i = 0; i < 3; ++i) {
      const { fromPress, fromRelease } = await clickToFrame(page, 349, 134);
      console.log(`move by click: frame ${fromPress.toFixed(1)} ms after the press, ` +
                  `${fromRelease.toFixed(1)} ms after the release`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

await main();
