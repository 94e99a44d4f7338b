// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Warms the page up while it is idle after its start: a finger's drag over every cell, run on a model
// and cells of its own that nobody sees, so that the code a drag runs is compiled and optimised
// before the child's first drag, which then runs as smoothly as any later one. It runs in short
// slices, each while the page has nothing else to do.

import { aenderungenAbholen, modul } from './modell.js';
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

export function vorwaermen() {
  const rahmen = new modul.Rahmen();
  const beruehrung = new modul.Beruehrung(rahmen);
  const zellen = stein.map(() => document.createElement('span'));
  const zahlen = zahl.map(() => document.createElement('span'));
  const finger = 1;
  beruehrung.runter(finger, 0, true);
  let i = 1;
  const scheibe = (frist) => {
    for (let n = 0; i < zellen.length && n < kZuegeJeScheibe && frist.timeRemaining() > 0; ++i, ++n) {
      beruehrung.bewegt(finger, i);
      zellenZeigen(rahmen, aenderungenAbholen(rahmen), zellen, zahlen);
    }
    if (i < zellen.length) {
      wennFrei(scheibe);
      return;
    }
    beruehrung.hoch(finger);
    beruehrung.delete();
    rahmen.delete();
  };
  wennFrei(scheibe);
}
