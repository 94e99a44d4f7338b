// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys on the cells, which are one stop of the Tab order; the model keeps the focus cell.

import { Taste, tastatur } from './modell.js';
import { brett } from './steuer.js';
import { handle } from './zeichnen.js';

const tasten = {
  ArrowLeft: Taste.Links,
  ArrowRight: Taste.Rechts,
  ArrowUp: Taste.Hoch,
  ArrowDown: Taste.Runter,
  ' ': Taste.Druecken,
  Enter: Taste.Druecken,
  ContextMenu: Taste.Markieren,
};
brett.addEventListener('focus', () => handle(() => tastatur.betreten()));
brett.addEventListener('keydown', (e) => {
  // Shift+F10 is the platform's keyboard form of a right click.
  const taste = e.key === 'F10' && e.shiftKey && !e.ctrlKey && !e.altKey ? Taste.Markieren : tasten[e.key];
  if (taste === undefined) return;
  e.preventDefault();
  handle(() => tastatur.taste(taste, e, e.repeat));
});
