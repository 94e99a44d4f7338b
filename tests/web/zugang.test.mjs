// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page for screen readers: axe-core finds no violation at the start, with a move pending, with
// the dialog open and with each of the bar's panels open, and the cells, counts and buttons say what
// they are.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';

import { eintippen, fuerDieDatei, klick, seiteOeffnen, startGroesse, text, warteBis, zustand } from './hilfen.mjs';
import { ohne } from './treiber.mjs';
import { setTimeout as warten } from 'node:timers/promises';

const axeQuelle = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const umgebung = fuerDieDatei();

// axe-core's findings on the whole page, as "rule: element, element" lines. It collects the elements
// of its violations only: what passed it checks as well, but lists no further.
async function verstoesse(page) {
  if (!(await page.auswerten(() => 'axe' in window))) await page.auswerten(axeQuelle);
  const ergebnis = await page.auswerten(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return ergebnis.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

describe('screen readers', () => {
  // At the start size, on a tablet's screen and on a wide board.
  for (const [breite, hoehe] of [[startGroesse.breite, startGroesse.hoehe], [1024, 768], [2 * startGroesse.breite, 2 * startGroesse.hoehe]]) {
    test(`axe-core finds no violation at the start, with a move pending, with the dialog open and with the help and the share panel open, at ${breite} × ${hoehe}`, async () => {
      const page = await seiteOeffnen(umgebung, { breite, hoehe });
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

      await klick(page, 'Hilfe');
      assert.deepEqual(await verstoesse(page), [], 'with the help open');
      await klick(page, 'HilfeSchliessen');
      await klick(page, 'Teilen');
      await warteBis(page, () => !document.getElementById('QrCode').hidden);
      assert.deepEqual(await verstoesse(page), [], 'with the share panel open');
      await page.schliessen();
    });
  }

  test('the cells form a grid of rows, and cells, counts and buttons say their state', async () => {
    const page = await seiteOeffnen(umgebung);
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
      knopf: document.getElementById(document.getElementById('EntBndln_1').getAttribute('aria-describedby')).textContent,
    }));
    assert.deepEqual(gehoert, {
      stein: 'Feld 2, Stein 24, gelber Stein, markiert',
      zahl: 'Feld 2: Anzahl 1',
      knopf: 'wartet: noch 10 Steine in Feld 1',
    });
    await page.schliessen();
  });

  // Read from the accessibility tree itself, as a screen reader reads it, what is live and what it
  // says; where the engine's automation reads no tree, what the status region holds.
  test('one status region says once that a move began, that it completed, and what the dialog did; the blink says nothing', async (t) => {
    const page = await seiteOeffnen(umgebung);
    if (!page.zugang) t.diagnostic(`${ohne('zugang')}: the words are read from the page, the roles are not checked`);
    // What the live regions say; the page's one region is the status, and it has its heading.
    const lebendig = async () => {
      if (!page.zugang) return text(page, 'Meldung');
      const baum = await page.zugang();
      const live = baum.filter((k) => k.live);
      assert.deepEqual(live.map((k) => `${k.rolle} ${k.live}`), ['status polite']);
      assert.ok(baum.some((k) => k.rolle === 'heading' && k.name === 'Steinrahmen'), 'the heading');
      return live[0].text;
    };
    assert.equal(await lebendig(), '');

    for (let i = 0; i < 10; ++i) {
      await klick(page, `Stein_${i}`);
      await klick(page, `Stein_${i}`, { taste: 'rechts' });
    }
    assert.equal(await lebendig(), '', 'laying and marking say nothing');
    await klick(page, 'Bndln_0');
    const gesagt = new Set();
    const pfeile = new Set();
    for (const ende = Date.now() + 3000; Date.now() < ende; await warten(100)) {
      gesagt.add(await lebendig());
      pfeile.add(await text(page, 'Bndln_0'));
    }
    assert.equal(pfeile.size, 2, 'the button blinked');
    assert.deepEqual([...gesagt], ['Bündeln von Feld 1 nach Feld 2: lege einen Stein in Feld 2']);

    await klick(page, 'Stein_100');
    assert.equal((await zustand(page)).wartet, false);
    assert.equal(await lebendig(), 'Gebündelt: Feld 2 hat jetzt 1 Stein');

    await klick(page, 'Zahl_2');
    await eintippen(page, 'VerndAnz_0', '7');
    await klick(page, 'VerndOK');
    assert.equal(await lebendig(), 'Feld 3 hat jetzt 7 Steine');

    // A dialog box is named by the caption it shows first, as a child using voice control says it.
    if (!page.zugang) return;
    await klick(page, 'Zahl_1');
    const sichtbar = await page.auswerten(() => [...document.querySelectorAll('.vernd-op')].map((e) => e.textContent.replace(/\s+/g, ' ')));
    const baum = await page.zugang();
    for (const rolle of ['textbox', 'radio']) {
      const namen = baum.filter((k) => k.rolle === rolle && k.name.includes('Anzahl')).map((k) => k.name);
      assert.equal(namen.length, sichtbar.length, rolle);
      namen.forEach((name, z) => assert.ok(name.startsWith(`${sichtbar[z]} `), `${name} begins with ${sichtbar[z]}`));
    }
    await page.schliessen();
  });
});
