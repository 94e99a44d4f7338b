// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys on the cells, which are one stop of the Tab order; the model keeps the focus cell.

import { handeln } from './eingang.js';
import { brett } from './steuer.js';

// Each key by the name of the model's key it is.
const tasten = {
  ArrowLeft: 'Links',
  ArrowRight: 'Rechts',
  ArrowUp: 'Hoch',
  ArrowDown: 'Runter',
  ' ': 'Druecken',
  Enter: 'Druecken',
  ContextMenu: 'Markieren',
};
brett.addEventListener('focus', () => handeln(({ tastatur }) => tastatur.betreten()));
brett.addEventListener('keydown', (e) => {
  // Shift+F10 is the platform's keyboard form of a right click.
  const taste = e.key === 'F10' && e.shiftKey && !e.ctrlKey && !e.altKey ? 'Markieren' : tasten[e.key];
  if (taste === undefined) return;
  e.preventDefault();
  handeln(({ tastatur, Taste }) => tastatur.taste(Taste[taste], e, e.repeat));
});
