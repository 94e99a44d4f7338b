// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's controls, found by the ids that the page's HTML, built from the model, gives them. How
// many of each there are is how many the HTML holds, so this module needs nothing of the model and
// the input modules can take input before it has loaded.

export const nachId = (id) => document.getElementById(id);

// The controls named `name_0`, `name_1`, …, each at its index; an index the HTML has no control for
// (the ones' field has no bundle button) stays a hole.
function reihe(name) {
  const liste = [];
  for (const e of document.querySelectorAll(`[id^="${name}_"]`)) {
    const i = Number(e.id.slice(name.length + 1));
    if (Number.isInteger(i)) liste[i] = e;
  }
  return liste;
}

export const wurzel = nachId('Steinrahmen');
export const brett = nachId('Brett');
export const dialog = nachId('Veraendern');
export const meldung = nachId('Meldung');
export const aktivFarbe = reihe('AktivFarbe');
export const stein = reihe('Stein');
export const zahl = reihe('Zahl');
export const bndln = reihe('Bndln');
export const entBndln = reihe('EntBndln');
export const verndAnz = reihe('VerndAnz');
export const verndOpt = reihe('VerndOpt');
export const verndOp = reihe('VerndOp');

// The cell an event happened on, or -1: each input's first question, so a lookup.
const zellenIndex = new Map(stein.map((e, i) => [e, i]));
export const zelle = (e) => zellenIndex.get(e.target) ?? -1;
