// The screen for a screen reader. The canvas is a picture that a screen reader cannot read, so
// the page keeps a mirror of each screen beside it, out of sight, from the game's own description
// of the screen (page_mirror.cpp): the place's name as a heading, what it shows as text, its
// controls in reading order as buttons that tap them, the door's field as the page's labelled
// field (escape_page.js), the choices of an advert or dialog over the game as buttons too, and
// the page's own controls over the game (the sound switch, the notebook's button) last. While the
// notebook lies open over the game, its page stands in the screen's place: its heading and its
// lines. A live region says what is new on each screen. A button's tap goes to the game as a tap
// naming its control, in its turn with the other input, as a tap on the canvas would.
'use strict';

const kNewsKept = 4;  // pieces of news kept in the live region

const mirror = {
  screen: document.getElementById('mirror-screen'),
  name: document.getElementById('mirror-name'),
  lines: document.getElementById('mirror-lines'),
  controls: document.getElementById('mirror-controls'),
  services: document.getElementById('mirror-services'),
  page: document.getElementById('mirror-page'),
  overlays: document.getElementById('mirror-overlays'),
  news: document.getElementById('mirror-news'),
  told: null,      // the screen last mirrored, as the game described it
  fieldTap: null,  // taps the door's field, while the screen has one
};

function mirrorButton(caption, tap) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = caption;
  button.addEventListener('click', tap);
  return button;
}

function mirrorTexts(lines) {
  return lines.map(line => {
    const p = document.createElement('p');
    p.textContent = line;
    return p;
  });
}

// The door's field is the page's own field, which the phone's keyboard types into: a place in
// the mirror's reading order stands for it.
function mirrorField(index, serial) {
  const place = document.createElement('div');
  place.setAttribute('aria-owns', keyboard.id);
  mirror.fieldTap = () => Module.ccall('escape_mirror_tap', null, ['number', 'number'], [serial, index]);
  return place;
}

// What the screen reader meets: the controls only while the scene holds the screen and nothing
// stands over it (the choices of the services component's dialog instead, or the notebook).
function mirrorControls(now) {
  mirror.fieldTap = null;
  if (!now.held || now.modal || now.page.length > 0)
    return [];
  return now.screen.controls.map((control, index) => control.kind === 'field'
    ? mirrorField(index, now.serial)
    : mirrorButton(control.caption + (control.allSeen ? ' (all seen)' : control.seen ? ' (seen)' : ''),
                   () => Module.ccall('escape_mirror_tap', null, ['number', 'number'], [now.serial, index])));
}

function mirrorServices(now) {
  return [...mirrorTexts(now.services.lines),
          ...now.services.choices.map((choice, i) => mirrorButton(choice, () =>
            Module.ccall('escape_mirror_choose', null, ['number'], [i + 1])))];
}

// The page that a control over the game lays over all of it (the open notebook): its first text
// is its heading.
function mirrorPage(texts) {
  const [heading, ...lines] = texts;
  const h2 = document.createElement('h2');
  h2.tabIndex = -1;
  h2.textContent = heading ?? '';
  mirror.page.replaceChildren(h2, ...mirrorTexts(lines));
  mirror.page.hidden = texts.length === 0;
  mirror.screen.hidden = texts.length > 0;
}

// The controls over the game keep their buttons: only what they say changes (the sound switch's
// button says which way it turns the sound), so that a reader stays on the one just pressed.
function mirrorOverlays(overlays) {
  overlays.forEach((words, index) => {
    const button = mirror.overlays.children[index] ?? mirror.overlays.appendChild(mirrorButton('', () =>
      Module.ccall('escape_mirror_overlay', null, ['number'], [index])));
    button.textContent = words;
  });
}

// What the live region says: a new screen whole, what is new on the same one (the start-up
// screen shows the title's words, which the title does not say again), and what the services
// component has come to show (its banner is said once, not with every screen).
function newsOf(before, now) {
  const texts = told => [told.screen.name, ...told.screen.lines].filter(text => text);
  const sameScreen = before && before.screen.name === now.screen.name;
  const screen = sameScreen ? texts(now).filter(text => !texts(before).includes(text)) : texts(now);
  const services = now.services.lines.filter(line => !before?.services.lines.includes(line));
  const page = now.page.filter(text => !before?.page.includes(text));
  return [...screen, ...services, ...page];
}

// Called by the game whenever what it shows has changed. Only the parts that changed are made
// again, so that a reader's place on a button stays while a notice comes and goes or the field's
// text changes.
function escapeMirror(json) {
  const now = JSON.parse(json);
  const before = mirror.told;
  const changed = part => !before || JSON.stringify(part(before)) !== JSON.stringify(part(now));
  const whole = document.getElementById('mirror');
  const focusWasHere = whole.contains(document.activeElement);
  if (changed(told => told.screen.name)) {
    mirror.name.textContent = now.screen.name;
    mirror.name.hidden = !now.screen.name;
  }
  if (changed(told => told.screen.lines))
    mirror.lines.replaceChildren(...mirrorTexts(now.screen.lines));
  if (changed(told => [told.serial, told.held, told.modal, told.page.length > 0,
                       told.screen.controls.map(c => [c.caption, c.seen, c.allSeen])]))
    mirror.controls.replaceChildren(...mirrorControls(now));
  if (changed(told => told.page))
    mirrorPage(now.page);
  if (changed(told => [told.modal, told.services]))
    mirror.services.replaceChildren(...mirrorServices(now));
  if (changed(told => told.overlays))
    mirrorOverlays(now.overlays);
  const field = now.screen.controls.find(control => control.kind === 'field');
  if (field && document.activeElement !== keyboard)
    escapeKeyboardText(field.text);
  // A screen without a field has none for a reader or the Tab key to find.
  if (mirror.fieldTap) {
    keyboard.removeAttribute('aria-hidden');
    keyboard.removeAttribute('tabindex');
  } else if (document.activeElement !== keyboard) {
    keyboard.setAttribute('aria-hidden', 'true');
    keyboard.tabIndex = -1;
  }
  // A button that took the screen with it leaves the reader on the new screen's name, or on the
  // heading of the page that came over it.
  const lost = !whole.contains(document.activeElement) || document.activeElement.closest('[hidden]');
  if (focusWasHere && lost) {
    const heading = !mirror.page.hidden ? mirror.page.firstElementChild : mirror.name.hidden ? null : mirror.name;
    (heading ?? whole.querySelector('button'))?.focus({ preventScroll: true });
  }
  // Each piece of news is added, so that none is lost to the next one coming soon after.
  const news = newsOf(before, now);
  if (news.length > 0)
    mirror.news.append(...mirrorTexts([news.join(' ')]));
  while (mirror.news.childElementCount > kNewsKept)
    mirror.news.firstElementChild.remove();
  mirror.told = now;
}

// A reader that comes to the door's field taps it, as a finger would, so that the game's field
// takes what is typed; the game gives the page's field the focus itself after a tap on the canvas.
keyboard.addEventListener('focus', () => {
  if (!fieldOpen && mirror.fieldTap)
    mirror.fieldTap();
});

// Enter or Space on a focused button is that button's own: the game's keys do not see it.
document.getElementById('mirror').addEventListener('keydown', event => {
  if (event.key === 'Enter' || event.key === ' ' || event.key === 'Tab')
    event.stopPropagation();
});
