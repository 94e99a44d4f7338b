// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Fingers on the cells: their stories go to the model's gesture, which turns them into the mouse handlers.

import { handeln } from './eingang.js';
import { brett, zelle } from './steuer.js';

// The gesture follows the finger that counts; every finger is told to it. A touch anywhere else is a
// click on what it hits. The browser would hold a finger's events on the cell it came down on; let
// go, each event comes to the cell under the finger, found by the browser's own hit test, and the
// window hears them all, wherever the finger goes.
// A hold counts from the moment the finger came down, not from when the model saw it: a finger held
// through the start is a hold. `haltFrist` is when the hold of the finger the gesture follows falls
// due; an event of any finger from then on finds the hold made first, and the timer makes it for a
// finger that stays.
let haltUhr = 0;
let haltFrist = Infinity;
const haltenEnde = (beruehrung) => {
  // No hold pending: nothing to end, and no call into the model on each move of a drag.
  if (!haltUhr && haltFrist === Infinity) return;
  if (beruehrung.haltenMoeglich()) return;
  clearTimeout(haltUhr);
  haltUhr = 0;
  haltFrist = Infinity;
};
const faellig = (beruehrung, zeit) => {
  if (zeit < haltFrist) return;
  haltFrist = Infinity;
  beruehrung.gehalten();
};
brett.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'mouse') return;
  // No mouse events, focus change or text selection follow the finger.
  e.preventDefault();
  if (e.target.hasPointerCapture(e.pointerId)) e.target.releasePointerCapture(e.pointerId);
  const i = zelle(e);
  const zeit = e.timeStamp;
  handeln(({ beruehrung, fakten }) => {
    faellig(beruehrung, zeit);
    // The browser's first finger of a touch is its primary one; another beside it makes a pinch.
    if (beruehrung.runter(e.pointerId, i, e.isPrimary)) {
      const frist = zeit + fakten.kHaltezeitMs;
      haltFrist = frist;
      clearTimeout(haltUhr);
      haltUhr = setTimeout(() => handeln((modell) => faellig(modell.beruehrung, frist)), Math.max(0, frist - performance.now()));
    }
    haltenEnde(beruehrung);
  });
});
const finger = (art, wie) =>
  window.addEventListener(art, (e) => {
    if (e.pointerType === 'mouse') return;
    const i = zelle(e);
    const zeit = e.timeStamp;
    handeln(({ beruehrung }) => {
      faellig(beruehrung, zeit);
      wie(beruehrung, e, i);
      haltenEnde(beruehrung);
    });
  });
finger('pointermove', (beruehrung, e, i) => beruehrung.bewegt(e.pointerId, i));
finger('pointerup', (beruehrung, e) => beruehrung.hoch(e.pointerId));
finger('pointercancel', (beruehrung, e) => beruehrung.abbrechen(e.pointerId));
// A finger's drag over the cells is the page's, never the start of a scroll: the browser would
// otherwise begin a fling, and stopping it swallows the tap that comes right after. Two fingers stay
// the browser's, to zoom and pan.
brett.addEventListener(
  'touchmove',
  (e) => {
    if (e.touches.length === 1) e.preventDefault();
  },
  { passive: false },
);
