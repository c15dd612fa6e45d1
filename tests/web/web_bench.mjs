// Measures the browser build, by hand (numbers belong here, not in tests):
//   node build/tests/web/web_bench.mjs --dist build-web/dist --runs 10
// the time from the start of the page's navigation to the game's first frame in headless
// Chromium on this machine's network (best, median and worst of the runs, each in a fresh
// browser context, so that nothing comes from the cache), against the floor: a page that
// fetches the same two files, compiles the same wasm and draws one WebGL frame, the two taking
// turns; and how busy the page is while the title is held. The page's bytes and its times on a
// phone's network: delivery_bench.mjs.
import { firstFrame, launchChromium, options, requireWebBuild, serve } from './harness.mjs';

import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const { dist, runs } = options(process.argv.slice(2), ['dist', 'runs']);
requireWebBuild(dist);

// The floor, served beside the build's files; it marks its frame as the game marks its own.
const floorDir = mkdtempSync(join(tmpdir(), 'escape-floor-'));
writeFileSync(join(floorDir, 'floor.html'), `<!doctype html>
<canvas id="c" width="360" height="640"></canvas>
<script>
  const wasm = fetch('escape.wasm').then(WebAssembly.compileStreaming);
  const data = fetch('escape.data').then(response => response.arrayBuffer());
  Promise.all([wasm, data]).then(() => {
    const gl = document.getElementById('c').getContext('webgl');
    gl.clearColor(0.2, 0.3, 0.4, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    requestAnimationFrame(() => performance.mark('escape-first-frame'));
  });
</script>
`);

const server = await serve([floorDir, dist]);
const browser = await launchChromium();
const pages = { game: 'index.html', floor: 'floor.html' };
const times = { game: [], floor: [] };
for (let i = 0; i < Number(runs); ++i) {
  for (const [which, file] of Object.entries(pages)) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${server.url}${file}`);
    times[which].push(await firstFrame(page));
    await context.close();
  }
}
const ms = t => `${t.toFixed(0)} ms`;
const median = list => list[list.length >> 1];
for (const [which, list] of Object.entries(times)) {
  list.sort((a, b) => a - b);
  console.log(`${which}: first frame after ${ms(list[0])} best, ${ms(median(list))} median, ` +
              `${ms(list[list.length - 1])} worst of ${list.length}`);
}
console.log(`the game's first frame / the floor's: ${(median(times.game) / median(times.floor)).toFixed(2)}x`);

// How busy the page's main thread is on the held title, where nothing changes: the loop still
// turns once an animation frame, and draws nothing.
const page = await browser.newPage();
await page.goto(`${server.url}index.html`);
await firstFrame(page);
await new Promise(resolve => setTimeout(resolve, 1000));
const busy = async () => (await page.metrics()).TaskDuration;
const [before, start] = [await busy(), performance.now()];
await new Promise(resolve => setTimeout(resolve, 5000));
const share = (await busy() - before) / ((performance.now() - start) / 1000);
console.log(`held title: the page's main thread busy ${(share * 100).toFixed(1)}% of the time over 5 s`);
await browser.close();
server.close();
rmSync(floorDir, { recursive: true });
