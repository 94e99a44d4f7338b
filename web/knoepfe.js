// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls beside the cells: the colours, the counts' arrows, the bundle buttons, and the frame's own keys.

import { Rahmen, rahmen } from './modell.js';
import { aktivFarbe, bndln, dialog, entBndln, nachId } from './steuer.js';
import { handle } from './zeichnen.js';

// Space or Enter presses a control that is no button of its own, once while held, as a button does.
export function klickUndTasten(e, druecken) {
  e.addEventListener('click', druecken);
  e.addEventListener('keydown', (ereignis) => {
    if (ereignis.key !== ' ' && ereignis.key !== 'Enter') return;
    ereignis.preventDefault();
    if (!ereignis.repeat) druecken();
  });
}

for (const i of [0, 1]) klickUndTasten(aktivFarbe[i], () => handle(() => rahmen.AktivFarbe_Click(i)));
for (let f = 0; f < Rahmen.kFelder; ++f) {
  nachId(`MehrWeniger_${f}_auf`).addEventListener('click', () => handle(() => rahmen.MehrWeniger_UpClick(f)));
  nachId(`MehrWeniger_${f}_ab`).addEventListener('click', () => handle(() => rahmen.MehrWeniger_DownClick(f)));
}
bndln.forEach((b, i) => b.addEventListener('click', () => handle(() => rahmen.Bndln_Click(i))));
entBndln.forEach((b, i) => b?.addEventListener('click', () => handle(() => rahmen.EntBndln_Click(i))));

// Keys reach the frame's handler unless they belong to the dialog; Backspace never navigates.
document.addEventListener('keydown', (e) => {
  if (e.defaultPrevented || dialog.contains(e.target)) return;
  if (e.key === 'Backspace') {
    e.preventDefault();
    handle(() => rahmen.Form_KeyPress(Rahmen.kBackspace));
  } else if (e.key.length === 1) {
    handle(() => rahmen.Form_KeyPress(e.key.codePointAt(0)));
  }
});
