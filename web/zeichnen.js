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

// What each cell element shows, as last drawn, so that a redraw changes only what differs there: a
// class changed in vain costs the browser more than the model's whole move on a drag. A cell not
// drawn yet shows what the page's HTML, made from the model's start, gives it: an empty cell.
const gezeigt = new WeakMap();
const leer = { farbe: 0, markiert: false };

// Cell `zelle` of a change record of frame `r` on element `e`.
function zelleZeigen(r, e, zelle) {
  const { index, farbe, markiert } = zelle;
  const vorher = gezeigt.get(e) ?? leer;
  if (vorher.farbe !== farbe) {
    if (vorher.farbe) e.classList.remove(farbKlassen[vorher.farbe - 1]);
    if (farbe) e.classList.add(farbKlassen[farbe - 1]);
  }
  if (vorher.markiert !== markiert) e.textContent = markiert ? fakten.marke : '';
  gezeigt.set(e, zelle);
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

// Every word the model gives the cells, counts and buttons, as after a change of language.
export function worteZeichnen() {
  stein.forEach((e, i) => e.setAttribute('aria-label', rahmen.steinText(i)));
  zahl.forEach((e, f) => e.setAttribute('aria-label', zahlText(f, Number(e.textContent))));
  knoepfeZeigen();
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
