// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the page speaks: the one the address carries or the tab chose, else the first of the
// browser's that the frame has; chosen in the bar's menu, kept in the tab and carried by the address
// from then on. A language's words come in two files, fetched only when it is wanted: its compiled
// catalogue, handed to the model for the words that follow the frame's state, and the page's own
// words. Meanwhile the page goes on in the language it speaks; a fetch that fails leaves it there.
// Once both are in, every word changes at once.

import { handeln } from './eingang.js';
import * as modell from './modell.js';
import { fakten, sprachen } from './modell.js';
import { nachId } from './steuer.js';
import { anwenden, holen, kSchluessel } from './worte.js';

const menue = nachId('Sprache');

// The language chosen (in the bar, by the address or kept in the tab) as the address carries it;
// -1 while the page follows the browser's.
export let gewaehlt = -1;

let nachWechsel = () => {};
// The language last asked for: a slower fetch of one asked for before it changes nothing.
let gewollt = -1;
const tabellen = new Map();

function merken(index) {
  gewaehlt = index;
  try {
    sessionStorage.setItem(kSchluessel, fakten.sprachen[index]);
  } catch {
    // No storage here: the address alone carries it.
  }
}

function sprechen(m, index, gewaehltDa) {
  if (!sprachen.waehlen(index)) return;
  anwenden(tabellen.get(index));
  menue.selectedIndex = index;
  if (gewaehltDa) merken(index);
  nachWechsel(m);
}

// Whether the model and the page's words both speak language `index` already: the start may have
// put a notice's words in another.
const sprichtSchon = (index) => index === sprachen.aktuelle() && document.documentElement.lang === fakten.sprachen[index];

// `gewaehltDa`: the language was chosen, not followed from the browser.
export function spracheWollen(index, gewaehltDa) {
  gewollt = index;
  if (gewaehltDa && sprichtSchon(index)) {
    merken(index);
    nachWechsel(null);
    return;
  }
  const code = fakten.sprachen[index];
  const laden = sprachen.geladen(index) ? null : holen(`${code}.mo`).then((a) => a.arrayBuffer());
  const worte = tabellen.has(index) ? null : holen(`${code}.json`).then((a) => a.json());
  Promise.all([laden, worte]).then(
    ([mo, tabelle]) => {
      if (tabelle) tabellen.set(index, tabelle);
      // No input of the child's: a notice that stands stays. The inputs run by now, each at once.
      if (mo && !sprachen.laden(index, new Uint8Array(mo))) return;
      if (gewollt === index) sprechen(modell, index, gewaehltDa);
    },
    () => {
      if (gewollt === index) menue.selectedIndex = sprachen.aktuelle();
    },
  );
}

// At the start, once the board is taken: `ausAdresse`, the language the address carried, or -1.
// `beiWechsel(modell)` redraws what the model says in the new language, and shows the address with
// the language chosen; with null, only the address.
export function spracheStarten(ausAdresse, beiWechsel) {
  nachWechsel = beiWechsel;
  let gemerkt = -1;
  try {
    const code = sessionStorage.getItem(kSchluessel);
    if (code !== null) gemerkt = sprachen.finde(code);
    if (code !== null && gemerkt < 0) sessionStorage.removeItem(kSchluessel);
  } catch {
    // No storage here.
  }
  // A language chosen in the menu before the page's script ran is the newest choice; the menu keeps
  // no value of its own across a reload (autocomplete off).
  const imMenue = !menueGewechselt && menue.selectedIndex !== sprachen.aktuelle() ? menue.selectedIndex : -1;
  const index = imMenue >= 0 ? imMenue : ausAdresse >= 0 ? ausAdresse : gemerkt;
  if (index >= 0) spracheWollen(index, true);
  else {
    const passend = sprachen.passend(navigator.languages ?? [navigator.language]);
    if (!sprichtSchon(passend)) spracheWollen(passend, false);
  }
}

// Whether a choice in the menu came as an input of its own, which acts once the page is ready.
let menueGewechselt = false;
menue.addEventListener('change', () => {
  menueGewechselt = true;
  const index = menue.selectedIndex;
  handeln(() => spracheWollen(index, true));
});
