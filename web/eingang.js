// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way from an input to the model: each input module hands its action here, as a function of
// the model. While the model loads, the actions wait, in the order they came; once the page lets
// them go, each runs once, followed by the page's redraw, and every later one runs at once.

const wartend = [];
let ausfuehren = null;

export function handeln(aktion) {
  if (ausfuehren) ausfuehren(aktion);
  else wartend.push(aktion);
}

// Whether an input waits for the model: a start that has taken one must not start again.
export const eingabeWartet = () => wartend.length > 0;

// `ausfuehren(aktion)` runs one action on the model and shows what it did.
export function freigeben(ausfuehrenMitModell) {
  ausfuehren = ausfuehrenMitModell;
  for (const aktion of wartend.splice(0)) ausfuehren(aktion);
}
