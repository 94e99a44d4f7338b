// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the Steinrahmen page off the devices that have kept it: put in place of the page's dienst.js,
// it is installed at their next visit, deletes the page's caches, unregisters itself, and reloads the
// pages it took over, which then come from the server (or from wherever the page has gone). A page
// from the server registers it again, which deletes nothing more and reloads nothing.

self.addEventListener('install', () => self.skipWaiting());

self.addEventListener('activate', (e) => {
  e.waitUntil(
    (async () => {
      const namen = await caches.keys();
      await Promise.all(namen.filter((n) => n.startsWith('steinrahmen-')).map((n) => caches.delete(n)));
      await self.registration.unregister();
      for (const c of await self.clients.matchAll({ type: 'window' })) c.navigate(c.url);
    })(),
  );
});
