// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Input that came before the inputs were wired: each event that the early script (vormerken.js)
// noted is dispatched again at its target, in order, once, in the task that wired the inputs, so
// that no later input comes before it; from then on the inputs take what comes themselves.

// Without the early script, input between the frame's first paint and this script would be lost
// unseen: the page says it can't load, as when any other of its files is missing.
if (typeof window.eingabenVorgemerkt !== 'function') throw new Error('vormerken.js has not run');

// Each event's default action came with it the first time: cancelled once the inputs have had it,
// last of all its listeners, or WebKit takes a Tab's again and moves the focus on.
const schonGetan = (e) => e.preventDefault();
for (const [ereignis, ziel] of window.eingabenVorgemerkt()) {
  addEventListener(ereignis.type, schonGetan);
  ziel.dispatchEvent(ereignis);
  removeEventListener(ereignis.type, schonGetan);
}
