// What the browser tests share: the page's server on 127.0.0.1 for the page and the stories beside
// it, Debian's Chromium driven headless through puppeteer-core, and the native driver's trace.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export const kSkip = 77;  // ctest's SKIP_RETURN_CODE for these tests

// Options given as --name value pairs.
export function options(argv, names) {
  const out = {};
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!names.includes(name) || i + 1 >= argv.length)
      throw new Error(`usage: ${names.map(n => `--${n} VALUE`).join(' ')}`);
    out[name] = argv[i + 1];
  }
  for (const name of names) {
    if (!(name in out))
      throw new Error(`missing --${name}`);
  }
  return out;
}

const kChromium = '/usr/bin/chromium';

// Without a browser build or Chromium the tests skip in a plain local build; CI must have both.
export function requireWebBuild(dist) {
  let message;
  if (!existsSync(kChromium))
    message = `${kChromium} is not installed (scripts/install-deps.sh installs it)`;
  else if (!existsSync(path.join(dist, 'index.html')))
    message = `no browser build in ${dist} (bash scripts/build-web.sh makes it)`;
  else
    return;
  if (process.env.CI) {
    console.error(`FAIL: ${message}; CI must test the page`);
    process.exit(1);
  }
  console.log(`SKIP: ${message}: the page is not tested`);
  process.exit(kSkip);
}

// The project's own server for the page (scripts/serve-web.py; CMake writes its path here): it
// sends each file's brotli or gzip copy, with the page's MIME types, as a phone would get them.
const kServer = '@ESCAPE_WEB_SERVER@';

// Serves the files of `roots` (the first that has a name wins) on 127.0.0.1 at a free port.
export async function serve(roots) {
  const server = spawn('python3', [kServer, '--port', '0', ...roots], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let said = '';
    server.once('error', reject);
    server.once('exit', code => reject(new Error(`${kServer} stopped with ${code} before serving`)));
    server.stdout.on('data', chunk => {
      said += chunk;
      const serving = /^serving (\S+)\n/.exec(said);
      if (serving)
        resolve(serving[1]);
    });
  });
  server.removeAllListeners('exit');
  return { url, close: () => server.kill() };
}

export function launchChromium() {
  const args = ['--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');  // Chromium refuses to run as root inside its sandbox
  return puppeteer.launch({ executablePath: kChromium, headless: true, args });
}

// One server of `roots` and one Chromium for the tests of a file: started before the first test,
// closed after the last; `browser` and `server` are set while the tests run.
export function servedInChromium(roots) {
  const session = {};
  before(async () => {
    session.server = await serve(roots);
    session.browser = await launchChromium();
  });
  after(async () => {
    await session.browser?.close();
    session.server?.close();
  });
  return session;
}

// A new page on `viewport` at the title (index.html?`query`), once its first frame is on the
// screen and the title entered, with its console trace read from the start.
export async function openTitle(session, viewport, query = 'trace=1') {
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  const trace = traceOf(page);
  await page.goto(`${session.server.url}index.html?${query}`);
  await firstFrame(page);
  await trace.until('enter 2');
  return { page, trace };
}

// Opens `url` and gathers the console's log messages until one says `exit N`.
export async function consoleUntilExit(browser, url, timeoutMs = 60000) {
  const page = await browser.newPage();
  const lines = [];
  const errors = [];
  try {
    const exit = new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no "exit N" from ${url} in ${timeoutMs} ms;` +
                                                      ` errors: ${errors.join(' | ')}`)), timeoutMs);
      page.on('pageerror', error => errors.push(error.message));
      page.on('console', message => {
        const text = message.text();
        if (message.type() !== 'log') {
          errors.push(text);
          return;
        }
        const exited = /^exit (-?\d+)$/.exec(text);
        if (exited) {
          clearTimeout(timer);
          resolve(Number(exited[1]));
        } else {
          lines.push(text);
        }
      });
    });
    await page.goto(url);
    const code = await exit;
    // What the page itself shows of the run's end, for a reader who has no console open.
    const status = await page.$eval('#poster-status', element => element.textContent);
    return { code, lines, errors, status };
  } finally {
    await page.close();
  }
}

// The native script driver's trace and exit code for the same script.
export function nativeRun(escape, script) {
  const run = spawnSync(escape, ['--script', script], { encoding: 'utf8' });
  if (run.error)
    throw run.error;
  return { code: run.status, lines: run.stdout.split('\n').filter((line, i, all) => i < all.length - 1 || line),
           errors: run.stderr.trim() };
}

// The page's console log lines as they come; until(line) waits for one of them.
export function traceOf(page, timeoutMs = 30000) {
  const lines = [];
  let waiting = [];
  page.on('console', message => {
    if (message.type() !== 'log')
      return;
    lines.push(message.text());
    const done = waiting.filter(w => w.done());
    waiting = waiting.filter(w => !done.includes(w));
    done.forEach(w => w.resolve());
  });
  const waitFor = (done, what) => done() ? Promise.resolve() : new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no ${what} in ${timeoutMs} ms; got: ${lines.join(' | ')}`)),
                             timeoutMs);
    waiting.push({ done, resolve: () => { clearTimeout(timer); resolve(); } });
  });
  return {
    lines,
    until: line => waitFor(() => lines.includes(line), `"${line}"`),
    count: n => waitFor(() => lines.length >= n, `${n} lines`),
  };
}

