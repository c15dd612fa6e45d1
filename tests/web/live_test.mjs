// The live game in headless Chromium, as a player meets it: the title drawn in the canvas (a
// screenshot of it is kept beside this test's build), a real click on the title's button
// starting the intro (`enter 3` in the console with ?trace=1), the quit dialog and the page left
// behind, the door's code typed, the sound waiting for the first tap, the sound switch, and the
// controls over the game reached by keys.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  coloursIn, firstFrame, nativeLocate, nativeTrace, openTitle, options, pageFromCanvas, playAlong, requireWebBuild,
  servedInChromium, tapCanvas, traceOf, visiblePart,
} from './harness.mjs';

const { dist, escape, stories, out } = options(process.argv.slice(2), ['dist', 'escape', 'stories', 'out']);
requireWebBuild(dist);

// A phone held upright, its screen twice as dense as CSS pixels.
const kPhone = { width: 412, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const chromium = servedInChromium([dist]);

test('the title is drawn: the screenshot is not one flat colour', async () => {
  const { page } = await openTitle(chromium, kPhone);
  const shot = await page.screenshot({ type: 'png' });
  writeFileSync(path.join(out, 'web-title.png'), shot);
  const colours = await coloursIn(page, shot);
  assert.ok(colours >= 8, `expected a drawn title with many colours, got ${colours} colours`);
  await page.close();
});

const startButton = () => visiblePart(nativeLocate(escape, 'q_btn'));

for (const [how, tap] of [
  ['mouse click', (page, at) => page.mouse.click(at.x, at.y)],
  ['finger tap', (page, at) => page.touchscreen.tap(at.x, at.y)],
]) {
  test(`a ${how} on the title's button starts the intro`, async () => {
    const { page, trace } = await openTitle(chromium, kPhone);
    const button = startButton();
    await tap(page, await pageFromCanvas(page, button.x, button.y));
    await trace.until('enter 3');
    assert.deepEqual(trace.lines.slice(0, 4), ['enter 1', 'native showAd 1 8', 'enter 2', 'enter 3']);
    await page.close();
  });
}

test('without a pointer: Tab brings the focus ring to the title\'s button and Enter starts the intro', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  await page.focus('#canvas');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await trace.until('enter 3');
  assert.deepEqual(trace.lines.slice(0, 4), ['enter 1', 'native showAd 1 8', 'enter 2', 'enter 3']);
  await page.close();
});

// The quit dialog's buttons, Yes and No side by side across the middle of the canvas.
const kYes = { x: 208, y: 682 };
const kNo = { x: 512, y: 682 };

test('Escape asks to leave; No goes back to the game, Yes to the page that says so and lets one back in', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  await page.keyboard.press('Escape');
  await trace.until('native onQuit');
  await tapCanvas(page, kNo);
  await tapCanvas(page, startButton());
  await trace.until('enter 3');

  await page.keyboard.press('Escape');
  await trace.until('native onQuit');
  await tapCanvas(page, kYes);
  await page.waitForSelector('#left:not([hidden])', { timeout: 10000 });
  assert.equal(await page.$eval('#left', e => e.innerText.split('\n')[0]), 'You left the game');
  assert.ok(await page.$eval('#canvas', c => c.hidden), 'the canvas should be gone once the player has left');

  const again = traceOf(page);
  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  await firstFrame(page);
  await again.until('enter 2');
  await page.close();
});

test('without a pointer: on the quit dialog Tab brings the ring to Yes and Enter leaves the game', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  await page.focus('#canvas');
  await page.keyboard.press('Escape');
  await trace.until('native onQuit');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#left:not([hidden])', { timeout: 10000 });
  assert.equal(await page.$eval('#left', e => e.innerText.split('\n')[0]), 'You left the game');
  await page.close();
});

// What a phone's keyboard does in the page's field: a new text in it, and no key.
function phoneEdits(page, edit) {
  return page.$eval('#keyboard', (field, body) => {
    field.value = new Function('text', `return ${body}`)(field.value);
    field.dispatchEvent(new InputEvent('input', { inputType: 'insertReplacementText' }));
  }, edit);
}

test('the door opens to a code typed on a desktop keyboard and a phone\'s, mistakes deleted by both', async () => {
  const route = readFileSync(path.join(stories, 'door_and_encounter.txt'), 'utf8').split('\n');
  const toDoor = route.slice(route.findIndex(l => l === 'tick'), route.findIndex(l => l.startsWith('type ')));
  const { page, trace } = await openTitle(chromium, kPhone);
  const script = await playAlong(page, trace, escape, toDoor);

  await tapCanvas(page, visiblePart(nativeLocate(escape, 'txtPas10', script)));
  await page.waitForFunction(() => document.activeElement?.id === 'keyboard');
  await page.keyboard.type('3169x');
  await page.keyboard.press('Backspace');
  // The desktop's Backspace went to the game, and the page's field shows what the game holds.
  await page.waitForFunction(() => document.getElementById('keyboard').value === '3169');
  await phoneEdits(page, "text + '0'");
  await phoneEdits(page, "text + 'y'");
  await phoneEdits(page, 'text.slice(0, -1)');
  await phoneEdits(page, "text + '7'");
  await tapCanvas(page, visiblePart(nativeLocate(escape, 'playBut10', script)));
  await trace.until('enter 350');
  // Every key press of the desktop reaches the game as on the phone, Backspace too: five keys
  // typed and Backspace. The phone's edits come with no key.
  const keys = Array(6).fill('key other default');
  assert.deepEqual(trace.lines.slice(nativeTrace(escape, script).length), [...keys, 'enter 350']);
  await page.close();
});

