// The page on a phone held upright (360 x 780 CSS pixels at 3x, touch), as a phone player meets
// it: the door's code typed by a keyboard that composes, the field kept above the keyboard.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  coloursIn, countFramesDrawn, nativeLocate, openTitle, options, pageFromCanvas, playAlong, requireWebBuild,
  servedInChromium, traceOf, visiblePart,
} from './harness.mjs';

const { dist, escape, out } = options(process.argv.slice(2), ['dist', 'escape', 'out']);
requireWebBuild(dist);

const kPhone = { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const chromium = servedInChromium([dist]);

async function tap(page, name, script) {
  const at = visiblePart(nativeLocate(escape, name, script));
  const p = await pageFromCanvas(page, at.x, at.y);
  await page.touchscreen.tap(p.x, p.y);
}

const kToDoor = ['tick', 'click q_btn', 'tick 53', 'click q1_btn', 'click q7_btn', 'click q332_btn', 'click q338_btn',
  'click q349_btn', 'click q359_btn', 'click q361_btn', 'click q369_btn', 'click q397_btn', 'click q403_btn',
  'click q406_btn', 'click q415_btn', 'click q418_btn', 'click q429_btn', 'click q438_btn', 'click q444_btn',
  'click q453_btn', 'click q457_btn', 'click q460_btn', 'click q469_btn', 'click q600_btn', 'click q476_btn',
  'click q485_btn', 'click q499_btn', 'click q650_btn'];

async function openDoorField() {
  const { page, trace } = await openTitle(chromium, kPhone);
  const script = await playAlong(page, trace, escape, kToDoor);
  await tap(page, 'txtPas10', script);
  await page.waitForFunction(() => document.activeElement?.id === 'keyboard');
  return { page, trace, script };
}

test('the code typed by a keyboard that composes opens the door: each update replaces the text, none adds to it', async () => {
  const { page, trace, script } = await openDoorField();
  const field = await page.$eval('#keyboard', f => ({
    inputmode: f.inputMode, autocomplete: f.autocomplete, autocapitalize: f.autocapitalize,
    autocorrect: f.getAttribute('autocorrect'), spellcheck: f.spellcheck, hidden: f.getAttribute('aria-hidden'),
    label: [...f.labels].map(l => l.textContent).join(),
  }));
  assert.deepEqual(field, { inputmode: 'numeric', autocomplete: 'off', autocapitalize: 'none', autocorrect: 'off',
                            spellcheck: false, hidden: null, label: 'Door code' });
  const cdp = await page.createCDPSession();
  const compose = text => cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  // "316" composed and committed, then "9o7" composed, corrected to "907" and committed.
  for (const text of ['3', '31', '316'])
    await compose(text);
  await cdp.send('Input.insertText', { text: '316' });
  for (const text of ['9', '9o', '9o7', '907'])
    await compose(text);
  await cdp.send('Input.insertText', { text: '907' });
  assert.equal(await page.$eval('#keyboard', f => f.value), '316907');
  const before = trace.lines.length;
  await tap(page, 'playBut10', script);
  await trace.until('enter 350');
  assert.deepEqual(trace.lines.slice(before), ['enter 350'], 'the door should open to the code at the first tap');
  await page.close();
});

test('a keyboard over the lower half of the screen: the game is lifted so that the field and Open stay above it', async () => {
  const { page, script } = await openDoorField();
  const keyboardTop = 400;
  await page.evaluate(top => {
    Object.defineProperty(window.visualViewport, 'height', { get: () => top, configurable: true });
    window.visualViewport.dispatchEvent(new Event('resize'));
  }, keyboardTop);
  const open = nativeLocate(escape, 'playBut10', script);
  const bottom = await pageFromCanvas(page, open.x, open.y + open.h);
  writeFileSync(path.join(out, 'phone-door-keyboard.png'), await page.screenshot({ type: 'png' }));
  assert.ok(bottom.y <= keyboardTop, `Open ends at ${bottom.y} CSS px, under a keyboard from ${keyboardTop}`);
  const field = await page.$eval('#keyboard', f => f.getBoundingClientRect().top);
  assert.ok(field >= 0, `the field is lifted out of the screen, to ${field}`);
  // Enter checks nothing and puts the keyboard away: the game is set down again.
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.activeElement?.id !== 'keyboard');
  const down = await pageFromCanvas(page, open.x, open.y + open.h);
  assert.ok(down.y > keyboardTop, 'with the keyboard away the game should stand where it stood');
  await page.close();
});

