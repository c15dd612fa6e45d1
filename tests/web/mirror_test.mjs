// The page as a screen reader meets it, on a phone held upright: the canvas is hidden from the
// accessibility tree and each screen is mirrored there instead, so that the game plays from the
// title to the door and through it by the tree's buttons and its labelled field alone, with the
// same trace as taps on the canvas; what is new on each screen is said in a live region, and the
// open notebook is read in the screen's place.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { nativeTrace, openTitle, options, requireWebBuild, servedInChromium } from './harness.mjs';

const { dist, escape } = options(process.argv.slice(2), ['dist', 'escape']);
requireWebBuild(dist);

const kPhone = { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The way from the title to the door as a player reads it, and as the script driver names it.
const kWayToTheDoor = ['Start', 'Enter the house', 'To Cellar 7', 'To Library 7', 'To Tower 7', 'To Archway 12',
  'To Gallery 8', 'To Cellar 8', 'To Hallway 9', 'To Landing 13', 'To Gallery 9', 'To Cellar 9', 'To Library 9',
  'To Crypt 9', 'To Tower 9', 'To Hallway 10', 'To Gallery 10', 'To Stairs 14', 'To Cellar 10', 'To Library 10',
  'To Crypt 10', 'To Tower 10', 'To Hallway 11', 'To Gallery 11', 'To Archway 14', 'To Code door'];
const kScriptToTheDoor = ['tick', 'click q_btn', 'tick 53', 'click q1_btn', 'click q7_btn', 'click q332_btn',
  'click q338_btn', 'click q349_btn', 'click q359_btn', 'click q361_btn', 'click q369_btn', 'click q397_btn',
  'click q403_btn', 'click q406_btn', 'click q415_btn', 'click q418_btn', 'click q429_btn', 'click q438_btn',
  'click q444_btn', 'click q453_btn', 'click q457_btn', 'click q460_btn', 'click q469_btn', 'click q600_btn',
  'click q476_btn', 'click q485_btn', 'click q499_btn', 'click q650_btn'];

const chromium = servedInChromium([dist]);

// The node of the accessibility tree with that role and name, once the tree has one.
async function inTree(page, role, name) {
  await page.waitForSelector(`aria/${name}[role="${role}"]`);
  const found = [];
  const walk = node => {
    if (node.role === role && node.name === name)
      found.push(node);
    node.children?.forEach(walk);
  };
  walk(await page.accessibility.snapshot());
  assert.equal(found.length, 1, `one ${role} "${name}" in the accessibility tree`);
  return found[0];
}

// What a screen reader does when the player activates a button: a click on it.
async function press(page, name) {
  const button = await inTree(page, 'button', name);
  await (await button.elementHandle()).evaluate(b => b.click());
}

const news = page => page.$eval('#mirror-news', n => n.textContent);

test('the canvas is hidden from the tree and cannot take the focus, and the page may be zoomed', async () => {
  const { page } = await openTitle(chromium, kPhone);
  const canvas = await page.$eval('#canvas', c => ({ hidden: c.getAttribute('aria-hidden'), tabIndex: c.tabIndex }));
  assert.deepEqual(canvas, { hidden: 'true', tabIndex: -1 });
  const viewport = await page.$eval('meta[name=viewport]', m => m.content);
  assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/, viewport);
  await inTree(page, 'heading', 'Escape');
  assert.match(await news(page), /A storm, a hill, and a house that waits\./);
  await page.close();
});

test('from the title through the door by the accessibility tree alone, with the trace of taps', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  for (const caption of kWayToTheDoor)
    await press(page, caption);
  await inTree(page, 'heading', 'Code door');
  assert.match(await news(page), /Six digits open this door\./, 'the door is said on arrival');

  // The field is the page's labelled field, in the mirror's reading order before Open; the
  // controls drawn over the game (the sound switch, the notebook) come last.
  const field = await inTree(page, 'textbox', 'Door code');
  const order = [];
  const walk = node => {
    if (['textbox', 'button'].includes(node.role))
      order.push(node.name);
    node.children?.forEach(walk);
  };
  walk(await page.accessibility.snapshot());
  // Nothing lies beyond Archway 14 but this door: its way back says so.
  assert.deepEqual(order, ['Door code', 'Open', 'Back to Archway 14 (all seen)', 'Turn the sound off',
    'Open the notebook']);

  // Coming to the field taps it, so that what the reader's keyboard types reaches the game.
  await (await field.elementHandle()).focus();
  await page.waitForFunction(() => fieldOpen);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.insertText', { text: '316907' });
  await press(page, 'Open');
  await trace.until('enter 350');
  await inTree(page, 'heading', 'Behind the door');
  assert.match(await news(page), /Behind the door/);

  const want = nativeTrace(escape, [...kScriptToTheDoor, 'type txtPas10 "316907"', 'click playBut10'].join('\n') + '\n');
  assert.deepEqual(trace.lines, want, 'the same trace as the script driver\'s taps');
  await page.close();
});

test('the quit dialog over the game is read out and answered from the tree', async () => {
  const { page, trace } = await openTitle(chromium, kPhone);
  await page.keyboard.press('Escape');  // the phone's Back
  await inTree(page, 'button', 'No');
  assert.match(await news(page), /Leave the game\?/);
  const tree = JSON.stringify(await page.accessibility.snapshot());
  assert.doesNotMatch(tree, /"name":"Start"/, 'the game\'s button waits under the dialog');
  await press(page, 'No');
  await press(page, 'Start');
  await trace.until('enter 3');
  await page.close();
});

test('the sound switch is a button of the tree that says which way it turns the sound', async () => {
  const { page } = await openTitle(chromium, kPhone);
  await press(page, 'Turn the sound off');
  await inTree(page, 'button', 'Turn the sound on');
  await press(page, 'Turn the sound on');
  await inTree(page, 'button', 'Turn the sound off');
  await page.close();
});

test('the notebook is a button of the tree that says whether it opens or closes it, and its page is read in the screen\'s place', async () => {
  const { page } = await openTitle(chromium, kPhone);
  await press(page, 'Start');
  await press(page, 'Enter the house');
  await inTree(page, 'button', 'To Cellar 7');
  await press(page, 'Open the notebook');
  await inTree(page, 'button', 'Close the notebook');
  await inTree(page, 'heading', 'Notebook');
  assert.match(await news(page), /Notebook Places seen: 1 of 251\. Ways not yet taken, nearest first:/,
    'the open notebook is said');
  const tree = JSON.stringify(await page.accessibility.snapshot());
  assert.match(tree, /"name":"Places seen: 1 of 251\."/, 'the notebook\'s lines are read');
  assert.doesNotMatch(tree, /"name":"To Cellar 7"/, 'the screen\'s controls wait under the notebook');
  await press(page, 'Close the notebook');
  await inTree(page, 'button', 'Open the notebook');
  assert.doesNotMatch(JSON.stringify(await page.accessibility.snapshot()), /"name":"Places seen/,
    'the shut notebook is not read');
  await press(page, 'To Cellar 7');
  await page.close();
});
