// The page's service worker: after one visit the site comes from this cache, so the machine
// loads and plays with the network off. The build writes the version (made from the files'
// contents) and the list of files.
const cacheName = 'vilkara-@VERSION@';
const files = [
  '@FILES@',
];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Past the HTTP cache, which could hand back an older build's file.
    await cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })));
    // A new build takes over at once; the old one's files go with it.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('vilkara-') && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  // The page is the same whatever its query (?clock=manual for tests).
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  event.respondWith((async () => {
    const kept = await caches.match(new URL(name, scope).href, { cacheName });
    return kept ?? fetch(request);
  })());
});
