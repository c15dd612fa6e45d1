// Loads the game behind the poster that index.html paints at once. escape.wasm and escape.data
// are fetched from the start (index.html asks for them first thing), the wasm compiled while
// its bytes arrive, and the poster's bar grows with their bytes (counted as they arrive, after
// the browser has unpacked them, against the sizes the build wrote into the page). escape.js
// runs as soon as the compiling has begun, so that the module is ready when the wasm is; it is
// given the compiled wasm, and the data is written into its file system as /assets before main
// runs. The poster goes at the game's first frame, and then the page's service worker is
// registered, so that the next visit can play offline.
'use strict';

(() => {
  const poster = document.getElementById('poster');
  const bar = document.getElementById('poster-bar');
  const expected = Number(poster.dataset.bytes) || 1;
  let received = 0;

  // The first fault is the one told: what fails after it follows from it.
  let failed = false;
  function fail(error) {
    if (failed)
      return;
    failed = true;
    document.getElementById('poster-status').textContent = 'The game could not be loaded. Reload to try again.';
    console.error(`escape: ${error.message ?? error}`);
  }

  // The response's body as it arrives, each piece counted into the bar on its way.
  async function counted(name) {
    const response = await escapeDownloads[name];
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

  // The wasm is compiled while it downloads, the data read whole; escape.js starts once the
  // compiling has (not before: its own start would hold the compiling back).
  const wasm = counted('escape.wasm').then(body => {
    const compiled = WebAssembly.compileStreaming(new Response(body, { headers: { 'Content-Type': 'application/wasm' } }));
    startGame();
    return compiled;
  });
  wasm.catch(fail);
  const data = counted('escape.data').then(body => new Response(body).arrayBuffer());
  data.catch(fail);

  Module.instantiateWasm = (imports, receive) => {
    wasm.then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module))).catch(fail);
    return {};  // the exports come later, through receive
  };

  // escape.data is the page's assets one after the other, as the build lists them here: [name,
  // bytes]. Main waits until they are in the module's files, each file the downloaded bytes
  // themselves, not a copy.
  const assets = @ASSETS@;
  Module.preRun = [() => {
    Module.addRunDependency('escape.data');
    data.then(bytes => {
      const total = assets.reduce((sum, [, size]) => sum + size, 0);
      if (bytes.byteLength !== total)
        throw new Error(`escape.data holds ${bytes.byteLength} bytes, not the ${total} of this page's build`);
      FS.mkdir('/assets');
      let start = 0;
      for (const [name, size] of assets) {
        FS.writeFile(`/assets/${name}`, new Uint8Array(bytes, start, size), { canOwn: true });
        start += size;
      }
      Module.removeRunDependency('escape.data');
    }).catch(fail);
  }];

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

  function startGame() {
    const game = document.createElement('script');
    game.src = 'escape.js';
    game.onerror = () => fail(new Error('cannot fetch escape.js'));
    document.body.append(game);
  }

  function keepOffline() {
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('escape_worker.js')
        .catch(error => console.error(`escape: no offline copy: ${error.message}`));
    }
  }
})();
