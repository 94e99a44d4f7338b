// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as a link, as input: Copy (Ctrl+C) with no text selected copies the page's link with
// the board; Paste (Ctrl+V) takes a board from a pasted link or code; a new board put into the
// address of the open page takes the board's place. In the count dialog, copy and paste are its own.

import { handeln } from './eingang.js';
import { gewaehlt, spracheWollen } from './sprache.js';
import { dialog, nachId } from './steuer.js';

// What a link, and what a paste, that held no board says.
export const keinBrettLink = nachId('Meldung_KeinBrett');
export const keinBrettEingefuegt = nachId('Meldung_KeinBrettEingefuegt');

// The page's address without a board, and with a fragment (the board's code, and the language
// chosen, as the model writes them), which never reaches the server; and the fragment the address
// carries, '' where it carries none.
export const ohneBrett = () => location.href.split('#')[0];
export const linkMit = (fragment) => `${ohneBrett()}#${fragment}`;
export const adressCode = () => location.hash.slice(1);

// Shows one of the notices that what came held no board the frame can show, or, with null, none.
// Every input takes it away, a drag's every move too: the page is touched, or even asked, only when
// it changes.
let gezeigt = null;
export function keinBrett(hinweis) {
  if (gezeigt === hinweis) return;
  if (gezeigt) gezeigt.hidden = true;
  gezeigt = hinweis;
  if (hinweis) hinweis.hidden = false;
}

document.addEventListener('copy', (e) => {
  if (dialog.contains(e.target) || String(getSelection()) !== '') return;
  // The address follows the board within a second; the board itself, once the model runs.
  let link = location.href;
  handeln(({ rahmen }) => {
    link = linkMit(rahmen.Fragment(gewaehlt));
  });
  e.clipboardData.setData('text/plain', link);
  e.preventDefault();
});

// Firefox pastes only into a box that takes text: Ctrl+V elsewhere pastes into a hidden one, and
// the focus goes back once the paste is done.
const fang = document.createElement('textarea');
fang.className = 'verborgen';
fang.tabIndex = -1;
fang.setAttribute('aria-hidden', 'true');
document.body.append(fang);
document.addEventListener('keydown', (e) => {
  if (e.key.toLowerCase() !== 'v' || !(e.ctrlKey || e.metaKey) || e.altKey || dialog.contains(e.target)) return;
  const vorher = document.activeElement;
  fang.focus({ preventScroll: true });
  setTimeout(() => vorher?.focus({ preventScroll: true }));
});

document.addEventListener('paste', (e) => {
  if (dialog.contains(e.target)) return;
  const text = e.clipboardData?.getData('text/plain') ?? '';
  e.preventDefault();
  handeln(({ rahmen }) => keinBrett(rahmen.CodeLesen(text) ? null : keinBrettEingefuegt));
});

// A board refused here leaves the board as it was, and the address with it; a language it carries
// is chosen.
window.addEventListener('hashchange', () => {
  const code = adressCode();
  handeln(({ rahmen }) => {
    const link = rahmen.CodeLesen(code);
    if (link) {
      if (link.sprache >= 0) spracheWollen(link.sprache, true);
      return;
    }
    keinBrett(keinBrettLink);
    history.replaceState(history.state, '', linkMit(rahmen.Fragment(gewaehlt)));
  });
});
