// Loads the game behind the poster that index.html paints at once. escape.wasm and escape.data
// are fetched together from the start, the wasm compiled while its bytes arrive, and the
// poster's bar grows with their bytes (counted as they arrive, after the browser has unpacked
// them, against the sizes the build wrote into the page); escape.js, fetched meanwhile by the
// page's preload, runs once the data is in, and the game's module is given the compiled wasm
// and the data instead of fetching them again. The poster goes at the
// game's first frame, and then the page's service worker is registered, so that the next visit
// can play offline.
'use strict';

(() => {
  const poster = document.getElementById('poster');
  const bar = document.getElementById('poster-bar');
  const expected = Number(poster.dataset.bytes) || 1;
  let received = 0;

  function fail(error) {
    document.getElementById('poster-status').textContent = 'The game could not be loaded. Reload to try again.';
    console.error(`escape: ${error.message ?? error}`);
  }

  // The response's body as it arrives, each piece counted into the bar on its way.
  async function counted(name) {
    const response = await fetch(name);
    if (!response.ok || !response.body)
      throw new Error(`cannot fetch ${name}: ${response.status}`);
    return response.body.pipeThrough(new TransformStream({
      transform(part, onward) {
        received += part.length;
        bar.style.width = `${Math.min(100, (100 * received) / expected).toFixed(1)}%`;
        onward.enqueue(part);
      },
    }));
  }

  // The wasm is compiled while it downloads, the data read whole; the two come together.
  const wasm = counted('escape.wasm').then(
    body => WebAssembly.compileStreaming(new Response(body, { headers: { 'Content-Type': 'application/wasm' } })));
  const data = counted('escape.data').then(body => new Response(body).arrayBuffer());

  Module.instantiateWasm = (imports, receive) => {
    wasm.then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)))
      .catch(fail);
    return {};  // the exports come later, through receive
  };

  // At the first frame the poster goes, and the service worker is registered: not before, so
  // that its copies of the files do not share the network with the game's download (they come
  // from the browser's cache then, the server only confirming that they are the same).
  new PerformanceObserver((entries, observer) => {
    if (entries.getEntriesByName('escape-first-frame').length) {
      poster.hidden = true;
      observer.disconnect();
      keepOffline();
    }
  }).observe({ type: 'mark', buffered: true });

  data.then(bytes => {
    Module.getPreloadedPackage = () => bytes;
    const game = document.createElement('script');
    game.src = 'escape.js';
    game.onerror = () => fail(new Error('cannot fetch escape.js'));
    document.body.append(game);
  }).catch(fail);

  function keepOffline() {
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('escape_worker.js')
        .catch(error => console.error(`escape: no offline copy: ${error.message}`));
    }
  }
})();
