// The page around the game. It reads its own address and starts the game's main to match:
//   index.html               the live game in the canvas
//   index.html?trace=1       the live game, writing the script driver's trace lines to the console
//   index.html?adverts=1     the live game, each full-screen advert a placeholder to close, as on
//                            a phone (either may be given, or both)
//   index.html?script=FILE   FILE, fetched from beside the page, run through the script driver on
//                            the virtual clock: each trace line one console message, then "exit N"
// and it does for the game what a canvas cannot: the phone's keyboard, sound after the first
// tap, and the screen shown once the player has left.
'use strict';

const query = new URLSearchParams(location.search);

// The game's canvas is 720 x 1280: past 2 device pixels a CSS pixel a phone's screen shows nothing
// more of it, and each frame would cost as many more pixels. SDL sizes the canvas's buffer by
// devicePixelRatio, which the page therefore answers at most 2.
const kMostPixelRatio = 2;
{
  const ratio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ??
                Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
  Object.defineProperty(window, 'devicePixelRatio', {
    get: () => Math.min(kMostPixelRatio, ratio.get.call(window)), configurable: true,
  });
}
const canvas = document.getElementById('canvas');
const keyboard = document.getElementById('keyboard');

async function fetchBesideThePage(name) {
  const url = new URL(name, location.href);
  if (url.origin !== location.origin)
    throw new Error(`the script must come from beside the page, not ${url}`);
  const response = await fetch(url);
  if (!response.ok)
    throw new Error(`cannot fetch the script ${name}: ${response.status}`);
  return response.text();
}

// What the script driver wrote on its error stream: a script that stops says why on the page
// too, not only in the console.
const scriptErrors = [];

async function runScript(name) {
  let code;
  try {
    FS.writeFile('/script', await fetchBesideThePage(name));
    code = callMain(['--script', '/script']);
  } catch (error) {
    console.error(`escape: ${error.message}`);
    code = 2;
  }
  document.getElementById('poster-status').textContent =
      code === 0 ? 'The script ran to its end.' : `The script stopped (exit ${code}): ${scriptErrors.join(' ')}`;
  console.log(`exit ${code}`);
}

function play() {
  playBack();
  keepTheScreen();
  keepTheSound();
  const args = [];
  if (query.get('trace') === '1')
    args.push('--trace');
  if (query.get('adverts') === '1')
    args.push('--adverts');
  if (matchMedia('(prefers-reduced-motion: reduce)').matches)
    args.push('--reduced-motion');
  callMain(args);
}

var Module = {
  canvas,
  print: line => console.log(line),
  printErr: line => {
    if (query.has('script'))
      scriptErrors.push(line);
    console.error(line);
  },
  onRuntimeInitialized: () => (query.has('script') ? runScript(query.get('script')) : play()),
};

// The phone's keyboard. While the game's text field has the focus, the page's own field lies
// over it (taps still go through to the game) and has the focus, so that a phone shows its
// keyboard. The page's field holds what the player typed, and after every change to it (a key,
// a composition, a correction, a paste, swipe typing, a deletion) the game's field is set to its
// whole text; what the game's field comes to hold otherwise (a desktop's Backspace goes to the
// game as a key) is shown in the page's field in turn. A desktop's keys reach the game as before.
let keep = null;  // the bottom of what must stay in sight above the keyboard, in CSS pixels
let fieldOpen = false;  // the game's field has the focus, and the page's field stands for it

function escapeShowKeyboard(x, y, width, height, keepBottom, text) {
  Object.assign(keyboard.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
  keep = keepBottom;
  escapeKeyboardText(text);
  fieldOpen = true;
  keyboard.removeAttribute('aria-hidden');
  keyboard.focus({ preventScroll: true });
  keepInSight();
}

function escapeHideKeyboard() {
  keep = null;
  fieldOpen = false;
  keepInSight();
  // Whether a screen reader still finds the field is the mirror's to say (escape_mirror.js).
  if (document.activeElement === keyboard)
    keyboard.blur();
}

function escapeKeyboardText(text) {
  if (keyboard.value === text)
    return;  // setting it would end a composition under way
  keyboard.value = text;
  keyboard.setSelectionRange(text.length, text.length);  // the game types at the end
}

keyboard.addEventListener('keypress', event => event.stopPropagation());  // the text comes below
keyboard.addEventListener('input', () => Module.ccall('escape_set_field_text', null, ['string'], [keyboard.value]));
// Enter or Go checks nothing (the game's button does); it puts the keyboard away.
keyboard.addEventListener('keydown', event => {
  if (event.key === 'Enter')
    keyboard.blur();
});
keyboard.addEventListener('blur', () => keepInSight());

// A keyboard that comes up over the lower part of the screen shrinks the visual viewport: the
// game is lifted so that the field and what confirms it stay above the keyboard, and set down
// again once the keyboard is gone.
function keepInSight() {
  const seen = window.visualViewport?.height ?? window.innerHeight;
  const margin = 8;
  const lift = keep !== null && document.activeElement === keyboard ? Math.max(0, keep + margin - seen) : 0;
  document.body.style.setProperty('--lift', `${-lift}px`);
}
window.visualViewport?.addEventListener('resize', keepInSight);

// The phone's Back. The page keeps an entry of its own on top of the browser's history, so that
// Back (a phone's button or gesture, the browser's) stays in the page and reaches the game as its
// Back key: the title screen and the quit notice. A browser lets a page add an entry that Back
// stops at only in answer to the player, so the entry is put back on the player's next touch or
// key once Back has used it up. Leaving the page is the quit dialog's Yes.
function keepBackInThePage() {
  if (history.state?.escape !== 'back')
    history.pushState({ escape: 'back' }, '');
}
function backToTheGame() {
  Module.ccall('escape_back', null, [], []);
}
function playBack() {
  addEventListener('pointerdown', keepBackInThePage, true);
  addEventListener('keydown', keepBackInThePage, true);
  addEventListener('popstate', backToTheGame);
}

// A phone drops a page's WebGL context under memory pressure or in the background. Unless the
// page says otherwise the browser never gives it back; the game stands still meanwhile, and once
// it is back makes its window anew and goes on.
function keepTheScreen() {
  canvas.addEventListener('webglcontextlost', event => {
    event.preventDefault();
    Module.ccall('escape_screen_lost', null, [], []);
  });
  canvas.addEventListener('webglcontextrestored', () => Module.ccall('escape_screen_back', null, [], []));
}

// A phone's browser holds a page's sound back until the player touches the page, and may refuse
// the first asking; SDL asks once. The page asks again at every touch, click and key until the
// sound runs, and stops it while the page is hidden (a phone's other app, a locked screen).
function keepTheSound() {
  const sound = () => Module.SDL2?.audioContext;
  const resume = () => {
    if (sound()?.state === 'suspended' && !document.hidden)
      sound().resume();
  };
  for (const type of ['pointerup', 'touchend', 'click', 'keydown'])
    addEventListener(type, resume, true);
  document.addEventListener('visibilitychange', () => (document.hidden ? sound()?.suspend() : resume()));
}

// Called by the game once the player has left by the quit dialog: a page cannot close itself,
// so it says so and offers the way back in.
function escapeLeft() {
  // Back is the browser's again.
  removeEventListener('pointerdown', keepBackInThePage, true);
  removeEventListener('keydown', keepBackInThePage, true);
  removeEventListener('popstate', backToTheGame);
  canvas.hidden = true;
  document.getElementById('left').hidden = false;
}
document.getElementById('again').addEventListener('click', () => location.reload());
