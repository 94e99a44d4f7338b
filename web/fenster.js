// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The bar's panels open and close: each gives the focus back to where it was as it closes, at once,
// as the dialog's close event comes a task later, when the focus may have moved on; Escape closes it.

const vorher = new Map();

// `modal` for a panel over everything; `fokus`, the element in it that takes the focus.
export function oeffnen(fenster, modal, fokus) {
  if (!fenster.open) {
    vorher.set(fenster, document.activeElement);
    if (modal) fenster.showModal();
    else fenster.show();
  }
  fokus?.focus({ preventScroll: true });
}

const zurueck = (fenster) => {
  vorher.get(fenster)?.focus({ preventScroll: true });
  vorher.delete(fenster);
};

export function schliessen(fenster) {
  fenster.close();
  zurueck(fenster);
}

// Where the browser closes a modal panel itself (a device's Back button), the focus goes back then;
// the close event of a panel that was opened again since is late, and changes nothing.
export function schliessbar(fenster, knopf) {
  knopf.addEventListener('click', () => schliessen(fenster));
  fenster.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape') return;
    e.preventDefault();
    schliessen(fenster);
  });
  fenster.addEventListener('close', () => fenster.open || zurueck(fenster));
}
