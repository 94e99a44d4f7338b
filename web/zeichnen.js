// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page shows the model's state: after each handled input it redraws what the model's record of
// changes names, cells, counts and buttons, with the words each says to a screen reader, and the
// focus cell.

import { fakten, rahmen, tastatur, zahlText } from './modell.js';
import { aktivFarbe, bndln, brett, entBndln, stein, zahl } from './steuer.js';

// A stone's class names its colour, one for each colour selector.
const farbKlassen = aktivFarbe.map((_, k) => `f${k + 1}`);
let gezeigterFokus = -1;

function text(e, t) {
  if (e.textContent !== t) e.textContent = t;
}

function attribut(e, name, wert) {
  if (e.getAttribute(name) !== wert) e.setAttribute(name, wert);
}

// Cell `zelle` of a change record of frame `r` on element `e`.
function zelleZeigen(r, e, { index, farbe, markiert }) {
  farbKlassen.forEach((k, j) => e.classList.toggle(k, farbe === j + 1));
  e.textContent = markiert ? fakten.marke : '';
  e.setAttribute('aria-label', r.steinText(index));
}

function zahlZeigen(e, { index, anzahl }) {
  // The count's text node is changed in place: a new one, as textContent makes, costs the browser
  // several times more, on every move of a drag.
  if (e.firstChild) e.firstChild.data = String(anzahl);
  else e.textContent = String(anzahl);
  e.setAttribute('aria-label', zahlText(index, anzahl));
}

// The cells and counts that a change record of frame `r` names, on the given elements: the page's
// own, or those of a frame nobody sees.
export function zellenZeigen(r, aenderungen, zellen, zahlen) {
  for (const zelle of aenderungen.zellen) zelleZeigen(r, zellen[zelle.index], zelle);
  for (const feld of aenderungen.felder) zahlZeigen(zahlen[feld.index], feld);
}

// A button's description, in the hidden element it names.
const beschreibung = (e) => document.getElementById(e.getAttribute('aria-describedby'));
const bndlnBeschreibung = bndln.map(beschreibung);
const entBndlnBeschreibung = entBndln.map(beschreibung);

function knoepfeZeigen() {
  aktivFarbe.forEach((e, i) => {
    text(e, rahmen.AktivFarbeCaption(i));
    attribut(e, 'aria-checked', String(rahmen.AktuelleFarbe() === i + 1));
  });
  bndln.forEach((e, i) => {
    text(e, rahmen.BndlnCaption(i));
    text(bndlnBeschreibung[i], rahmen.bndlnBeschreibung(i));
  });
  entBndln.forEach((e, i) => {
    text(e, rahmen.EntBndlnCaption(i));
    text(entBndlnBeschreibung[i], rahmen.entBndlnBeschreibung(i));
  });
}

function fokusZeigen() {
  const fokus = tastatur.fokus();
  if (fokus === gezeigterFokus) return;
  if (gezeigterFokus >= 0) stein[gezeigterFokus].classList.remove('fokus');
  if (fokus >= 0) {
    stein[fokus].classList.add('fokus');
    brett.setAttribute('aria-activedescendant', stein[fokus].id);
  }
  gezeigterFokus = fokus;
}

// Redraws what changed; returns whether the state the tab keeps changed, and whether there is
// something to say.
export function zeichnen() {
  const aenderungen = rahmen.aenderungenLesen();
  zellenZeigen(rahmen, aenderungen, stein, zahl);
  if (aenderungen.knoepfe) knoepfeZeigen();
  fokusZeigen();
  return aenderungen;
}
