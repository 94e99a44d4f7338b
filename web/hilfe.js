// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The help, opened by Hilfe or F1: a panel beside the frame, not modal, with the model's words on how
// the frame is worked, which the page's HTML holds.

import { handeln } from './eingang.js';
import { oeffnen, schliessbar } from './fenster.js';
import { nachId } from './steuer.js';

const fenster = nachId('HilfeFenster');
const teilen = nachId('TeilenFenster');
// Its text takes the focus, so that the keys scroll it and a screen reader reads it.
const zeigen = () => oeffnen(fenster, false, nachId('HilfeInhalt'));

nachId('Hilfe').addEventListener('click', () => handeln(zeigen));
// F1 is the help key, the browser's own help opens no more; not behind the modal share panel.
document.addEventListener('keydown', (e) => {
  if (e.key !== 'F1' || e.ctrlKey || e.altKey || e.metaKey || e.shiftKey || teilen.open) return;
  e.preventDefault();
  handeln(zeigen);
});
schliessbar(fenster, nachId('HilfeSchliessen'));
