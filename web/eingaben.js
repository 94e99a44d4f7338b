// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way in, wired before the model has loaded: the mouse, fingers, the keys on the cells, the
// controls beside them and the count dialog. What comes meanwhile waits in the input's queue.

import './maus.js';
import './finger.js';
import './tasten.js';
import './knoepfe.js';
import './dialog.js';
