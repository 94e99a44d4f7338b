// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole frame at one factor, centred in the viewport: a classic script at the top of the frame,
// so that the frame is drawn at its place from its first paint and never moves under a child's
// finger. A module would run only after the page is parsed, and the frame drawn once more.

(() => {
  const wurzel = document.getElementById('Steinrahmen');
  // The frame's start size stands in the style sheet built from the model's table, there before the
  // frame's content is; the page can't ask the model, which is not loaded yet. Unlike the desktop
  // window, which never gets smaller than that size, the page fits the frame into any viewport,
  // smaller too, as a tablet's or a phone's.
  const stil = getComputedStyle(wurzel);
  const breite = Number(stil.getPropertyValue('--breite'));
  const hoehe = Number(stil.getPropertyValue('--hoehe'));
  // The frame is laid out at the factor, not drawn scaled: a border scaled below a pixel is rounded
  // away by some engines. The viewport is the layout viewport's, which a phone's or tablet's browser
  // keeps at the device's width as long as nothing is wider, and which a pinch's zoom leaves alone.
  function skalieren() {
    const w = document.documentElement.clientWidth;
    const h = document.documentElement.clientHeight;
    const s = Math.min(w / breite, h / hoehe);
    wurzel.style.setProperty('--s', String(s));
    // A border line as thick as the factor, never thinner than a pixel, as on the desktop.
    wurzel.style.setProperty('--linie', `${Math.max(1, Math.round(s))}px`);
    wurzel.style.left = `${(w - s * breite) / 2}px`;
    wurzel.style.top = `${(h - s * hoehe) / 2}px`;
  }
  window.addEventListener('resize', skalieren);
  skalieren();
})();
