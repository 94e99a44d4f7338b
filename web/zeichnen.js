// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page shows the model's state: after each handled event it redraws what changed, and it runs the blink.

import { modul, Rahmen, rahmen, tastatur } from './modell.js';
import { aktivFarbe, bndln, brett, entBndln, meldung, stein, zahl } from './steuer.js';

const marke = Rahmen.marke();
// What the page shows now; the page's HTML starts with the model's start state.
const gezeigt = {
  zellen: stein.map((_, i) => rahmen.BelegungAn(i)),
  anzahl: zahl.map((_, f) => rahmen.FeldAnzahl(f)),
  fokus: -1,
};
let blinken = 0;

function text(e, t) {
  if (e.textContent !== t) e.textContent = t;
}

function attribut(e, name, wert) {
  if (e.getAttribute(name) !== wert) e.setAttribute(name, wert);
}

function zellenZeigen() {
  for (let i = 0; i < stein.length; ++i) {
    const b = rahmen.BelegungAn(i);
    const alt = gezeigt.zellen[i];
    if (b.farbe === alt.farbe && b.markiert === alt.markiert) continue;
    gezeigt.zellen[i] = b;
    const e = stein[i];
    e.classList.remove('f1', 'f2');
    if (b.farbe) e.classList.add(`f${b.farbe}`);
    e.textContent = b.markiert ? marke : '';
    e.setAttribute('aria-label', modul.steinText(rahmen, i));
  }
}

function zeichnen() {
  zellenZeigen();
  for (let f = 0; f < zahl.length; ++f) {
    const anzahl = rahmen.FeldAnzahl(f);
    if (anzahl === gezeigt.anzahl[f]) continue;
    gezeigt.anzahl[f] = anzahl;
    zahl[f].textContent = String(anzahl);
    zahl[f].setAttribute('aria-label', modul.zahlText(f, anzahl));
  }
  for (const i of [0, 1]) {
    text(aktivFarbe[i], rahmen.AktivFarbeCaption(i));
    attribut(aktivFarbe[i], 'aria-checked', String(rahmen.AktuelleFarbe() === i + 1));
  }
  const fokus = tastatur.fokus();
  if (fokus !== gezeigt.fokus) {
    if (gezeigt.fokus >= 0) stein[gezeigt.fokus].classList.remove('fokus');
    if (fokus >= 0) {
      stein[fokus].classList.add('fokus');
      brett.setAttribute('aria-activedescendant', stein[fokus].id);
    }
    gezeigt.fokus = fokus;
  }
  for (let i = 0; i < bndln.length; ++i) {
    text(bndln[i], rahmen.BndlnCaption(i));
    text(entBndln[i + 1], rahmen.EntBndlnCaption(i + 1));
    attribut(bndln[i], 'aria-description', modul.bndlnBeschreibung(rahmen, i));
    attribut(entBndln[i + 1], 'aria-description', modul.entBndlnBeschreibung(rahmen, i + 1));
  }
  // Said once, in one place: the controls themselves are not live.
  const ansage = modul.ansagenAbholen(rahmen);
  if (ansage) meldung.textContent = ansage;
  if (rahmen.Timer1Enabled() && !blinken) {
    blinken = setInterval(() => handle(() => rahmen.Timer1_Timer()), Rahmen.kTimer1Ms);
  } else if (!rahmen.Timer1Enabled() && blinken) {
    clearInterval(blinken);
    blinken = 0;
  }
}

// One handled event: the model acts, then the page shows its state.
export function handle(aktion) {
  aktion();
  zeichnen();
}
