// The page's service worker: keeps every file of one build in a cache named
// after the build's content, so the game starts and plays with no network,
// and serves the page from there. A new build installs beside the old one
// and waits; the page tells it to take over only as it starts (never under
// a game in play), and the old build's cache goes then. Files that did not
// change between builds are taken from the old cache, not downloaded again.
// The build fills in BUILD and FILES (hosts/web/publish_page.cmake).
'use strict';

const Build = '@BUILD@';
const CachePrefix = 'quarnex-';
const CacheName = CachePrefix + Build;
const Files = @FILES@;  // [name, SHA-256 of its bytes]
const HashHeader = 'X-Quarnex-Hash';
const BuildQuestion = 'quarnex-build';  // the page asks it, the answer comes in BuildHeader
const BuildHeader = 'X-Quarnex-Build';

// The same bytes from an earlier build's cache, or null.
async function keptCopy(name, hash) {
  for (const key of await caches.keys()) {
    if (!key.startsWith(CachePrefix) || key === CacheName) continue;
    const response = await (await caches.open(key)).match(name);
    if (response && response.headers.get(HashHeader) === hash) return response;
  }
  return null;
}

async function fetchFile(name, hash) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const headers = new Headers(response.headers);
  headers.set(HashHeader, hash);
  return new Response(await response.arrayBuffer(), { status: 200, headers });
}

async function precache() {
  const cache = await caches.open(CacheName);
  await Promise.all(Files.map(async ([name, hash]) => {
    if (await cache.match(name)) return;
    await cache.put(name, (await keptCopy(name, hash)) || (await fetchFile(name, hash)));
  }));
}

async function dropOldCaches() {
  for (const key of await caches.keys())
    if (key.startsWith(CachePrefix) && key !== CacheName) await caches.delete(key);
}

self.addEventListener('install', (event) => event.waitUntil(precache()));

// The first build a browser gets takes its page over at once, so that page
// is kept offline too; a later one takes over pages as they start.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const first = !(await caches.keys()).some((key) => key.startsWith(CachePrefix) && key !== CacheName);
    await dropOldCaches();
    if (first) await self.clients.claim();
  })());
});

// The page, starting, finds this build waiting and asks it to take over.
// Pages of earlier builds ask by message which build this is.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
  if (event.data === 'build?' && event.ports[0]) event.ports[0].postMessage(Build);
});

// The page's own files from the cache, and which build serves them (the
// page starts again when it is not its own); anything else goes to the
// network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  let name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : '';
  if (name === BuildQuestion) {
    event.respondWith(new Response(null, { status: 204, headers: { [BuildHeader]: Build } }));
    return;
  }
  if (name === '' || request.mode === 'navigate') name = 'index.html';
  if (!Files.some(([file]) => file === name)) return;
  event.respondWith(caches.open(CacheName).then(async (cache) => {
    return (await cache.match(name)) || fetch(request);
  }));
});
