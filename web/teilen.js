// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The share panel, opened by Teilen: the board's link as a QR code and as text, to copy or to hand to
// the system's share sheet. The link is built from the board the model holds, not from the address,
// which follows it up to a second later, and follows each input while the panel is open.

import { handeln } from './eingang.js';
import { linkMit } from './link.js';
import { nachId } from './steuer.js';

const fenster = nachId('TeilenFenster');
const qr = nachId('QrCode');
const linkText = nachId('LinkText');
const kopiert = nachId('LinkKopiert');
const weitergeben = nachId('Weitergeben');

// The QR code's drawing, loaded when the panel first opens; once loaded, it draws at once.
let qrbild = null;
let laden = null;
let gezeigt = '';
let vorher = null;

function zeichnen() {
  if (qrbild) {
    qrbild.qrZeichnen(qr, gezeigt);
    qr.hidden = false;
    return;
  }
  // Until it has loaded, and where it can't (offline before it was ever needed), no code shows but
  // the link as text: never the code of a board that has gone.
  qr.hidden = true;
  laden ??= import('./qrbild.js');
  laden.then(
    (modul) => {
      qrbild = modul;
      if (fenster.open) zeichnen();
    },
    () => {
      laden = null;
    },
  );
}

function zeigen(link) {
  if (link === gezeigt) return;
  gezeigt = link;
  linkText.textContent = link;
  kopiert.hidden = true;
  zeichnen();
}

nachId('Teilen').addEventListener('click', () =>
  handeln(({ rahmen }) => {
    if (fenster.open) return;
    vorher = document.activeElement;
    gezeigt = '';
    zeigen(linkMit(rahmen.Code()));
    fenster.showModal();
  }),
);

// After each input that changed the board.
export function teilenNachfuehren(rahmen) {
  if (fenster.open) zeigen(linkMit(rahmen.Code()));
}

// Escape closes it as the close button does; the focus goes back to where it was, at once: the
// dialog's close event comes a task later, when the focus may have moved on. Where the browser closes
// it itself (a device's Back button), the focus goes back then.
function focusZurueck() {
  vorher?.focus({ preventScroll: true });
  vorher = null;
}
function schliessen() {
  fenster.close();
  focusZurueck();
}
nachId('TeilenSchliessen').addEventListener('click', schliessen);
fenster.addEventListener('keydown', (e) => {
  if (e.key !== 'Escape') return;
  e.preventDefault();
  schliessen();
});
fenster.addEventListener('close', focusZurueck);
// The code keeps its size to the viewport.
window.addEventListener('resize', () => fenster.open && zeichnen());

// Where the browser refuses to write to the clipboard, the link is selected, for Ctrl+C.
nachId('LinkKopieren').addEventListener('click', () => {
  navigator.clipboard.writeText(gezeigt).then(
    () => {
      kopiert.hidden = false;
    },
    () => getSelection().selectAllChildren(linkText),
  );
});
if (navigator.share) {
  weitergeben.hidden = false;
  weitergeben.addEventListener('click', () => navigator.share({ url: gezeigt }).catch(() => {}));
}
