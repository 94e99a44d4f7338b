// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first script, which needs nothing of the model: it scales the frame, keeps every input
// that comes before the model is ready and hands it on then, in order, loads the page's scripts, and
// says in place of the frame why the page can't run when its start fails.

// Scaled from here too, so that a frame whose other scripts fail to load still fits the window;
// loaded, not imported, so that this script runs whatever fails.
import('./skalieren.js').catch(() => {});

const wurzel = document.getElementById('Steinrahmen');

// The inputs that the page's own scripts handle, held until they can.
const arten = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'mousedown', 'mousemove', 'mouseup', 'click', 'contextmenu', 'keydown', 'keyup', 'focus'];
const gehalten = [];
let fertig = false;

function halten(e) {
  if (!e.isTrusted) return;
  const imRahmen = e.target instanceof Node && wurzel.contains(e.target);
  if (e.type === 'focus' && !imRahmen) return;
  gehalten.push(e);
  if (!imRahmen) return;
  // What the page does with these once it runs: a finger brings no mouse events, a press on a cell
  // selects no text, and the browser's menu stays away from the frame.
  if ((e.type === 'pointerdown' && e.pointerType !== 'mouse') || (e.type === 'mousedown' && e.target.classList.contains('stein')) || e.type === 'contextmenu')
    e.preventDefault();
}
for (const art of arten) window.addEventListener(art, halten, true);

// Every field an event was made with, so that it can be made again.
const felder = ['bubbles', 'cancelable', 'composed', 'detail', 'screenX', 'screenY', 'clientX', 'clientY', 'ctrlKey', 'shiftKey', 'altKey', 'metaKey', 'button', 'buttons', 'pointerId', 'width', 'height', 'pressure', 'tiltX', 'tiltY', 'pointerType', 'isPrimary', 'key', 'code', 'location', 'repeat'];
function nochEinmal(e) {
  const init = {};
  for (const f of felder) if (f in e) init[f] = e[f];
  // A pointer's events go to what is under it now: a finger held its first cell while nothing
  // could let it go.
  const ziel = 'clientX' in e ? document.elementFromPoint(e.clientX, e.clientY) ?? e.target : e.target;
  ziel.dispatchEvent(new e.constructor(e.type, init));
}

// The page's scripts say so once every control is wired to the model: each held input goes to them
// now, as if it came just then.
document.addEventListener('steinrahmen-bereit', () => {
  fertig = true;
  for (const art of arten) window.removeEventListener(art, halten, true);
  for (const e of gehalten.splice(0)) nochEinmal(e);
});

// Says why in place of the frame, once.
function melden(id) {
  if (fertig) return;
  fertig = true;
  wurzel.hidden = true;
  document.getElementById(id).hidden = false;
}
// A browser older than the page is made for lacks these: the count dialog, and the focus that shows
// only after a key.
const neuGenug = typeof HTMLDialogElement === 'function' && window.CSS?.supports?.('selector(:focus-visible)') === true;
if (!neuGenug) melden('Meldung_ZuAlt');
// The page's scripts and the model, loaded from here: a file that fails to load, a model that can't
// start and an exception before the frame is ready all end here, in every browser.
else import('./seite.js').catch(() => melden('Meldung_NichtGeladen'));
