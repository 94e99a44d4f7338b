// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way in, wired before the model has loaded: the mouse, fingers, the keys on the cells, the
// controls beside them, the count dialog, a board pasted or put into the address, and the bar's
// buttons with their panels. What comes meanwhile waits in the input's queue.

import './maus.js';
import './finger.js';
import './tasten.js';
import './knoepfe.js';
import './dialog.js';
import './link.js';
import './neu.js';
import './teilen.js';
import './hilfe.js';
