// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The mouse on the cells: presses and moves go to the model's handlers; the right button never opens the browser's menu.

import { handeln } from './eingang.js';
import { brett, dialog, wurzel, zelle } from './steuer.js';

// The DOM numbers its buttons left, middle, right; the model names them.
const knoepfe = ['Links', 'Mitte', 'Rechts'];

// A touch or a pen comes as pointer events to the finger's module, and never as these.
brett.addEventListener('mousedown', (e) => {
  const i = zelle(e);
  if (i < 0) return;
  // No text selection, drag or focus change from a press on the cells.
  e.preventDefault();
  const knopf = knoepfe[e.button] ?? 'Keiner';
  handeln(({ rahmen, Knopf }) => rahmen.Stein_MouseDown(i, Knopf[knopf], e));
});
brett.addEventListener('mousemove', (e) => {
  const i = zelle(e);
  if (i >= 0) handeln(({ rahmen }) => rahmen.Stein_MouseMove(i, e));
});

wurzel.addEventListener('contextmenu', (e) => {
  if (!dialog.contains(e.target)) e.preventDefault();
});
