// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the model says to a screen reader after an input (a move begun or completed, what the dialog
// did), said once, in one status region: the controls themselves are not live.

import { rahmen } from './modell.js';
import { meldung } from './steuer.js';

export function ansagen() {
  const ansage = rahmen.ansagenAbholen();
  if (ansage) meldung.textContent = ansage;
}