// The quit dialog's No, on the left of the middle of the canvas.
const kNo = { x: 512, y: 682 };

test('the browser\'s Back is the phone\'s Back: the title and the quit notice, the page stays, and again after No', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  const url = page.url();
  for (const round of [1, 2]) {
    await tap(page, 'q_btn');
    await trace.until('enter 3');
    trace.lines.length = 0;
    await page.evaluate(() => history.back());
    await trace.until('enter 2');
    const after = trace.lines;
    assert.deepEqual(after.slice(after.indexOf('enter 1')), ['enter 1', 'native showAd 1 8', 'native onQuit',
                                                              'key back prevented', 'enter 2'], `round ${round}`);
    assert.equal(page.url(), url, 'Back should keep the page');
    assert.ok(await page.$eval('#left', e => e.hidden), 'the game should still be on');
    const no = await pageFromCanvas(page, kNo.x, kNo.y);
    await page.touchscreen.tap(no.x, no.y);  // the dialog's No, and a touch that puts the entry back
  }
  await page.close();
});

// The page at the title with the frames it draws counted (window.escapeFramesDrawn) from its
// start; `prepare` sets the page up before it loads.
async function openCountingFrames(prepare = async () => {}) {
  const page = await chromium.browser.newPage();
  await page.setViewport(kPhone);
  await prepare(page);
  await countFramesDrawn(page);
  const trace = traceOf(page);
  await page.goto(`${chromium.server.url}index.html?trace=1`);
  await trace.until('enter 2');
  return { page, trace };
}

// Waits for `count` of the browser's animation frames in the page.
function animationFrames(page, count) {
  return page.evaluate(n => new Promise(resolve => {
    const step = left => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
    step(n);
  }), count);
}

test('a still screen draws no frame and asks for no animation frame until the player does something', async () => {
  const { page, trace } = await openCountingFrames();
  await tap(page, 'q_btn');
  await trace.until('enter 97');  // the intro's closing screen holds, and nothing on it moves
  await page.waitForFunction(() => window.escapeResting === true);
  const drawn = await page.evaluate(() => window.escapeFramesDrawn);
  await animationFrames(page, 30);
  assert.equal(await page.evaluate(() => window.escapeFramesDrawn), drawn, 'frames drawn on a still screen');
  await tap(page, 'q1_btn', 'tick\nclick q_btn\ntick 53\n');
  await trace.until('enter 98');
  await page.waitForFunction(n => window.escapeFramesDrawn > n, {}, drawn);
  await page.close();
});

test('a lost WebGL context comes back: the game draws again where it stood and plays on', async () => {
  const { page, trace } = await openCountingFrames();
  await tap(page, 'q_btn');
  await trace.until('enter 97');
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const gl = canvas.getContext('webgl2') ?? canvas.getContext('webgl');
    window.loseContext = gl.getExtension('WEBGL_lose_context');
    return new Promise(resolve => {
      canvas.addEventListener('webglcontextlost', resolve, { once: true });
      window.loseContext.loseContext();
    });
  });
  const drawn = await page.evaluate(() => window.escapeFramesDrawn);
  await page.evaluate(() => new Promise(resolve => {
    document.getElementById('canvas').addEventListener('webglcontextrestored', resolve, { once: true });
    window.loseContext.restoreContext();
  }));
  await page.waitForFunction(n => window.escapeFramesDrawn > n, {}, drawn);
  const shot = await page.screenshot({ type: 'png' });
  writeFileSync(path.join(out, 'phone-context-restored.png'), shot);
  assert.ok(await coloursIn(page, shot) >= 8, 'the restored screen should be drawn, not one flat colour');
  await tap(page, 'q1_btn', 'tick\nclick q_btn\ntick 53\n');
  await trace.until('enter 98');
  await page.close();
});

