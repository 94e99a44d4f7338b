// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's model side, loaded once the inputs are wired: the model, a waiting new version's
// take-over, the board the tab kept, and then the held input let go. From then on each input runs on
// the model, and the page shows, says, blinks and keeps what it did; the frame is no longer busy.

import { ansagen } from './ansagen.js';
import { blinkenNachfuehren } from './blinken.js';
import { freigeben } from './eingang.js';
import * as modell from './modell.js';
import { offlineBereitstellen } from './offline.js';
import { zustandHolen, zustandVormerken } from './sitzung.js';
import { wurzel } from './steuer.js';
import { neueVersionUebernehmen } from './uebernahme.js';
import { vorwaermen } from './vorwaermen.js';
import { zeichnen } from './zeichnen.js';

await neueVersionUebernehmen();

zustandHolen();
zeichnen();
blinkenNachfuehren();
freigeben((aktion) => {
  // An action that fails is reported, and the page goes on: the rest of the held input still runs,
  // and what the model did before the failure is drawn.
  try {
    aktion(modell);
  } catch (fehler) {
    console.error(fehler);
  }
  const { zustand, ansagen: zuSagen, knoepfe } = zeichnen();
  if (zuSagen) ansagen();
  // The blink starts and stops with a move, which changes the buttons.
  if (knoepfe) blinkenNachfuehren();
  if (zustand) zustandVormerken();
});
wurzel.removeAttribute('aria-busy');
document.documentElement.dataset.bereit = '1';

offlineBereitstellen();
vorwaermen();
