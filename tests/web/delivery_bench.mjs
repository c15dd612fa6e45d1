// Measures how the page reaches a phone, by hand (numbers belong here, not in tests), for two
// builds side by side in one run:
//   node build/tests/web/delivery_bench.mjs --before OLD/dist --after build-web/dist --runs 5
// Per file and in all: its bytes plain, gzipped and brotli'd (the build's own .gz and .br copies
// where it wrote them, else made here at the best levels). Then, on slow 4G (150 ms round trips,
// 1.6 Mbit/s down) in a phone's viewport, each run in a fresh browser context with nothing
// cached, the two builds taking turns: the bytes that came over the network, the first paint
// (the poster, where the page has one) and the game's first frame, from the start of navigation;
// then the same with the phone's CPU emulated at a quarter of this machine's speed.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { firstFrame, launchChromium, options, serve } from './harness.mjs';

const { before, after, runs } = options(process.argv.slice(2), ['before', 'after', 'runs']);
const builds = { before, after };
const kPhone = { width: 412, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kSlow4G = { offline: false, latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8 };

const kb = bytes => `${(bytes / 1024).toFixed(1)} KB`;
function copy(dist, name, suffix, make) {
  const made = path.join(dist, name + suffix);
  return existsSync(made) ? readFileSync(made).length : make(readFileSync(path.join(dist, name))).length;
}
for (const [which, dist] of Object.entries(builds)) {
  console.log(`\n${which} (${dist}): file, plain, gzip, brotli`);
  const all = [0, 0, 0];
  for (const name of readdirSync(dist).filter(n => !/\.(br|gz)$/.test(n)).sort()) {
    const sizes = [
      readFileSync(path.join(dist, name)).length,
      copy(dist, name, '.gz', bytes => gzipSync(bytes, { level: 9 })),
      copy(dist, name, '.br', bytes => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })),
    ];
    sizes.forEach((size, i) => { all[i] += size; });
    console.log(`| ${name} | ${sizes.map(kb).join(' | ')} |`);
  }
  console.log(`| all | ${all.map(kb).join(' | ')} |`);
}

const servers = { before: await serve([before]), after: await serve([after]) };
const browser = await launchChromium();

async function load(which, cpuRate) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await page.emulateNetworkConditions(kSlow4G);
  await page.emulateCPUThrottling(cpuRate);
  await page.goto(`${servers[which].url}index.html`, { waitUntil: 'domcontentloaded' });
  const frame = await firstFrame(page, 120000);
  // A page without a poster paints nothing before its first frame.
  const { paint, sent } = await page.evaluate(frame => ({
    paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? frame,
    sent: [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .reduce((sum, entry) => sum + entry.encodedBodySize, 0),
  }), frame);
  await context.close();
  return { paint, frame, sent };
}

const median = values => [...values].sort((a, b) => a - b)[values.length >> 1];
const ms = t => `${(t / 1000).toFixed(2)} s`;
for (const cpuRate of [1, 4]) {
  const times = { before: [], after: [] };
  for (let i = 0; i < Number(runs); ++i) {
    for (const which of Object.keys(builds))
      times[which].push(await load(which, cpuRate));
  }
  console.log(`\nslow 4G, CPU ${cpuRate === 1 ? 'unthrottled' : `${cpuRate}x slower`}, median of ${runs} ` +
              '(best-worst): first paint, first frame, bytes sent');
  for (const [which, got] of Object.entries(times)) {
    const range = key => `${ms(median(got.map(g => g[key])))} (${ms(Math.min(...got.map(g => g[key])))}-` +
                         `${ms(Math.max(...got.map(g => g[key])))})`;
    console.log(`| ${which} | ${range('paint')} | ${range('frame')} | ${kb(median(got.map(g => g.sent)))} |`);
  }
}
await browser.close();
Object.values(servers).forEach(server => server.close());
