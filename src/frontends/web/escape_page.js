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

async function runScript(name) {
  let code;
  try {
    FS.writeFile('/script', await fetchBesideThePage(name));
    code = callMain(['--script', '/script']);
  } catch (error) {
    console.error(`escape: ${error.message}`);
    code = 2;
  }
  console.log(`exit ${code}`);
}

function play() {
  canvas.focus();
  const args = [];
  if (query.get('trace') === '1')
    args.push('--trace');
  if (query.get('adverts') === '1')
    args.push('--adverts');
  callMain(args);
}

var Module = {
  canvas,
  print: line => console.log(line),
  printErr: line => console.error(line),
  onRuntimeInitialized: () => (query.has('script') ? runScript(query.get('script')) : play()),
};

// The phone's keyboard. While the game's text field has the focus, the page's own field lies
// over it (taps still go through to the game) and has the focus, so that a phone shows its
// keyboard. What is typed there goes to the game as text, and a deletion as Backspace; a
// desktop keyboard's keys reach the game as before, its text by the same way as the phone's.
const kSentinel = ' ';  // something to delete, so that Backspace in an empty field is still seen

function escapeShowKeyboard(x, y, width, height) {
  Object.assign(keyboard.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
  keyboard.value = kSentinel;
  keyboard.focus({ preventScroll: true });
}

function escapeHideKeyboard() {
  if (document.activeElement === keyboard)
    canvas.focus({ preventScroll: true });
}

keyboard.addEventListener('keypress', event => event.stopPropagation());  // the text comes below
keyboard.addEventListener('input', () => {
  const typed = keyboard.value;
  keyboard.value = kSentinel;
  if (typed.length < kSentinel.length)
    Module.ccall('escape_delete_backward', null, [], []);
  else if (typed.length > kSentinel.length)
    Module.ccall('escape_type_text', null, ['string'], [typed.slice(kSentinel.length)]);
});

// Called by the game once the player has left by the quit dialog: a page cannot close itself,
// so it says so and offers the way back in.
function escapeLeft() {
  canvas.hidden = true;
  document.getElementById('left').hidden = false;
}
document.getElementById('again').addEventListener('click', () => location.reload());