// Making the sounds takes tens of milliseconds: the first frame is marked, and so handed to the
// browser to show, before the game has made them or opened its sound.
test('the first frame is out before the sounds are made, and they follow it', async () => {
  const page = await chromium.browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
      if (name === 'escape-first-frame')
        window.soundAtFirstFrame = Module.SDL2?.audioContext ? 'made' : 'not made';
      return mark(name, ...rest);
    };
  });
  await page.goto(`${chromium.server.url}index.html`);
  await firstFrame(page);
  assert.equal(await page.evaluate(() => window.soundAtFirstFrame), 'not made');
  await page.waitForFunction(() => Module.SDL2?.audioContext, { timeout: 10000 });
  await page.close();
});

// Headless Chromium lets sound play without a tap; a phone's browser holds it back until one.
// Held back here by hand, the first tap must set it going.
test('the sound, held back until the first tap as phones do, starts with that tap', async () => {
  const { page } = await openTitle(chromium, kPhone);
  const sound = () => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'no sound at all');
  await page.waitForFunction(() => Module.SDL2?.audioContext, { timeout: 10000 });  // made after the first frame
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await sound(), 'suspended');
  await page.mouse.click(5, 5);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 10000 });
  await page.close();
});

// The sound switch in the top left-hand corner (src/frontends/overlay/sound_switch.h): a tap turns the
// sound off and the speaker shows struck through in red; M turns it on again; the game hears
// neither.
const kSoundSwitch = { x: 8, y: 8, w: 96, h: 96 };

async function redOnTheSoundSwitch(page) {
  const from = await pageFromCanvas(page, kSoundSwitch.x, kSoundSwitch.y);
  const to = await pageFromCanvas(page, kSoundSwitch.x + kSoundSwitch.w, kSoundSwitch.y + kSoundSwitch.h);
  const shot = await page.screenshot({ type: 'png', clip: { x: from.x, y: from.y, width: to.x - from.x, height: to.y - from.y } });
  return page.evaluate(async data => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const sample = new OffscreenCanvas(image.width, image.height).getContext('2d');
    sample.drawImage(image, 0, 0);
    const pixels = sample.getImageData(0, 0, image.width, image.height).data;
    let red = 0;
    for (let i = 0; i < pixels.length; i += 4)
      red += pixels[i] > 180 && pixels[i + 1] < 120 && pixels[i + 2] < 110 ? 1 : 0;
    return red;
  }, shot.toString('base64'));
}

// Waits until the switch shows the sound `off` or not; when it never does, a message that says
// what the page was like (a page without the focus stands still and draws nothing new) and a
// screenshot of it beside this test's build.
async function soundSwitchShows(page, off) {
  let red = 0;
  for (const until = Date.now() + 10000; Date.now() < until;) {
    red = await redOnTheSoundSwitch(page);
    if ((red > 20) === off)
      return '';
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  writeFileSync(path.join(out, `web-sound-switch-not-${off ? 'off' : 'on'}.png`), await page.screenshot({ type: 'png' }));
  const state = await page.evaluate(() => `focus ${document.hasFocus()}, ${document.visibilityState}`);
  return `${red} red pixels on the switch after 10 s (${state})`;
}

test('a tap on the sound switch turns the sound off and shows it, M on again, and the game hears neither', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  assert.equal(await soundSwitchShows(page, false), '', 'the sound starts on');
  const middle = await pageFromCanvas(page, kSoundSwitch.x + kSoundSwitch.w / 2, kSoundSwitch.y + kSoundSwitch.h / 2);
  await page.touchscreen.tap(middle.x, middle.y);
  assert.equal(await soundSwitchShows(page, true), '', 'a tap on the switch should turn the sound off');
  await page.keyboard.press('m');
  assert.equal(await soundSwitchShows(page, false), '', 'M should turn it on again');
  assert.deepEqual(trace.lines, ['enter 1', 'native showAd 1 8', 'enter 2']);
  await page.close();
});

test('without a pointer: the ring goes round to the sound switch and the notebook, Enter works them, and Escape shuts the notebook unheard by the game', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  await page.focus('#canvas');
  await page.keyboard.press('Tab');  // the title's Start
  await page.keyboard.press('Tab');  // round to the top left: the sound switch
  await page.keyboard.press('Enter');
  assert.equal(await soundSwitchShows(page, true), '', 'Enter on the sound switch should turn the sound off');
  await page.keyboard.press('Tab');  // the notebook's button, right of it
  await page.keyboard.press('Enter');
  await page.waitForSelector('#mirror-page:not([hidden])', { timeout: 10000 });
  await page.keyboard.press('Escape');
  await page.waitForSelector('#mirror-page[hidden]', { timeout: 10000 });
  assert.deepEqual(trace.lines, ['enter 1', 'native showAd 1 8', 'enter 2'], 'the game should hear none of these keys');
  await page.keyboard.press('Escape');
  await trace.until('native onQuit');
  await page.close();
});
