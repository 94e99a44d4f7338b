// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole frame at one factor, centred in the viewport, and the bar above it: a classic script at
// the top of the frame, so that the frame and the bar are drawn at their places from their first
// paint and never move under a child's finger. A module would run only after the page is parsed,
// and the frame drawn once more.

(() => {
  const wurzel = document.getElementById('Steinrahmen');
  const seite = document.documentElement;
  // The frame's start size stands in the style sheet built from the model's table, there before the
  // frame's content is; the page can't ask the model, which is not loaded yet. Unlike the desktop
  // window, which never gets smaller than that size, the page fits the frame into any viewport,
  // smaller too, as a tablet's or a phone's. So does the band along its top that holds no control
  // under the bar.
  const stil = getComputedStyle(wurzel);
  const breite = Number(stil.getPropertyValue('--breite'));
  const hoehe = Number(stil.getPropertyValue('--hoehe'));
  const freiOben = Number(stil.getPropertyValue('--frei-oben'));
  // The bar's buttons take a finger: never lower than a finger's target, and on a large board as
  // large as the frame's controls grow, at this height for each unit of the frame's factor.
  const kKnopfMin = Number(stil.getPropertyValue('--finger'));
  const kKnopfJeFaktor = 38;
  // The frame is laid out at the factor, not drawn scaled: a border scaled below a pixel is rounded
  // away by some engines. The viewport is the layout viewport's, which a phone's or tablet's browser
  // keeps at the device's width as long as nothing is wider, and which a pinch's zoom leaves alone.
  function skalieren() {
    const w = seite.clientWidth;
    const h = seite.clientHeight;
    const knopf = Math.max(kKnopfMin, Math.round((kKnopfJeFaktor * w) / breite));
    const rand = Math.round(knopf / 8);
    const leiste = knopf + 2 * rand;
    seite.style.setProperty('--knopf', `${knopf}px`);
    seite.style.setProperty('--leiste-rand', `${rand}px`);
    seite.style.setProperty('--leiste', `${leiste}px`);
    // The frame keeps its place in the whole viewport wherever the bar fits above its controls, in
    // the room above the frame and the band along its top, as on every common screen. Where it does
    // not, the frame fits between the bar and the viewport's foot, its band under the bar.
    const s = Math.max(0.01, Math.min(w / breite, h / hoehe, (h - leiste) / (hoehe - freiOben)));
    wurzel.style.setProperty('--s', String(s));
    // A border line as thick as the factor, never thinner than a pixel, as on the desktop.
    wurzel.style.setProperty('--linie', `${Math.max(1, Math.round(s))}px`);
    wurzel.style.left = `${(w - s * breite) / 2}px`;
    wurzel.style.top = `${Math.max((h - s * hoehe) / 2, leiste - s * freiOben)}px`;
  }
  window.addEventListener('resize', skalieren);
  skalieren();
})();
