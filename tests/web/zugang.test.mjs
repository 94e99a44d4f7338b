// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page for screen readers: axe-core finds no violation at the start, with a move pending and with
// the dialog open, and the cells, counts and buttons say what they are.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';

import { fuerDieDatei, klick, seiteOeffnen, zustand } from './hilfen.mjs';

const axeQuelle = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const u = fuerDieDatei();

// axe-core's findings on the whole page, as "rule: element, element" lines.
async function verstoesse(page) {
  if (!(await page.auswerten(() => 'axe' in window))) await page.auswerten(axeQuelle);
  const ergebnis = await page.auswerten(() => window.axe.run(document));
  return ergebnis.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

describe('screen readers', () => {
  test('axe-core finds no violation at the start, with a move pending and with the dialog open', async () => {
    const page = await seiteOeffnen(u);
    assert.deepEqual(await verstoesse(page), [], 'at the start');

    for (let i = 0; i < 10; ++i) {
      await klick(page, `Stein_${i}`);
      await klick(page, `Stein_${i}`, { taste: 'rechts' });
    }
    await klick(page, 'Bndln_0');
    assert.equal((await zustand(page)).wartet, true);
    assert.deepEqual(await verstoesse(page), [], 'with a bundle pending');

    await klick(page, 'Zahl_1');
    assert.equal(await page.auswerten(() => document.getElementById('Veraendern').open), true);
    assert.deepEqual(await verstoesse(page), [], 'with the dialog open');
    await page.schliessen();
  });

  test('the cells form a grid of rows, and counts and captions are announced when they change', async () => {
    const page = await seiteOeffnen(u);
    const baum = await page.auswerten(() => {
      const brett = document.getElementById('Brett');
      const zeilen = [...brett.children];
      return {
        rolle: brett.getAttribute('role'),
        zeilen: zeilen.map((z) => z.getAttribute('role')),
        // The first row, as the keyboard walks it: field 4 on the left.
        ersteZeile: [...zeilen[0].children].map((c) => `${c.getAttribute('role')} ${c.getAttribute('aria-label')}`),
      };
    });
    assert.equal(baum.rolle, 'grid');
    assert.deepEqual(baum.zeilen, Array(10).fill('row'));
    assert.equal(baum.ersteZeile.length, 40);
    assert.equal(baum.ersteZeile[0], 'gridcell Feld 4, Stein 1, leer');
    assert.equal(baum.ersteZeile[39], 'gridcell Feld 1, Stein 10, leer');

    // A marked stone, a count and a waiting button, as a screen reader hears them.
    await klick(page, 'Stein_123');
    await klick(page, 'Stein_123', { taste: 'rechts' });
    await klick(page, 'EntBndln_1');
    const gehoert = await page.auswerten(() => ({
      stein: document.getElementById('Stein_123').getAttribute('aria-label'),
      zahl: document.getElementById('Zahl_1').getAttribute('aria-label'),
      knopf: document.getElementById('EntBndln_1').getAttribute('aria-description'),
    }));
    assert.deepEqual(gehoert, {
      stein: 'Feld 2, Stein 24, gelber Stein, markiert',
      zahl: 'Feld 2: Anzahl 1',
      knopf: 'wartet: noch 10 Steine in Feld 1',
    });
    await page.schliessen();
  });
});
