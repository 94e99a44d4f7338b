// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start: the first module, which needs nothing of the model. It loads the page's script,
// or says in place of the frame why the page can't run, and beside it when the start takes long. The
// script is loaded, not imported, so that this one runs whatever of it fails; it finds the frame
// itself for the same reason.

const wurzel = document.getElementById('Steinrahmen');
// Long enough for an old tablet on a slow network, short enough for a child who waits.
const kLaedtNochMs = 10000;
// Longer than an old tablet takes for its first paint of the frame.
const kHintergrundMs = 1000;
let gemeldet = false;

// Says why in place of the frame, once.
function melden(id) {
  if (gemeldet) return;
  gemeldet = true;
  wurzel.hidden = true;
  document.getElementById(id).hidden = false;
  inSprache();
}

// A notice is said in the reader's language: the words, which the model can't give here, come with
// a module of their own.
let uebersetzt = false;
function inSprache() {
  if (uebersetzt) return;
  uebersetzt = true;
  import('./worte.js').then((worte) => worte.ohneModell(), () => {});
}

// A browser older than the page is made for lacks these: the count dialog, and the focus that shows
// only after a key.
const neuGenug = typeof HTMLDialogElement === 'function' && window.CSS?.supports?.('selector(:focus-visible)') === true;

if (!neuGenug) {
  melden('Meldung_ZuAlt');
} else if (!wurzel.style.getPropertyValue('--s')) {
  // The script that scales the frame, before it was drawn, failed to load, as any other file of the
  // page may: a frame that may not fit the window is not offered.
  melden('Meldung_NichtGeladen');
} else {
  // A start still not done some seconds after the frame was drawn says so beside the frame and offers
  // to load the page again. The frame and what the child did meanwhile stay: should the page get
  // ready after all, the notice goes and all of it acts.
  const laedtNoch = document.getElementById('Meldung_LaedtNoch');
  const uhr = setTimeout(() => {
    laedtNoch.hidden = false;
    inSprache();
  }, kLaedtNochMs);
  document.getElementById('NeuLaden').addEventListener('click', () => location.reload());
  // The model starts loading at once, beside the frame's parse and first paint: the WebAssembly's
  // fetch and compile take no time of the page's own thread. A model that fails to load fails the
  // page's script below, which says so.
  import('./modell.js').catch(() => {});
  // The page's script runs once the frame has been painted: run at once, where its files are at
  // hand (a start from the service worker), it held the frame's first paint back by all it does. A
  // tab in the background paints nothing and runs it after a moment.
  const gezeichnet = new Promise((weiter) => {
    requestAnimationFrame(() => setTimeout(weiter));
    setTimeout(weiter, kHintergrundMs);
  });
  // A file that fails to load, a model that can't start and an exception before the frame is ready
  // all end here, in every browser.
  gezeichnet
    .then(() => import('./seite.js'))
    .catch(() => melden('Meldung_NichtGeladen'))
    .finally(() => {
      clearTimeout(uhr);
      laedtNoch.hidden = true;
    });
}