test('with less motion asked for, the title\'s storm is drawn still: no frame is drawn while the title waits', async () => {
  const { page, trace } = await openCountingFrames(
    page => page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]));
  await page.waitForFunction(() => window.escapeResting === true);
  const drawn = await page.evaluate(() => window.escapeFramesDrawn);
  await animationFrames(page, 30);
  assert.equal(await page.evaluate(() => window.escapeFramesDrawn), drawn, 'frames drawn on the still title');
  writeFileSync(path.join(out, 'phone-title-reduced-motion.png'), await page.screenshot({ type: 'png' }));
  assert.deepEqual(trace.lines, ['enter 1', 'native showAd 1 8', 'enter 2']);
  await tap(page, 'q_btn');
  await trace.until('enter 3');
  await page.close();
});

test('a phone turned sideways is asked to turn upright, and the game is there again once it is', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  const upright = () => page.evaluate(() => {
    const screen = document.getElementById('upright');
    const middle = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
    return getComputedStyle(screen).display !== 'none' && screen.contains(middle) ? screen.innerText.trim() : null;
  });
  assert.equal(await upright(), null, 'held upright, the game shows');
  await page.setViewport({ ...kPhone, width: kPhone.height, height: kPhone.width, isLandscape: true });
  await page.waitForFunction(() => getComputedStyle(document.getElementById('upright')).display !== 'none');
  writeFileSync(path.join(out, 'phone-landscape.png'), await page.screenshot({ type: 'png' }));
  assert.equal(await upright(), 'Turn your phone upright');
  await page.setViewport(kPhone);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('upright')).display === 'none');
  await tap(page, 'q_btn');
  await trace.until('enter 3');
  await page.close();
});

test('the bars above and below the game take the scene\'s colours, not black', async () => {
  const { page } = await openTitle(chromium, kPhone);
  const shot = await page.screenshot({ type: 'png' });
  writeFileSync(path.join(out, 'phone-title.png'), shot);
  const top = await pageFromCanvas(page, 360, 0);
  const bottom = await pageFromCanvas(page, 360, 1280);
  assert.ok(top.y > 8 && bottom.y < kPhone.height - 8, 'a 360 x 780 phone should show bars above and below the game');
  const [above, below] = await page.evaluate(async (data, points) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const sample = new OffscreenCanvas(image.width, image.height).getContext('2d');
    sample.drawImage(image, 0, 0);
    const scale = image.width / innerWidth;
    return points.map(y => [...sample.getImageData(4 * scale, y * scale, 1, 1).data.slice(0, 3)]);
  }, shot.toString('base64'), [top.y / 2, (bottom.y + kPhone.height) / 2]);
  // The title's night sky above, its dark hill below.
  assert.deepEqual(above, [0x0a, 0x0f, 0x2a]);
  assert.deepEqual(below, [0x0e, 0x1a, 0x14]);
  await page.close();
});

test('the sound resumes at every touch until it runs, and stops while the page is hidden', async () => {
  const { page } = await openTitle(chromium, kPhone);
  const state = () => page.evaluate(() => Module.SDL2.audioContext.state);
  for (const round of [1, 2]) {
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await state(), 'suspended');
    await page.touchscreen.tap(5, 400);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 10000 });
    assert.equal(await state(), 'running', `round ${round}`);
  }
  const hide = hidden => page.evaluate(h => {
    Object.defineProperty(document, 'hidden', { get: () => h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { get: () => (h ? 'hidden' : 'visible'), configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', { timeout: 10000 });
  await hide(false);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 10000 });
  await page.close();
});
