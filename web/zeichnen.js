// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page shows the model's state: after each handled input it redraws what changed, cells, counts,
// captions, the focus cell and the words each says to a screen reader.

import { modul, Rahmen, rahmen, tastatur } from './modell.js';
import { aktivFarbe, bndln, brett, entBndln, stein, zahl } from './steuer.js';

const marke = Rahmen.marke();
// A stone's class names its colour, one for each colour selector.
const farbKlassen = aktivFarbe.map((_, k) => `f${k + 1}`);
// What the page shows now; the page's HTML starts with the model's start state.
const gezeigt = {
  zellen: stein.map((_, i) => rahmen.BelegungAn(i)),
  anzahl: zahl.map((_, f) => rahmen.FeldAnzahl(f)),
  fokus: -1,
};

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
    e.classList.remove(...farbKlassen);
    if (b.farbe) e.classList.add(`f${b.farbe}`);
    e.textContent = b.markiert ? marke : '';
    e.setAttribute('aria-label', modul.steinText(rahmen, i));
  }
}

export function zeichnen() {
  zellenZeigen();
  zahl.forEach((e, f) => {
    const anzahl = rahmen.FeldAnzahl(f);
    if (anzahl === gezeigt.anzahl[f]) return;
    gezeigt.anzahl[f] = anzahl;
    e.textContent = String(anzahl);
    e.setAttribute('aria-label', modul.zahlText(f, anzahl));
  });
  aktivFarbe.forEach((e, i) => {
    text(e, rahmen.AktivFarbeCaption(i));
    attribut(e, 'aria-checked', String(rahmen.AktuelleFarbe() === i + 1));
  });
  const fokus = tastatur.fokus();
  if (fokus !== gezeigt.fokus) {
    if (gezeigt.fokus >= 0) stein[gezeigt.fokus].classList.remove('fokus');
    if (fokus >= 0) {
      stein[fokus].classList.add('fokus');
      brett.setAttribute('aria-activedescendant', stein[fokus].id);
    }
    gezeigt.fokus = fokus;
  }
  bndln.forEach((e, i) => {
    text(e, rahmen.BndlnCaption(i));
    attribut(e, 'aria-description', modul.bndlnBeschreibung(rahmen, i));
  });
  entBndln.forEach((e, i) => {
    text(e, rahmen.EntBndlnCaption(i));
    attribut(e, 'aria-description', modul.entBndlnBeschreibung(rahmen, i));
  });
}
