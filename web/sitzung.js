// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the child's board in the tab: the model's state as its text in the tab's sessionStorage soon
// after each change, and at once when the page is hidden or left, read back at the start. So a
// reload, a tab the browser threw away in the background and back/forward find the board as it was;
// a new tab or window starts empty, as the program does. Where the browser refuses the storage, the
// page works as without it and says nothing.

import { rahmen } from './modell.js';

const kSchluessel = 'steinrahmen';
// Changes are kept at most this often: writing the text takes longer than a drag's move itself.
const kAbstandMs = 250;
let faellig = 0;

// Takes the kept board, if the tab holds one the model accepts, and says whether it did; a text it
// refuses, or one that made it fail, is dropped, so that the next start does not meet it again.
export function zustandHolen() {
  let text = null;
  try {
    text = sessionStorage.getItem(kSchluessel);
  } catch {
    // No storage here.
  }
  if (text === null) return false;
  let genommen = false;
  try {
    genommen = rahmen.ZustandLesen(text);
  } catch (fehler) {
    console.error(fehler);
  }
  if (genommen) return true;
  try {
    sessionStorage.removeItem(kSchluessel);
  } catch {
    // No storage here.
  }
  return false;
}

function zustandSichern() {
  clearTimeout(faellig);
  faellig = 0;
  try {
    sessionStorage.setItem(kSchluessel, rahmen.ZustandText());
  } catch {
    // No storage here, or it is full: the board lives as long as the page.
  }
}

// The page calls this when the model says the state changed.
export function zustandVormerken() {
  if (!faellig) faellig = setTimeout(zustandSichern, kAbstandMs);
}

// The boards' codes this tab last wrote into its address, the newest two. A reload takes the
// address before the page, as it is left, can write the newest board into it: a start that finds
// either there takes the kept board, which is as new or newer.
const kAdresse = 'steinrahmen-adresse';
const gemerkt = () => sessionStorage.getItem(kAdresse)?.split(' ') ?? [];
export function adresseMerken(code) {
  try {
    sessionStorage.setItem(kAdresse, [...gemerkt().slice(-1), code].join(' '));
  } catch {
    // No storage here: the address alone carries the board.
  }
}
export function adresseGemerkt(code) {
  try {
    return gemerkt().includes(code);
  } catch {
    return false;
  }
}

// A page that is reloaded, closed or hidden (a tab the browser may throw away) keeps what is due now.
const sofortSichern = () => faellig && zustandSichern();
window.addEventListener('pagehide', sofortSichern);
document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && sofortSichern());
