// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's controls, found by the ids that the page's HTML, built from the model, gives them.

import { Rahmen } from './modell.js';

export const nachId = (id) => document.getElementById(id);
const je = (n, id) => Array.from({ length: n }, (_, i) => nachId(id(i)));

export const wurzel = nachId('Steinrahmen');
export const brett = nachId('Brett');
export const dialog = nachId('Veraendern');
export const meldung = nachId('Meldung');
export const aktivFarbe = je(2, (i) => `AktivFarbe_${i}`);
export const stein = je(Rahmen.kFelder * Rahmen.kSteine, (i) => `Stein_${i}`);
export const zahl = je(Rahmen.kFelder, (f) => `Zahl_${f}`);
export const bndln = je(Rahmen.kFelder - 1, (i) => `Bndln_${i}`);
export const entBndln = je(Rahmen.kFelder, (i) => `EntBndln_${i}`);
export const verndAnz = je(3, (z) => `VerndAnz_${z}`);
export const verndOpt = je(3, (z) => `VerndOpt_${z}`);
export const verndOp = je(3, (z) => `VerndOp_${z}`);

// The cell an event happened on, or -1.
export const zelle = (e) =>
  e.target instanceof HTMLElement && e.target.classList.contains('stein') ? Number(e.target.dataset.index) : -1;
