// The page's service worker: it keeps this build's files, so that the game plays offline and a
// reload never waits for the network. The build writes its version (a digest of the files) and
// the files' names below; a new build is a new cache, and the old one is dropped once the new
// one holds everything. The game itself keeps nothing here: a reload starts at the title.
'use strict';

const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = `escape-${kVersion}`;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(kCache).then(cache => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('escape-') && name !== kCache)
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page, whatever its query (?trace=1, ?script=...), is index.html; every other file of the
// build is its cached copy. Anything else (a script the page is asked to run) goes to the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin)
    return;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  const file = request.mode === 'navigate' && (name === '' || name === 'index.html') ? 'index.html' : name;
  if (!kFiles.includes(file))
    return;
  event.respondWith(caches.open(kCache).then(cache => cache.match(file)).then(cached => cached ?? fetch(request)));
});
