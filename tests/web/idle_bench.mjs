// Measures what a screen costs a phone while the player looks at it, by hand (numbers belong here,
// not in tests), for an earlier build and this one side by side:
//   node build/tests/web/idle_bench.mjs --before OLD/dist --dist build-web/dist --escape build/escape
// On a phone held upright (360 x 780 CSS pixels at 3x, touch) with the CPU slowed 4 times, how
// busy the page's main thread is over 5 s, and how many frames the game draws in that time: on
// the title (its rain and lightning move) and on a location where nothing moves.
import { countFramesDrawn, launchChromium, nativeLocate, options, pageFromCanvas, requireWebBuild, serve, traceOf, visiblePart } from './harness.mjs';

const { before, dist, escape } = options(process.argv.slice(2), ['before', 'dist', 'escape']);
requireWebBuild(before);
requireWebBuild(dist);

const kPhone = { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kSeconds = 5;

const browser = await launchChromium();

async function measure(page, what) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await cdp.send('Performance.enable');
  const metric = async name => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === name).value;
  const frames = () => page.evaluate(() => window.escapeFramesDrawn);
  const [busy, drawn, start] = [await metric('TaskDuration'), await frames(), performance.now()];
  await new Promise(resolve => setTimeout(resolve, kSeconds * 1000));
  const seconds = (performance.now() - start) / 1000;
  const share = (await metric('TaskDuration') - busy) / seconds;
  const rate = (await frames() - drawn) / seconds;
  console.log(`${what.padEnd(26)} main thread busy ${(share * 100).toFixed(1).padStart(5)}% over ${kSeconds} s, ` +
              `${rate.toFixed(1)} frames drawn a second`);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
}

for (const [which, root] of [['before', before], ['after', dist]]) {
  const server = await serve([root]);
  const page = await browser.newPage();
  await page.setViewport(kPhone);
  const trace = traceOf(page);
  await countFramesDrawn(page);
  await page.goto(`${server.url}index.html?trace=1`);
  await trace.until('enter 2');
  await new Promise(resolve => setTimeout(resolve, 1000));
  await measure(page, `${which}: the title`);

  // To the second location, which asks for no advert: a screen that holds with nothing moving.
  let script = 'tick\n';
  for (const [step, wait] of [['click q_btn', 'enter 97'], ['tick 53', null], ['click q1_btn', 'enter 98'],
                              ['click q7_btn', null]]) {
    const [command, name] = step.split(' ');
    if (command === 'click') {
      const at = visiblePart(nativeLocate(escape, name, script));
      const p = await pageFromCanvas(page, at.x, at.y);
      await page.touchscreen.tap(p.x, p.y);
    }
    script += `${step}\n`;
    if (wait)
      await trace.until(wait);
  }
  await trace.count(trace.lines.indexOf('enter 98') + 2);
  await new Promise(resolve => setTimeout(resolve, 3000));  // the advert's notice of 98 fades
  await measure(page, `${which}: a still location`);
  await page.close();
  server.close();
}
await browser.close();
