// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's files for the next start with no network, through the service worker; where the
// browser offers none (a page served without https, say), the page simply needs the network each
// time. A page that stays open for days, as on a board, looks for a new version each hour and
// whenever it is shown again, for its next start.

const dienste = navigator.serviceWorker;
const kPruefenAlleMs = 60 * 60 * 1000;

// Looks for a new version of the worker the page registered, once it has.
const pruefen = () =>
  dienste
    .getRegistration()
    .then((r) => r?.update())
    .catch(() => {});

// The first install fetches every file once more, so it waits until the frame is drawn and the page
// idle; the looks for a new version begin at once, so that a page shown again before then looks too.
export function offlineBereitstellen() {
  if (!dienste) return;
  setInterval(pruefen, kPruefenAlleMs);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') pruefen();
  });
  const anmelden = () => dienste.register('dienst.js').catch(() => {});
  if (window.requestIdleCallback) requestIdleCallback(anmelden, { timeout: 2000 });
  else setTimeout(anmelden, 500);
}
