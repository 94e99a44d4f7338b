// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls beside the cells: the colours, the counts' arrows, the bundle buttons, and the frame's own keys.

import { handeln } from './eingang.js';
import { aktivFarbe, bndln, dialog, entBndln, nachId, zahl } from './steuer.js';

// Space or Enter presses a control that is no button of its own, once while held, as a button does.
export function klickUndTasten(e, druecken) {
  e.addEventListener('click', druecken);
  e.addEventListener('keydown', (ereignis) => {
    if (ereignis.key !== ' ' && ereignis.key !== 'Enter') return;
    ereignis.preventDefault();
    if (!ereignis.repeat) druecken();
  });
}

aktivFarbe.forEach((e, i) => klickUndTasten(e, () => handeln(({ rahmen }) => rahmen.AktivFarbe_Click(i))));
zahl.forEach((_, f) => {
  nachId(`MehrWeniger_${f}_auf`).addEventListener('click', () => handeln(({ rahmen }) => rahmen.MehrWeniger_UpClick(f)));
  nachId(`MehrWeniger_${f}_ab`).addEventListener('click', () => handeln(({ rahmen }) => rahmen.MehrWeniger_DownClick(f)));
});
bndln.forEach((b, i) => b.addEventListener('click', () => handeln(({ rahmen }) => rahmen.Bndln_Click(i))));
entBndln.forEach((b, i) => b.addEventListener('click', () => handeln(({ rahmen }) => rahmen.EntBndln_Click(i))));

// Keys reach the frame's handler unless they belong to the dialog, or to the bar and its panels;
// Backspace never navigates.
const leiste = nachId('Leiste');
document.addEventListener('keydown', (e) => {
  if (e.defaultPrevented || dialog.contains(e.target) || leiste.contains(e.target)) return;
  if (e.key === 'Backspace') {
    e.preventDefault();
    handeln(({ rahmen, fakten }) => rahmen.Form_KeyPress(fakten.kBackspace));
  } else if (e.key.length === 1) {
    const zeichen = e.key.codePointAt(0);
    handeln(({ rahmen }) => rahmen.Form_KeyPress(zeichen));
  }
});
