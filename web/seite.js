// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's script: the inputs wired first, which hold what comes while the model loads; then the
// model, a waiting new version's take-over, the board the address or the tab kept, and then the
// held input let go. From then on each input runs on the model, and the page shows, says, blinks and
// keeps what it did; the frame is no longer busy. The build bundles it with every module it imports
// but the model's, so that the start is one file.

import './eingaben.js';
import './nachholen.js';
import { adresseHolen, adresseVormerken } from './adresse.js';
import { ansagen } from './ansagen.js';
import { blinkenNachfuehren } from './blinken.js';
import { dialogNachfuehren, dialogWorte } from './dialog.js';
import { freigeben } from './eingang.js';
import { adressCode, keinBrett } from './link.js';
import * as modell from './modell.js';
import { geleertNachfuehren } from './neu.js';
import { offlineBereitstellen } from './offline.js';
import { spracheStarten } from './sprache.js';
import { adresseGemerkt, zustandHolen, zustandVormerken } from './sitzung.js';
import { wurzel } from './steuer.js';
import { teilenNachfuehren } from './teilen.js';
import { neueVersionUebernehmen } from './uebernahme.js';
import { vorwaermen } from './vorwaermen.js';
import { worteZeichnen, zeichnen } from './zeichnen.js';

// What of the model's load takes the page's thread runs from here on, after the frame's first paint.
modell.modellLaden();
// The model before a take-over: a new version's worker takes over only once the old one has answered
// the page's fetches, and Chromium let the start's wait run out while the model's files were coming.
await modell.geladen;
await neueVersionUebernehmen();

// A board in the address wins over the board the tab kept: it is what the user sees. Where it is one
// this tab wrote there itself, as after a reload right after a change, or where there is none, the
// kept board is taken. Each then takes the other's.
const code = adressCode();
let ausAdresse = -1;
if ((code === '' || adresseGemerkt(code)) && zustandHolen()) adresseVormerken();
else {
  const sprache = adresseHolen();
  if (sprache !== null) {
    zustandVormerken();
    ausAdresse = sprache;
  }
}
zeichnen();
blinkenNachfuehren();
// The language, once the board is there: the address chosen, or the tab, or the browser. A change
// rewrites every word at once, and the address carries the language chosen.
spracheStarten(ausAdresse, (m) => {
  if (m) {
    worteZeichnen();
    dialogWorte(m);
    teilenNachfuehren(m.rahmen);
  }
  adresseVormerken();
});
freigeben((aktion) => {
  // A notice that a link held no board goes at the next input.
  keinBrett(null);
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
  dialogNachfuehren(modell.rahmen);
  // The notice of an emptied board, and the share panel's link, follow the board.
  if (zustand) {
    geleertNachfuehren(modell.rahmen);
    teilenNachfuehren(modell.rahmen);
    zustandVormerken();
    adresseVormerken();
  }
});
wurzel.removeAttribute('aria-busy');
document.documentElement.dataset.bereit = '1';

offlineBereitstellen();
vorwaermen();
