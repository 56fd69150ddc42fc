// The page's service worker: after one visit the site comes from this cache, so the machine
// loads and plays with the network off. The build writes the version (made from the files'
// contents) and the list of files.
//
// A new build installs in the background and takes over at once, but a page already open keeps
// the build it was loaded with: its worker pins it to its cache, so what it fetches later (the
// help's pages, the trainer's engine, pictures, fonts) is of its own build, and a game in
// progress never meets another build's files. The next load is the new build. An old cache goes
// once no open page is pinned to it.
const cacheName = 'vilkara-@VERSION@';
const files = [
  '@FILES@',
];

const scope = new URL(self.registration.scope);
// A pin is an entry in the cache it names, so it goes with that cache.
const pinOf = (id) => new URL(`.pinned/${encodeURIComponent(id)}`, scope).href;
// The cache each page already seen is answered from, and the pages seen.
const pinned = new Map();

async function cacheOf(event) {
  const id = event.clientId;
  if (!id) return cacheName;
  if (!pinned.has(id)) {
    const pin = await caches.match(pinOf(id));
    pinned.set(id, pin ? await pin.text() : cacheName);
    // A page this worker has not answered before: the older build's page it replaced may have
    // gone with its reload.
    event.waitUntil(tidy());
  }
  return pinned.get(id);
}

// Drops the older builds' caches that no open page is pinned to.
async function tidy() {
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true, type: 'window' }))
    .map((c) => c.id));
  for (const name of await caches.keys()) {
    if (!name.startsWith('vilkara-') || name === cacheName) continue;
    const pins = (await (await caches.open(name)).keys()).filter((r) => r.url.includes('/.pinned/'));
    if (!pins.some((r) => open.has(decodeURIComponent(r.url.slice(r.url.lastIndexOf('/') + 1))))) {
      await caches.delete(name);
    }
  }
}

// The pages open now were loaded by an older build: the latest other cache, unless pinned
// already. Each keeps its build.
async function pinOpenPages() {
  const older = (await caches.keys()).filter((n) => n.startsWith('vilkara-') && n !== cacheName);
  const previous = older.at(-1);
  if (!previous) return;
  const cache = await caches.open(previous);
  for (const client of await self.clients.matchAll({ includeUncontrolled: true, type: 'window' })) {
    if (!(await caches.match(pinOf(client.id)))) await cache.put(pinOf(client.id), new Response(previous));
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Past the HTTP cache, which could hand back an older build's file.
    await cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })));
    // Before this build takes over, so no request of theirs reaches it unpinned.
    await pinOpenPages();
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    // A page opened since the install.
    await pinOpenPages();
    await tidy();
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  // The page is the same whatever its query (?clock=manual for tests), and a load is always
  // this build's.
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  event.respondWith((async () => {
    const from = request.mode === 'navigate' ? cacheName : await cacheOf(event);
    const kept = await caches.match(new URL(name, scope).href, { cacheName: from });
    return kept ?? fetch(request);
  })());
});
