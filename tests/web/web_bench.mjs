// Measures the browser build, by hand (numbers belong here, not in tests):
//   node build/tests/web/web_bench.mjs --dist build-web/dist --runs 10
// the time from the start of the page's navigation to the game's first frame in headless
// Chromium on this machine's network (best, median and worst of the runs, each in a fresh
// browser context, so that nothing comes from the cache), and how busy the page is while the
// title is held. The page's bytes and its times on a phone's network: delivery_bench.mjs.
import { firstFrame, launchChromium, options, requireWebBuild, serve } from './harness.mjs';

const { dist, runs } = options(process.argv.slice(2), ['dist', 'runs']);
requireWebBuild(dist);

const server = await serve([dist]);
const browser = await launchChromium();
const times = [];
for (let i = 0; i < Number(runs); ++i) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`${server.url}index.html`);
  times.push(await firstFrame(page));
  await context.close();
}
times.sort((a, b) => a - b);
const ms = t => `${t.toFixed(0)} ms`;
console.log(`first frame after ${ms(times[0])} best, ${ms(times[times.length >> 1])} median, ` +
            `${ms(times[times.length - 1])} worst of ${times.length}`);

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
