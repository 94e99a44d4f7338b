// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The blink of a bundle or unbundle under way: a timer that runs while the model asks for it, each
// tick an input of its own.

import { handeln } from './eingang.js';
import { fakten, rahmen } from './modell.js';

let uhr = 0;

// Starts or stops the timer as the model now has it.
export function blinkenNachfuehren() {
  if (rahmen.Timer1Enabled() && !uhr) {
    uhr = setInterval(() => handeln((modell) => modell.rahmen.Timer1_Timer()), fakten.kTimer1Ms);
  } else if (!rahmen.Timer1Enabled() && uhr) {
    clearInterval(uhr);
    uhr = 0;
  }
}
