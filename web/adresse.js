// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the board in the page's address, so that the address bar, a bookmark, a share sheet and a
// duplicated tab all carry it. A start whose address carries a board starts with it; one whose
// address carries none the frame can show starts empty and says so.

import { adressCode, keinBrett, keinBrettLink, linkMit, ohneBrett } from './link.js';
import { rahmen } from './modell.js';
import { gewaehlt } from './sprache.js';
import { adresseMerken } from './sitzung.js';

// At most once a second, and at once when the page is hidden or left: Safari refuses more than 100
// changes of the address in 30 seconds.
const kAbstandMs = 1000;
let faellig = 0;
let zuletzt = -kAbstandMs;

function schreiben() {
  clearTimeout(faellig);
  faellig = 0;
  zuletzt = performance.now();
  const fragment = rahmen.Fragment(gewaehlt);
  adresseMerken(fragment);
  try {
    history.replaceState(history.state, '', linkMit(fragment));
  } catch {
    // Refused all the same: the address catches up at the next change.
  }
}

// The page calls this when the model says the state changed, or the language chosen did.
export function adresseVormerken() {
  if (!faellig) faellig = setTimeout(schreiben, Math.max(0, zuletzt + kAbstandMs - performance.now()));
}

// A new board leaves the one before one step back in the tab's history, for Back to bring back: the
// current entry takes the board before at once, as the address may lag behind it, and a new entry
// the new board.
export function neuerEintrag(vorher, jetzt) {
  clearTimeout(faellig);
  faellig = 0;
  zuletzt = performance.now();
  try {
    history.replaceState(history.state, '', linkMit(vorher));
    history.pushState(null, '', linkMit(jetzt));
  } catch {
    // Refused: the address catches up at the next change, and Zurück still brings the board back.
  }
  adresseMerken(jetzt);
}

// Takes the board the address carries; null when it carries none, else the index of the language
// it carries with the board, -1 for none or where the board is refused. A board refused goes from
// the address too, so that the next start does not meet it again.
export function adresseHolen() {
  const code = adressCode();
  if (code === '') return null;
  const link = rahmen.CodeLesen(code);
  if (!link) {
    keinBrett(keinBrettLink);
    history.replaceState(history.state, '', ohneBrett());
  }
  return link?.sprache ?? -1;
}

const sofort = () => faellig && schreiben();
window.addEventListener('pagehide', sofort);
document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && sofort());
