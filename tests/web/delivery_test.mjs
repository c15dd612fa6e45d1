// How the page reaches a phone: the server's compressed copies and MIME types, the poster that
// shows while a slow network brings the game, the manifest that makes it installable, and the
// service worker that lets a reload play offline (and start at the title again).
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { firstFrame, launchChromium, options, requireWebBuild, serve, traceOf } from './harness.mjs';

const { dist, out } = options(process.argv.slice(2), ['dist', 'out']);
requireWebBuild(dist);

// A phone held upright on slow 4G: 150 ms round trips and 1.6 Mbit/s down.
const kPhone = { width: 412, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kSlow4G = { offline: false, latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8 };

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

async function withServer(body) {
  const server = await serve([dist]);
  try {
    return await body(server);
  } finally {
    server.close();
  }
}

// Asks the server for `name` as it stands, the path not normalised the way a URL would be.
function fetchHead(server, name, acceptEncoding, headers = {}) {
  const { hostname, port } = new URL(server.url);
  return new Promise((resolve, reject) => {
    const request = get({ hostname, port, path: `/${name}`, headers: { 'Accept-Encoding': acceptEncoding, ...headers } }, response => {
      response.resume();
      resolve({ status: response.statusCode, type: response.headers['content-type'],
                encoding: response.headers['content-encoding'] ?? 'identity', tag: response.headers.etag });
    });
    request.on('error', reject);
  });
}

test('the server sends the copy that the request takes, with the file\'s own type', () => withServer(async server => {
  const cases = [
    ['escape.wasm', 'gzip, deflate, br', 'br', 'application/wasm'],
    ['escape.wasm', 'gzip', 'gzip', 'application/wasm'],
    ['escape.wasm', 'br;q=0, gzip;q=0.5', 'gzip', 'application/wasm'],
    ['escape.wasm', '', 'identity', 'application/wasm'],
    ['index.html', 'br', 'br', 'text/html; charset=utf-8'],
    ['', 'br', 'br', 'text/html; charset=utf-8'],
    ['escape.js', 'br', 'br', 'text/javascript; charset=utf-8'],
    ['escape.webmanifest', 'gzip', 'gzip', 'application/manifest+json'],
    ['icon-512.png', 'identity', 'identity', 'image/png'],
  ];
  for (const [name, accept, encoding, type] of cases) {
    const { tag, ...got } = await fetchHead(server, name, accept);
    assert.deepEqual(got, { status: 200, type, encoding }, `${name || '/'} with Accept-Encoding "${accept}"`);
    const again = await fetchHead(server, name, accept, { 'If-None-Match': tag });
    assert.equal(again.status, 304, `${name || '/'} asked again with its tag ${tag}`);
  }
  const brotli = await fetchHead(server, 'escape.wasm', 'br');
  const gzip = await fetchHead(server, 'escape.wasm', 'gzip', { 'If-None-Match': brotli.tag });
  assert.equal(gzip.status, 200, 'the brotli copy\'s tag must not stand for the gzip copy');
  for (const outside of ['../CMakeCache.txt', '..%2f..%2fetc%2fpasswd', '%2e%2e/CMakeCache.txt', 'nothing-here.js'])
    assert.equal((await fetchHead(server, outside, 'br')).status, 404, `${outside} must not be served`);
}));

test('on slow 4G the poster shows, its bar filling, before the first frame, and goes with it', () => withServer(async server => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await page.emulateNetworkConditions(kSlow4G);
  await page.goto(`${server.url}index.html`, { waitUntil: 'domcontentloaded' });
  // The game cannot draw before its download is in: a bar part full is the poster before the game.
  await page.waitForFunction(() => {
    const filled = parseFloat(document.getElementById('poster-bar').style.width || '0');
    return filled > 0 && filled < 100;
  }, { timeout: 30000, polling: 'raf' });
  const during = await page.evaluate(() => ({
    poster: !document.getElementById('poster').hidden,
    name: document.getElementById('poster-name').textContent,
    painted: performance.getEntriesByName('first-contentful-paint').length,
    frame: performance.getEntriesByName('escape-first-frame').length,
  }));
  writeFileSync(path.join(out, 'web-poster.png'), await page.screenshot({ type: 'png' }));
  assert.deepEqual(during, { poster: true, name: 'Escape', painted: 1, frame: 0 });

  const frame = await firstFrame(page, 60000);
  await page.waitForSelector('#poster', { hidden: true, timeout: 10000 });
  const poster = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  assert.ok(poster < frame, `the poster (${poster} ms) should be painted before the first frame (${frame} ms)`);
  await context.close();
}));

// escape.data is the assets one after the other, in the sizes the build wrote into the loader:
// one that is not that build's (cut short here) is refused, and the poster says the game could
// not be loaded, instead of the game starting on assets cut apart at the wrong places.
test('an escape.data not of this build is refused, and the poster says so', async () => {
  const other = mkdtempSync(path.join(tmpdir(), 'escape-data-'));
  writeFileSync(path.join(other, 'escape.data'), readFileSync(path.join(dist, 'escape.data')).subarray(1));
  const server = await serve([other, dist]);
  const page = await browser.newPage();
  try {
    const refused = new Promise(resolve => page.on('console', message => {
      if (message.type() === 'error' && message.text().startsWith('escape:'))
        resolve(message.text());
    }));
    await page.goto(`${server.url}index.html`);
    assert.match(await refused, /escape\.data holds \d+ bytes, not the \d+ of this page's build/);
    assert.match(await page.$eval('#poster-status', status => status.textContent), /could not be loaded/);
    assert.equal(await page.$eval('#poster', poster => poster.hidden), false);
  } finally {
    await page.close();
    server.close();
    rmSync(other, { recursive: true });
  }
});

test('the manifest makes it installable: standalone or full screen, portrait, both icons drawn', () => withServer(async server => {
  const page = await browser.newPage();
  await page.goto(`${server.url}index.html`);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const body = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of body.icons) {
      const image = new Image();
      image.src = new URL(icon.src, link.href);
      await image.decode();
      icons.push({ sizes: icon.sizes, drawn: `${image.naturalWidth}x${image.naturalHeight}`, purpose: icon.purpose });
    }
    return { ...body, icons };
  });
  assert.ok(manifest.name && manifest.short_name, 'a name and a short name');
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display), `display ${manifest.display}`);
  assert.equal(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  for (const size of ['192x192', '512x512']) {
    const icon = manifest.icons.find(i => i.sizes === size);
    assert.ok(icon, `an icon of ${size}`);
    assert.equal(icon.drawn, size, `the ${size} icon's picture`);
    assert.match(icon.purpose, /maskable/, `the ${size} icon may be masked`);
  }
  // And the browser agrees that it can install the page.
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'Chromium finds the page installable');
  await page.close();
}));

test('with the server gone, a reload plays from the service worker and starts at the title', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  const server = await serve([dist]);
  try {
    const trace = traceOf(page);
    await page.goto(`${server.url}index.html?trace=1`);
    await firstFrame(page);
    await trace.until('enter 2');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await page.focus('#canvas');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await trace.until('enter 3');
  } finally {
    server.close();
  }
  await page.setOfflineMode(true);
  // The lines of the page being left may still come in until the reloaded one takes its place.
  const again = traceOf(page);
  let reloaded = null;
  page.once('framenavigated', () => { reloaded = again.lines.length; });
  await page.reload();
  await firstFrame(page);
  await again.until('enter 2');
  assert.deepEqual(again.lines.slice(reloaded, reloaded + 3), ['enter 1', 'native showAd 1 8', 'enter 2'],
                   'a reload starts at the title');
  await context.close();
});
