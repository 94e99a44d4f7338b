// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's face on the model: it wires every control once the model has loaded, runs a new version
// that waits, and keeps the page's files for offline use.

import './skalieren.js';
import './maus.js';
import './finger.js';
import './tasten.js';
import './knoepfe.js';
import './dialog.js';

// A new version that an earlier check found is waiting: this start runs it, whole, instead of the
// old one. It takes over, even while another page of the old one stays open (that page goes on with
// the files it has), and the page starts again before its frame takes any input. Should it not take
// over within seconds, this start goes on with the old version.
const dienste = navigator.serviceWorker;
const wartend = dienste?.controller ? (await dienste.getRegistration())?.waiting : null;
if (wartend) {
  dienste.addEventListener('controllerchange', () => location.reload());
  wartend.postMessage('uebernehmen');
  await new Promise((weiter) => setTimeout(weiter, 3000));
}

// Every control is wired: the input that came while the model loaded goes to it now, and the frame
// is no longer busy.
document.dispatchEvent(new Event('steinrahmen-bereit'));
document.getElementById('Steinrahmen').removeAttribute('aria-busy');
document.documentElement.dataset.bereit = '1';

// Keeps the page's files for the next start with no network; where the browser offers no service
// worker (a page served without https, say), the page simply needs the network each time. Its first
// install fetches every file once more, so it waits until the frame has been drawn. A page that stays
// open for days, as on a board, looks for a new version each hour and whenever it is shown again,
// for its next start.
const dienstAnmelden = async () => {
  const r = await dienste?.register('dienst.js').catch(() => null);
  if (!r) return;
  const pruefen = () => r.update().catch(() => {});
  setInterval(pruefen, 60 * 60 * 1000);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') pruefen();
  });
};
if (window.requestIdleCallback) requestIdleCallback(dienstAnmelden, { timeout: 2000 });
else setTimeout(dienstAnmelden, 500);
