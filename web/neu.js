// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A new, empty board from the bar, and the ways back to the board before: the notice's Zurück, while
// the model can still bring it back, and the browser's Back, one step back in the tab's history.

import { neuerEintrag } from './adresse.js';
import { handeln } from './eingang.js';
import { gewaehlt } from './sprache.js';
import { nachId } from './steuer.js';

const neu = nachId('Neu');
const geleert = nachId('Meldung_Geleert');

neu.addEventListener('click', () =>
  handeln(({ rahmen }) => {
    const vorher = rahmen.Fragment(gewaehlt);
    rahmen.Neu_Click();
    // An empty board stays as it was, and the tab's history with it.
    const jetzt = rahmen.Fragment(gewaehlt);
    if (jetzt !== vorher) neuerEintrag(vorher, jetzt);
  }),
);
nachId('Zurueck').addEventListener('click', () => handeln(({ rahmen }) => rahmen.Zurueck_Click()));

// Shows the notice exactly while the model can bring the board back; the page calls this after each
// input that changed the board. The focus on its button, which goes with it, moves to Neu.
let gezeigt = false;
export function geleertNachfuehren(rahmen) {
  const jetzt = rahmen.Geleert();
  if (jetzt === gezeigt) return;
  gezeigt = jetzt;
  if (!jetzt && geleert.contains(document.activeElement)) neu.focus({ preventScroll: true });
  geleert.hidden = !jetzt;
}
