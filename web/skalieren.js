// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole frame at one factor, centred in the viewport: a classic script at the top of the frame,
// so that the frame is drawn at its place from its first paint and never moves under a child's
// finger. A module would run only after the page is parsed, and the frame drawn once more.

(() => {
  const wurzel = document.getElementById('Steinrahmen');
  // The frame's start size is its size in the style sheet built from the model's table, there before
  // the frame's content is; the page can't ask the model, which is not loaded yet. Unlike the desktop
  // window, which never gets smaller than that size, the page fits the frame into any viewport,
  // smaller too, as a tablet's or a phone's.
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
})();
