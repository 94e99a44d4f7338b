// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole frame at one factor, centred in the viewport, before the model has loaded.

// The desktop window scales the same way (ui/Skalierung.h); the page can't ask the model, which is
// not loaded yet when the first frame is drawn. The frame's start size is its size in the style sheet
// built from the model's table, at which it fills the viewport exactly.
const wurzel = document.getElementById('Steinrahmen');

function skalieren() {
  const breite = wurzel.offsetWidth;
  const hoehe = wurzel.offsetHeight;
  const s = Math.min(window.innerWidth / breite, window.innerHeight / hoehe);
  const x0 = (window.innerWidth - s * breite) / 2;
  const y0 = (window.innerHeight - s * hoehe) / 2;
  wurzel.style.transform = `translate(${x0}px, ${y0}px) scale(${s})`;
}
window.addEventListener('resize', skalieren);
skalieren();
