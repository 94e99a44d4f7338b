// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's face on the model: it scales the frame at once, wires every control once the model has loaded, and keeps the page's files for offline use.

import './skalieren.js';
import './maus.js';
import './finger.js';
import './tasten.js';
import './knoepfe.js';
import './dialog.js';

document.documentElement.dataset.bereit = '1';

// Keeps the page's files for the next start with no network; where the browser offers no service
// worker (a page served without https, say), the page simply needs the network each time. Its first
// install fetches every file once more, so it waits until the frame has been drawn.
const dienstAnmelden = () => navigator.serviceWorker?.register('dienst.js').catch(() => {});
if (window.requestIdleCallback) requestIdleCallback(dienstAnmelden, { timeout: 2000 });
else setTimeout(dienstAnmelden, 500);
