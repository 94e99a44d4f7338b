// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The help, opened by Hilfe or F1: a panel beside the frame, not modal, with the model's words on how
// the frame is worked, which the page's HTML holds. Escape or its close button closes it, and the
// focus goes back to where it was.

import { handeln } from './eingang.js';
import { nachId } from './steuer.js';

const fenster = nachId('HilfeFenster');
const inhalt = nachId('HilfeInhalt');
const teilen = nachId('TeilenFenster');
let vorher = null;

function oeffnen() {
  if (!fenster.open) {
    vorher = document.activeElement;
    fenster.show();
  }
  // Its text takes the focus, so that the keys scroll it and a screen reader reads it.
  inhalt.focus({ preventScroll: true });
}

nachId('Hilfe').addEventListener('click', () => handeln(oeffnen));
// F1 is the help key, the browser's own help opens no more; not behind the modal share panel.
document.addEventListener('keydown', (e) => {
  if (e.key !== 'F1' || e.ctrlKey || e.altKey || e.metaKey || e.shiftKey || teilen.open) return;
  e.preventDefault();
  handeln(oeffnen);
});

// The focus goes back at once: the dialog's close event comes a task later, when the focus may have
// moved on.
function schliessen() {
  fenster.close();
  vorher?.focus({ preventScroll: true });
  vorher = null;
}
nachId('HilfeSchliessen').addEventListener('click', schliessen);
fenster.addEventListener('keydown', (e) => {
  if (e.key !== 'Escape') return;
  e.preventDefault();
  schliessen();
});
