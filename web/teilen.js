// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The share panel, opened by Teilen: the board's link as a QR code and as text, to copy or to hand to
// the system's share sheet. The link is built from the board the model holds, not from the address,
// which follows it up to a second later, and follows each input while the panel is open.

import { handeln } from './eingang.js';
import { oeffnen, schliessbar } from './fenster.js';
import { linkMit } from './link.js';
import { gewaehlt } from './sprache.js';
import { nachId } from './steuer.js';

const fenster = nachId('TeilenFenster');
const qr = nachId('QrCode');
const linkText = nachId('LinkText');
const kopiert = nachId('LinkKopiert');

// The QR code's drawing and the buttons that copy and share, loaded when the panel first opens; once
// loaded, it draws at once. Until then, and where it can't load (offline before it was ever
// needed), the panel shows no code but the link as text: never the code of a board that has gone.
let qrbild = null;
let laden = null;
let gezeigt = '';

function zeichnen() {
  qr.hidden = !qrbild;
  if (qrbild) qrbild.qrZeichnen(qr, gezeigt);
  else
    laden ??= import('./qrbild.js').then(
      (modul) => {
        qrbild = modul;
        modul.teilenKnoepfe(() => gezeigt, linkText, kopiert);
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
    gezeigt = '';
    zeigen(linkMit(rahmen.Fragment(gewaehlt)));
    oeffnen(fenster, true);
  }),
);
schliessbar(fenster, nachId('TeilenSchliessen'));

// After each input that changed the board, or the language chosen.
export function teilenNachfuehren(rahmen) {
  if (fenster.open) zeigen(linkMit(rahmen.Fragment(gewaehlt)));
}

// The code keeps its size to the viewport.
window.addEventListener('resize', () => fenster.open && zeichnen());
