// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the share panel needs once it is open: its QR code, the link drawn from qrcode-generator's
// modules onto a canvas, dark on light in every scheme, with its quiet zone; and the buttons that
// copy the link and hand it to the system's share sheet. A module of its own, loaded when the panel
// first opens, so that a first visit does not fetch it. The page's policy allows no image from data,
// so the code is painted, not given as a picture.

import qrcode from 'qrcode-generator';

// The light margin round the code that a reader needs, in modules.
const kRuhe = 4;

export function qrZeichnen(canvas, link) {
  // The smallest version that holds the link, at the level a printed or projected code is made at.
  const qr = qrcode(0, 'M');
  qr.addData(link);
  qr.make();
  const n = qr.getModuleCount();
  const ganz = n + 2 * kRuhe;
  // At least half the viewport's shorter side, each module a whole number of device pixels, so that
  // every edge is sharp.
  const dichte = window.devicePixelRatio || 1;
  const kurz = Math.min(document.documentElement.clientWidth, document.documentElement.clientHeight);
  const modul = Math.max(1, Math.ceil((kurz * dichte) / 2 / ganz));
  const seite = ganz * modul;
  canvas.width = seite;
  canvas.height = seite;
  canvas.style.width = `${seite / dichte}px`;
  canvas.style.height = `${seite / dichte}px`;
  const g = canvas.getContext('2d');
  g.fillStyle = '#ffffff';
  g.fillRect(0, 0, seite, seite);
  g.fillStyle = '#000000';
  for (let z = 0; z < n; ++z)
    for (let s = 0; s < n; ++s) if (qr.isDark(z, s)) g.fillRect((s + kRuhe) * modul, (z + kRuhe) * modul, modul, modul);
}

// The buttons show once they work: copy, and share where the system has a share sheet. `link()` is
// the link the panel shows; where the browser refuses to write to the clipboard, it is selected
// there, for Ctrl+C.
export function teilenKnoepfe(link, linkText, kopiert) {
  const kopieren = document.getElementById('LinkKopieren');
  kopieren.hidden = false;
  kopieren.addEventListener('click', () =>
    navigator.clipboard.writeText(link()).then(
      () => {
        kopiert.hidden = false;
      },
      () => getSelection().selectAllChildren(linkText),
    ),
  );
  const weitergeben = document.getElementById('Weitergeben');
  if (!navigator.share) return;
  weitergeben.hidden = false;
  weitergeben.addEventListener('click', () => navigator.share({ url: link() }).catch(() => {}));
}
