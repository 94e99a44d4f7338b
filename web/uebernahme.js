// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A new version that an earlier look found waiting takes over at this start, so that the page runs
// one version whole instead of the old one's files. It takes over even while another page of the old
// version stays open (that page goes on with its own version's files, which the new worker keeps for
// it); the page then starts again, before the held input is let go. A start that has taken input by
// then never starts again: the input acts in this version, and the new one runs at the next start.
// Should it not take over within seconds, this start goes on with the old version, and a take-over
// that comes later leaves the page alone.

import { eingabeWartet } from './eingang.js';

const dienste = navigator.serviceWorker;
const kWartezeitMs = 3000;
// Asked as soon as this module runs, beside the model's load, so that the answer is there when the
// model is.
const registrierung = dienste?.controller ? dienste.getRegistration().catch(() => null) : Promise.resolve(null);

// Resolves once this start may go on with the version it runs.
export async function neueVersionUebernehmen() {
  const neue = (await registrierung)?.waiting;
  if (!neue || eingabeWartet()) return;
  let uebernommen;
  await new Promise((weiter) => {
    const uhr = setTimeout(weiter, kWartezeitMs);
    uebernommen = () => {
      if (!eingabeWartet()) {
        location.reload();
        return;
      }
      clearTimeout(uhr);
      weiter();
    };
    dienste.addEventListener('controllerchange', uebernommen);
    neue.postMessage(null);
  });
  dienste.removeEventListener('controllerchange', uebernommen);
}
