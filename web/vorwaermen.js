// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Warms the page up while it is idle after its start: a finger's drag over every cell, run on a model
// and cells of its own that nobody sees, so that the code a drag runs is compiled and optimised
// before the child's first drag, which then runs as smoothly as any later one. It runs in short
// slices, each while the page has nothing else to do.

import { beruehrungAn, neuerRahmen } from './modell.js';
import { stein, zahl } from './steuer.js';
import { zellenZeigen } from './zeichnen.js';

// A slice makes at most this many moves, so that an input that comes meanwhile waits little.
const kZuegeJeScheibe = 8;
// Safari has no idle callback: a slice after each other task.
const ohneFrist = { timeRemaining: () => Infinity };
function wennFrei(f) {
  if (window.requestIdleCallback) requestIdleCallback(f);
  else setTimeout(() => f(ohneFrist), 0);
}

// The first slice makes the model and the cells; each later one moves the finger on.
export function vorwaermen() {
  const finger = 1;
  let rahmen;
  let beruehrung;
  let zellen;
  let zahlen;
  let i = 1;
  const scheibe = (frist) => {
    if (!rahmen) {
      rahmen = neuerRahmen();
      rahmen.aenderungenVerwerfen();
      beruehrung = beruehrungAn(rahmen);
      zellen = stein.map(() => document.createElement('span'));
      zahlen = zahl.map(() => document.createElement('span'));
      beruehrung.runter(finger, 0, true);
      wennFrei(scheibe);
      return;
    }
    for (let n = 0; i < zellen.length && n < kZuegeJeScheibe && frist.timeRemaining() > 0; ++i, ++n) {
      beruehrung.bewegt(finger, i);
      zellenZeigen(rahmen, rahmen.aenderungenLesen(), zellen, zahlen);
    }
    if (i < zellen.length) {
      wennFrei(scheibe);
      return;
    }
    beruehrung.hoch(finger);
    beruehrung.loeschen();
    rahmen.loeschen();
  };
  wennFrei(scheibe);
}
