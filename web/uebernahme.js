// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A new version that an earlier look found waiting takes over at this start, so that the page runs
// one version whole instead of the old one's files. It takes over even while another page of the old
// version stays open (that page goes on with the files it has); the page then starts again, before
// the held input is let go. Should it not take over within seconds, this start goes on with the old
// version, and a take-over that comes later leaves the page alone.

const dienste = navigator.serviceWorker;
const kWartezeitMs = 3000;

// Resolves once this start may go on with the version it runs.
export async function neueVersionUebernehmen() {
  const wartend = dienste?.controller ? (await dienste.getRegistration())?.waiting : null;
  if (!wartend) return;
  const neuStarten = () => location.reload();
  dienste.addEventListener('controllerchange', neuStarten);
  wartend.postMessage('uebernehmen');
  await new Promise((weiter) => setTimeout(weiter, kWartezeitMs));
  dienste.removeEventListener('controllerchange', neuStarten);
}
