// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's files for the next start with no network, through the service worker; where the
// browser offers none (a page served without https, say), the page simply needs the network each
// time. A page that stays open for days, as on a board, looks for a new version each hour and
// whenever it is shown again, for its next start.

const dienste = navigator.serviceWorker;
const kPruefenAlleMs = 60 * 60 * 1000;

async function anmelden() {
  const r = await dienste?.register('dienst.js').catch(() => null);
  if (!r) return;
  const pruefen = () => r.update().catch(() => {});
  setInterval(pruefen, kPruefenAlleMs);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') pruefen();
  });
}

// The first install fetches every file once more, so it waits until the frame is drawn and the page idle.
export function offlineBereitstellen() {
  if (window.requestIdleCallback) requestIdleCallback(anmelden, { timeout: 2000 });
  else setTimeout(anmelden, 500);
}