// Milliseconds from the start of the page's navigation to the game's first frame on screen.
export async function firstFrame(page, timeoutMs = 30000) {
  await page.waitForFunction(() => performance.getEntriesByName('escape-first-frame').length > 0,
                             { timeout: timeoutMs });
  return page.evaluate(() => performance.getEntriesByName('escape-first-frame')[0].startTime);
}

// The native driver's trace for a script given as text.
export function nativeTrace(escape, script) {
  const run = spawnSync(escape, ['--script', '-'], { input: script, encoding: 'utf8' });
  if (run.status !== 0)
    throw new Error(`the native driver stopped with ${run.status}: ${run.stderr}`);
  return run.stdout.split('\n').filter(line => line);
}

// Where the native driver locates the control `name` after `script` (by default on the title
// screen), in canvas pixels.
export function nativeLocate(escape, name, script = 'tick\n') {
  const run = spawnSync(escape, ['--script', '-'], { input: `${script}locate ${name}\n`, encoding: 'utf8' });
  const found = new RegExp(`^locate ${name} (\\S+) (\\S+) (\\S+) (\\S+)$`, 'm').exec(run.stdout);
  if (!found)
    throw new Error(`the native driver did not locate ${name}: ${run.stdout} ${run.stderr}`);
  const [x, y, w, h] = found.slice(1).map(Number);
  return { x, y, w, h };
}

// Where the canvas point (x, y) of the game lies on the page: the canvas fills the page and the
// game's 720 x 1280 portrait canvas is letterboxed into it.
export async function pageFromCanvas(page, x, y) {
  const box = await page.$eval('#canvas', c => { const r = c.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; });
  const scale = Math.min(box[2] / 720, box[3] / 1280);
  return { x: box[0] + (box[2] - 720 * scale) / 2 + x * scale, y: box[1] + (box[3] - 1280 * scale) / 2 + y * scale };
}

// A control as a finger finds it: the middle of its part above the bottom strip, where the
// services component's banner placeholder lies over the game (components/desktop_layout.cpp).
export const kBannerTop = 1180;
export function visiblePart(r) {
  return { x: r.x + r.w / 2, y: (r.y + Math.min(r.y + r.h, kBannerTop)) / 2 };
}
export async function tapCanvas(page, at) {
  const p = await pageFromCanvas(page, at.x, at.y);
  await page.mouse.click(p.x, p.y);
}

// Plays a script's clicks in the live page, each where the native driver locates its control at
// that point of the script, and waits after each until the page's trace has caught up with the
// native driver's; the two must then be equal. Lines other than clicks only let time pass. A
// full-screen advert that the game asks for is only a notice that fades by itself on the desktop,
// so the next click reaches the game at once.
export async function playAlong(page, trace, escape, steps) {
  let script = '';
  for (const step of steps) {
    const [command, name] = step.split(' ');
    if (command === 'click')
      await tapCanvas(page, visiblePart(nativeLocate(escape, name, script)));
    script += `${step}\n`;
    const want = nativeTrace(escape, script);
    await trace.count(want.length);
    assert.deepEqual(trace.lines.slice(0, want.length), want, `after "${step}"`);
  }
  return script;
}


// Counts the frames the game draws in the page, as window.escapeFramesDrawn: the draw calls on
// the canvas's WebGL context within one task are one frame. Call before the page loads.
export function countFramesDrawn(page) {
  return page.evaluateOnNewDocument(() => {
    window.escapeFramesDrawn = 0;
    let drawing = false;
    const counted = () => {
      if (drawing)
        return;
      drawing = true;
      window.escapeFramesDrawn += 1;
      queueMicrotask(() => { drawing = false; });
    };
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (...args) {
      const context = getContext.apply(this, args);
      if (context && !context.escapeCounted && typeof context.drawArrays === 'function') {
        for (const name of ['drawArrays', 'drawElements']) {
          const draw = context[name];
          context[name] = function (...a) {
            counted();
            return draw.apply(this, a);
          };
        }
        context.escapeCounted = true;
      }
      return context;
    };
  });
}

// How many colours a screenshot of the page shows, sampled every 97th pixel.
export function coloursIn(page, png) {
  return page.evaluate(async data => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const sample = new OffscreenCanvas(image.width, image.height).getContext('2d');
    sample.drawImage(image, 0, 0);
    const pixels = sample.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97)
      seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}
