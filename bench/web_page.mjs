// The browser build's figures, measured in headless Chromium (run on demand
// after ./web.sh --build-only and npm ci in tests/web): the page's files,
// what a first visit and a visit after an update transfer (gzip, as a
// static host serves them, with the 304s of a host that revalidates), the
// time from navigation to the first title frame on a first visit and
// offline, the CPU the page uses while the game waits on a static screen
// and with the play clock running, and the time from a click on a handle
// to the frame that shows the move.
//   node bench/web_page.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { clickScreen, launchProfile, settle, waitForGame, waitUntil } from '../tests/web/browser.mjs';
import { secondBuild } from '../tests/web/second_build.mjs';
import { startServer } from '../tests/web/static_server.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const pageFolder = path.join(root, 'build-web', 'page');
const WaitSeconds = 10;
const TicksPerSecond = 100;  // /proc's clock ticks (USER_HZ) on Linux

const gzipped = (bytes) => zlib.gzipSync(bytes, { level: 6 }).length;
const brotli = (bytes) => zlib.brotliCompressSync(bytes).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function listFiles() {
  let raw = 0, gz = 0, br = 0;
  for (const name of fs.readdirSync(pageFolder).sort()) {
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    console.log(`  ${name.padEnd(25)} ${String(bytes.length).padStart(7)} bytes, gzip ${kb(gzipped(bytes))}`);
    raw += bytes.length;
    gz += gzipped(bytes);
    br += brotli(bytes);
  }
  console.log(`  all ${kb(raw)}, gzip ${kb(gz)}, brotli ${kb(br)}`);
}

// What the server sent since `from`: gzip sizes of the files it sent
// whole, and a few hundred bytes of headers for each answer.
function transfer(served, from, what) {
  const HeaderBytes = 300;
  let bytes = 0;
  const sent = [];
  for (const answer of served.slice(from)) {
    bytes += HeaderBytes;
    if (answer.status !== 200) continue;
    bytes += gzipped(fs.readFileSync(answer.file));
    sent.push(answer.name);
  }
  console.log(`${what}: ${kb(bytes)} transferred (gzip), ${served.length - from} answers,` +
              ` sent whole: ${sent.join(', ') || 'none'}`);
}

// Milliseconds from the navigation to the first frame of the title.
async function titleAfterNavigation(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      const frame = window.Module && Module.quarnexFrame;
      const [r, g, b] = frame ? frame.getContext('2d').getImageData(293, 188, 1, 1).data : [];
      if (r === 255 && g === 0 && b === 0) resolve(performance.now());  // the red ball
      else requestAnimationFrame(look);
    };
    look();
  }));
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
async function blankPageCost(context) {
  const page = await context.newPage();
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

async function firstVisit(page, server) {
  const from = server.served.length;
  await page.goto(server.url);
  console.log(`first visit: title ${(await titleAfterNavigation(page)).toFixed(0)} ms after navigation`);
  await waitForGame(page);
  await waitUntil(page, async () => (await navigator.serviceWorker.ready) &&
                  (await caches.keys()).length === 1 && !!navigator.serviceWorker.controller,
                  null, 'the offline copy');
  await page.waitForTimeout(500);
  transfer(server.served, from, 'first visit, the page and its offline copy');
}

async function offlineStart(context, server) {
  server.setOffline(true);
  await context.setOffline(true);
  for (let i = 0; i < 3; ++i) {
    const page = await context.newPage();
    await page.goto(server.url);
    console.log(`offline start: title ${(await titleAfterNavigation(page)).toFixed(0)} ms after navigation`);
    await page.close();
  }
  await context.setOffline(false);
  server.setOffline(false);
}

async function update(page, server) {
  const second = secondBuild(pageFolder);
  try {
    server.serve(second.folder);
    const from = server.served.length;
    await page.reload();
    await waitUntil(page, async () => (await caches.keys()).length === 2 &&
                    /new version/.test(document.getElementById('update').textContent), null,
                    'the new build cached');
    await page.waitForTimeout(500);
    transfer(server.served, from, 'visit after an update of index.html');
  } finally {
    server.serve(pageFolder);
    second.remove();
  }
}

async function main() {
  console.log('page files:');
  listFiles();
  const server = await startServer(pageFolder, { revalidate: true });
  const profile = await launchProfile({ viewport: { width: 1024, height: 768 } });
  try {
    const context = profile.context;
    await blankPageCost(context);
    const page = await context.newPage();
    await firstVisit(page, server);
    await offlineStart(context, server);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.reload();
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
    await update(page, server);
  } finally {
    await profile.close();
    await server.close();
  }
}

await main();
