// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board kept in the tab: a reload (as a browser's start after it threw the tab away in the
// background is) finds the stones, counts, colour and a move under way as they were; a new tab starts
// empty; a kept text the model refuses, and storage the browser refuses, leave a working empty frame.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as warten } from 'node:timers/promises';

import { bereit, fuerDieDatei, klick, seiteOeffnen, warteBis, zeigtModell, zustand } from './hilfen.mjs';

const umgebung = fuerDieDatei();
const kSchluessel = 'steinrahmen';

// What a reload must bring back: everything but the blink's phase.
const bleibend = ({ inhalt, farben, anzahl, aktivFarbe, wartet }) => ({ inhalt, farben, anzahl, aktivFarbe, wartet });

describe('the board kept in the tab', () => {
  test('a reload brings back stones, marks, counts, the colour and an unbundle under way, which then completes; a new tab starts empty', async () => {
    const page = await seiteOeffnen(umgebung);
    for (let i = 0; i < 3; ++i) await klick(page, 'MehrWeniger_0_auf');
    await klick(page, 'Stein_1', { taste: 'rechts' });
    await klick(page, 'AktivFarbe_1');
    await klick(page, 'Stein_100');
    await klick(page, 'Stein_100', { taste: 'rechts' });
    await klick(page, 'EntBndln_1');
    // One of the ten new stones laid in the ones.
    await klick(page, 'Stein_50');
    const vorher = await zustand(page);
    assert.deepEqual(vorher.anzahl, [4, 1, 0, 0]);
    assert.equal(vorher.wartet, true);

    await page.neuLaden();
    await bereit(page);
    assert.deepEqual(bleibend(await zustand(page)), bleibend(vorher));
    await zeigtModell(page);
    // It blinks again, and the nine stones still missing complete it.
    await warteBis(page, () => document.getElementById('EntBndln_1').textContent === '', undefined, 2000);
    await warteBis(page, () => document.getElementById('EntBndln_1').textContent === '-->', undefined, 2000);
    for (let i = 0; i < 9; ++i) await klick(page, 'MehrWeniger_0_auf');
    const danach = await zustand(page);
    assert.deepEqual(danach.anzahl, [13, 0, 0, 0]);
    assert.equal(danach.wartet, false);
    await zeigtModell(page);
    assert.deepEqual(await page.fehlerLesen(), []);

    // A change made just before the page is left is kept as it is left: here the timer that would
    // keep it soon never fires.
    await page.auswerten(() => {
      window.setTimeout = () => 1;
    });
    await klick(page, 'Stein_300');
    await page.neuLaden();
    await bereit(page);
    assert.deepEqual((await zustand(page)).anzahl, [13, 0, 0, 1]);

    // A new tab of the same browser starts with an empty frame.
    const neu = await page.neuerTab();
    await neu.gehe(neu.heim);
    await bereit(neu);
    const leer = await zustand(neu);
    assert.deepEqual(leer.anzahl, [0, 0, 0, 0]);
    assert.ok(leer.inhalt.every((feld) => /^0+$/.test(feld)));
    await neu.schliessen();
    await page.schliessen();
  });

  // A kept text is anyone's to write. Each of these is dropped, and the frame starts empty and works:
  // a click on an empty cell of the thousands lays its stone, and the next start does not meet it.
  const unbrauchbar = [
    { name: 'a text the model refuses', text: 'SR1|kaputt' },
    {
      name: 'a bundle under way whose goal no count reaches',
      text: `SR1|${'7'.repeat(10)}${'0'.repeat(390)}|10,32767,0,0|1|0|-1|B1,32767`,
    },
    {
      // The model's failure, planted: handing it this text throws.
      name: 'a text that makes the model fail',
      text: 'SR1|wirft',
      zuerst: `const schreiben = TextEncoder.prototype.encodeInto;
        TextEncoder.prototype.encodeInto = function (text, ziel) {
          if (text === 'SR1|wirft') throw new Error('geplant');
          return schreiben.call(this, text, ziel);
        };`,
      fehler: 1,
    },
  ];
  for (const fall of unbrauchbar) {
    test(`${fall.name}: the kept text is dropped, and the frame starts empty and works`, async () => {
      const page = await seiteOeffnen(umgebung, { zuerst: `sessionStorage.setItem('${kSchluessel}', ${JSON.stringify(fall.text)});${fall.zuerst ?? ''}` });
      assert.deepEqual((await zustand(page)).anzahl, [0, 0, 0, 0]);
      assert.equal(await page.auswerten((k) => sessionStorage.getItem(k), kSchluessel), null);
      await klick(page, 'Stein_300');
      assert.deepEqual((await zustand(page)).anzahl, [0, 0, 0, 1]);
      assert.equal((await page.fehlerLesen()).length, fall.fehler ?? 0);
      await page.schliessen();
    });
  }

  test('where the browser refuses the storage, the page works and says nothing', async () => {
    const verweigert = `Object.defineProperty(window, 'sessionStorage', {
      get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
    });`;
    const page = await seiteOeffnen(umgebung, { zuerst: verweigert });
    await klick(page, 'Stein_0');
    await klick(page, 'MehrWeniger_1_auf');
    assert.deepEqual((await zustand(page)).anzahl, [1, 1, 0, 0]);
    await zeigtModell(page);
    // The address alone carries the board, once it has followed it, within a second.
    await warten(1200);
    await page.neuLaden();
    await bereit(page);
    assert.deepEqual((await zustand(page)).anzahl, [1, 1, 0, 0]);
    assert.deepEqual(await page.fehlerLesen(), []);
    await page.schliessen();
  });
});
