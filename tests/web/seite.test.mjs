// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in each engine, worked with real mouse and keyboard input. Each test chains several
// features in one page, and checks what the page shows against the model after each step.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { setTimeout as warten } from 'node:timers/promises';

import {
  bereit, bildLesen, eintippen, startGroesse, fuerDieDatei, klick, mitte, rechteck, seiteOeffnen, sichtbar, text, wert, warteBis,
  zeigtModell, zustand,
} from './hilfen.mjs';
import { motorSkript, ohne } from './treiber.mjs';

const umgebung = fuerDieDatei();

// The desktop window's cell rectangles at the start size, in pixels.
const desktopZelle = (i) => {
  const f = Math.floor(i / 100);
  const r = Math.floor((i % 100) / 10);
  const c = i % 10;
  return { x: 672 - 208 * f + 16 * c, y: 64 + 16 * r, width: 17, height: 17 };
};

describe('the start', () => {
  test('shows the desktop frame at its places, with its texts and colours', async () => {
    const page = await seiteOeffnen(umgebung);
    // The desktop's title with its blank; the browser itself shows titles stripped.
    assert.equal(await page.auswerten(() => document.querySelector('title').textContent), 'http://steinrahmen.example.org/ ');
    assert.equal(await page.auswerten(() => document.documentElement.lang), 'de');
    const rects = await page.auswerten(() =>
      [...document.querySelectorAll('.stein')]
        .sort((a, b) => a.id.slice(6) - b.id.slice(6))
        .map((e) => {
          const r = e.getBoundingClientRect();
          return { x: r.x, y: r.y, width: r.width, height: r.height };
        }),
    );
    for (let i = 0; i < rects.length; ++i) {
      const soll = desktopZelle(i);
      for (const k of ['x', 'y', 'width', 'height'])
        assert.ok(Math.abs(rects[i][k] - soll[k]) <= 1, `Stein_${i}.${k}: ${rects[i][k]} statt ${soll[k]}`);
    }
    const orte = {
      Zahl_0: [720, 232, 49, 25], Zahl_3: [96, 232, 49, 25], MehrWeniger_2: [352, 232, 17, 25],
      Bndln_0: [632, 160, 33, 17], EntBndln_3: [216, 112, 33, 17], AktivFarbe_0: [440, 32, 17, 17], AktivFarbe_1: [424, 32, 17, 17],
    };
    for (const [id, [x, y, width, height]] of Object.entries(orte))
      assert.deepEqual(await rechteck(page, id), { x, y, width, height }, id);

    await zeigtModell(page);
    assert.deepEqual(await page.auswerten(() => [...document.querySelectorAll('.zahl')].map((e) => e.textContent)), ['0', '0', '0', '0']);
    assert.equal(await text(page, 'AktivFarbe_0'), 'X');
    assert.equal(await text(page, 'Bndln_1'), '<--');
    assert.equal(await text(page, 'EntBndln_1'), '-->');
    // Yellow and blue selectors, a light cell inside its black border.
    const bild = await bildLesen(page);
    assert.deepEqual(bild.pixel(442, 46), [255, 255, 0]);
    assert.deepEqual(bild.pixel(426, 46), [0, 0, 255]);
    assert.deepEqual(bild.pixel(680, 72), [239, 239, 239]);
    assert.deepEqual(bild.pixel(672, 72), [0, 0, 0]);
    assert.equal(await page.auswerten(() => getComputedStyle(document.getElementById('Zahl_0')).fontFamily.split(',')[0]), 'Arial');
    assert.deepEqual((await page.fehlerLesen()), []);
  });
});

describe('forced colours', () => {
  // Windows' high contrast on a light and on a dark system scheme: an empty cell, a yellow stone and
  // a blue stone can be told apart, and so can the "X" on a marked stone of either colour.
  for (const schema of ['light', 'dark']) {
    test(`keep an empty cell, both stones and the "X" apart on a ${schema} scheme`, { skip: ohne('farben') }, async () => {
      const page = await seiteOeffnen(umgebung, { farben: schema });
      assert.equal(await page.auswerten(() => matchMedia('(forced-colors: active)').matches), true);
      for (const i of [0, 1]) await klick(page, `Stein_${i}`);
      await klick(page, 'AktivFarbe_1');
      for (const i of [2, 3]) await klick(page, `Stein_${i}`);
      for (const i of [1, 3]) await klick(page, `Stein_${i}`, { taste: 'rechts' });
      const bild = await bildLesen(page);
      const abstand = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
      // A cell's colour at its centre, and the colour of its pixel that differs most from that: its "X".
      const zelle = async (i) => {
        const r = await rechteck(page, `Stein_${i}`);
        const grund = bild.pixel(r.x + 3, r.y + 3);
        let marke = grund;
        for (let y = r.y + 2; y < r.y + r.height - 2; ++y)
          for (let x = r.x + 2; x < r.x + r.width - 2; ++x) if (abstand(bild.pixel(x, y), grund) > abstand(marke, grund)) marke = bild.pixel(x, y);
        return { grund, marke };
      };
      const farben = { leer: (await zelle(50)).grund, gelb: (await zelle(0)).grund, blau: (await zelle(2)).grund };
      const paare = [['leer', 'gelb'], ['leer', 'blau'], ['gelb', 'blau']].map(([a, b]) => [a, b, farben[a], farben[b]]);
      for (const i of [1, 3]) {
        const { grund, marke } = await zelle(i);
        paare.push([`Stein_${i}`, 'its X', grund, marke]);
      }
      for (const [a, b, fa, fb] of paare) assert.ok(abstand(fa, fb) > 100, `${a} and ${b} look alike: ${fa} ${fb}`);
      await page.schliessen();
    });
  }
});

describe('the mouse', () => {
  test('lays, takes, marks, sweeps and deletes, with a double click as two presses', async () => {
    const page = await seiteOeffnen(umgebung);
    // Whether the menu event of each right click was cancelled, seen after the page's own listener.
    await page.auswerten(() => {
      window.menueVerhindert = [];
      window.addEventListener('contextmenu', (e) => window.menueVerhindert.push(e.defaultPrevented));
    });
    await klick(page, 'Stein_0');
    await klick(page, 'Stein_1');
    await klick(page, 'Stein_1', { taste: 'rechts' });
    assert.equal(await text(page, 'Stein_1'), 'X');
    // The browser's menu stays away from the frame: the real right click's menu event was cancelled.
    assert.deepEqual(await page.auswerten(() => window.menueVerhindert), [true]);
    await klick(page, 'Stein_0');
    assert.deepEqual((await zustand(page)).anzahl, [1, 0, 0, 0]);
    // Two presses: laid and taken again.
    await klick(page, 'Stein_7', { anzahl: 2 });
    assert.equal((await zustand(page)).inhalt[0][7], '0');
    await zeigtModell(page);

    // The blue colour, then a Ctrl sweep over a row without a button held, crossing into field 1.
    await klick(page, 'AktivFarbe_1');
    assert.equal(await text(page, 'AktivFarbe_1'), 'X');
    await page.maus.bewegen(...Object.values(await mitte(page, 'Stein_122')));
    await page.tasten.runter('Control');
    for (let i = 122; i < 130; ++i) await page.maus.bewegen(...Object.values(await mitte(page, `Stein_${i}`)), { schritte: 3 });
    await page.tasten.hoch('Control');
    assert.equal((await zustand(page)).inhalt[1].slice(20, 30), '0011111111');
    assert.equal((await zustand(page)).farben[1].slice(22, 30), '22222222');
    // A Shift sweep with the left button held marks them.
    await page.tasten.runter('Shift');
    await page.maus.bewegen(...Object.values(await mitte(page, 'Stein_124')));
    await page.maus.runter();
    for (let i = 125; i < 128; ++i) await page.maus.bewegen(...Object.values(await mitte(page, `Stein_${i}`)), { schritte: 3 });
    await page.maus.hoch();
    await page.tasten.hoch('Shift');
    await zeigtModell(page);
    // The press with Shift is a press: it takes Stein_124 away; the moves mark the three after it.
    assert.equal((await zustand(page)).inhalt[1].slice(22, 30), '11022211');

    // Backspace deletes the marks of the current field, and never leaves the page.
    // Still the page, wherever its address's fragment, which carries the board, has got to.
    const vorher = (await page.adresse()).split('#')[0];
    await page.tasten.druecken('Backspace');
    assert.equal((await page.adresse()).split('#')[0], vorher);
    assert.equal((await zustand(page)).inhalt[1].includes('2'), false);
    await zeigtModell(page);

    // The spin arrows add and take away.
    await klick(page, 'MehrWeniger_3_auf');
    await klick(page, 'MehrWeniger_3_auf');
    await klick(page, 'MehrWeniger_3_ab');
    assert.equal((await zustand(page)).anzahl[3], 1);
    await zeigtModell(page);
    assert.deepEqual((await page.fehlerLesen()), []);
  });

  // Browsers that go back on Backspace do it as the key's default action; the page cancels it, which
  // a listener after the page's own sees.
  test('Backspace never navigates back, with a page before this one', async () => {
    const page = await umgebung.browser.neueSeite(startGroesse);
    umgebung.server.erstesSkript = `${motorSkript}
      window.rueckVerhindert = [];
      window.addEventListener('keydown', (e) => {
        if (e.key === 'Backspace') window.rueckVerhindert.push(e.defaultPrevented);
      });`;
    await page.gehe(`${umgebung.adresse}icon-32.png`);
    await page.gehe(umgebung.adresse);
    await bereit(page);
    await page.tasten.druecken('Backspace');
    await klick(page, 'Stein_3');
    await page.tasten.druecken('Backspace');
    assert.deepEqual(await page.auswerten(() => window.rueckVerhindert), [true, true]);
    assert.equal(new URL(await page.adresse()).pathname, '/');
    await page.schliessen();
  });
});

describe('the moves', () => {
  test('a bundle blinks, refuses other work and completes; then an unbundle', async () => {
    const page = await seiteOeffnen(umgebung);
    for (let i = 0; i < 12; ++i) await klick(page, 'MehrWeniger_0_auf');
    for (let i = 0; i < 10; ++i) await klick(page, `Stein_${i}`, { taste: 'rechts' });
    await klick(page, 'Bndln_0');
    assert.equal((await zustand(page)).wartet, true);
    // The caption goes and comes back at the blink's pace.
    await warteBis(page, () => document.getElementById('Bndln_0').textContent === '', undefined, 2000);
    await warteBis(page, () => document.getElementById('Bndln_0').textContent === '<--', undefined, 2000);

    // Refused while the bundle waits: field 2, the source's spin arrow, another count's dialog.
    await klick(page, 'Stein_200');
    await klick(page, 'MehrWeniger_0_auf');
    await klick(page, 'Zahl_3');
    const z = await zustand(page);
    assert.deepEqual(z.anzahl, [12, 0, 0, 0]);
    assert.equal(z.dialog, false);
    assert.equal(await sichtbar(page, 'Veraendern'), false);

    // One stone in field 1 completes it.
    await klick(page, 'Stein_150');
    const fertig = await zustand(page);
    assert.deepEqual(fertig.anzahl, [2, 1, 0, 0]);
    assert.equal(fertig.wartet, false);
    await warten(600);
    assert.equal(await text(page, 'Bndln_0'), '<--');
    await zeigtModell(page);

    // Unbundle the stone of field 1 into ten of field 0, laid with the up arrow.
    await klick(page, 'Stein_150', { taste: 'rechts' });
    await klick(page, 'EntBndln_1');
    await warteBis(page, () => document.getElementById('EntBndln_1').textContent === '', undefined, 2000);
    for (let i = 0; i < 10; ++i) await klick(page, 'MehrWeniger_0_auf');
    const ende = await zustand(page);
    assert.deepEqual(ende.anzahl, [12, 0, 0, 0]);
    assert.equal(ende.wartet, false);
    await warten(600);
    await zeigtModell(page);
    assert.equal(await text(page, 'EntBndln_1'), '-->');
    assert.deepEqual((await page.fehlerLesen()), []);
  });
});

describe('the redraw', () => {
  // The cells the page touched since the last call: every mutation below the board, by cell.
  const beruehrt = (page) =>
    page.auswerten(() => [...new Set(window.pruefMutationen.splice(0))].sort((a, b) => Number(a.slice(6)) - Number(b.slice(6))));
  const ueberstreichen = async (page, von, bis) => {
    for (let i = von; i <= bis; ++i) await page.maus.bewegen(...Object.values(await mitte(page, `Stein_${i}`)), { schritte: 2 });
  };

  test('touches exactly the cells that changed: none at a plain sweep or a blink, the marked ones at a Shift sweep', async () => {
    const page = await seiteOeffnen(umgebung);
    for (const i of [2, 4, 6, 150]) await klick(page, `Stein_${i}`);
    await page.auswerten(() => {
      window.pruefMutationen = [];
      new MutationObserver((liste) => {
        for (const m of liste) {
          const zelle = (m.target.nodeType === Node.ELEMENT_NODE ? m.target : m.target.parentElement).closest('[id^="Stein_"]');
          if (zelle) window.pruefMutationen.push(zelle.id);
        }
      }).observe(document.getElementById('Steinrahmen'), { subtree: true, attributes: true, childList: true, characterData: true });
    });
    await ueberstreichen(page, 0, 19);
    assert.deepEqual(await beruehrt(page), [], 'a sweep without a key changes nothing');
    await page.tasten.runter('Shift');
    await ueberstreichen(page, 0, 9);
    await page.tasten.hoch('Shift');
    assert.deepEqual(await beruehrt(page), ['Stein_2', 'Stein_4', 'Stein_6']);
    await zeigtModell(page);

    // An unbundle blinks: its button changes, no cell does, until a stone is laid.
    await klick(page, 'Stein_150', { taste: 'rechts' });
    await beruehrt(page);
    await klick(page, 'EntBndln_1');
    await warteBis(page, () => document.getElementById('EntBndln_1').textContent === '', undefined, 2000);
    await warteBis(page, () => document.getElementById('EntBndln_1').textContent === '-->', undefined, 2000);
    assert.deepEqual(await beruehrt(page), []);
    await klick(page, 'Stein_0');
    assert.deepEqual(await beruehrt(page), ['Stein_0']);
    await zeigtModell(page);
  });
});

describe('the count dialog', () => {
  test('opens over the frame with focus in its first box, reads numbers, and keeps the mends', async () => {
    const page = await seiteOeffnen(umgebung);
    for (const i of [0, 1, 2]) await klick(page, `Stein_${i}`);
    await klick(page, 'Zahl_0');
    assert.equal(await sichtbar(page, 'Veraendern'), true);
    assert.equal(await page.auswerten(() => document.activeElement.id), 'VerndAnz_0');
    assert.deepEqual(await page.auswerten(() => [...document.querySelectorAll('.vernd-op')].map((e) => e.textContent)), ['1. Feld  =', '1. Feld  +', '1. Feld  \u2013']);
    assert.equal(await wert(page, 'VerndAnz_0'), '3');
    // Not modal: the frame goes on working under it.
    for (const i of [3, 4, 5]) await klick(page, `Stein_${i}`);
    assert.equal(await text(page, 'Zahl_0'), '6');
    // A click into the second box chooses its row; raising counts from the stones there at OK.
    await klick(page, 'VerndAnz_1');
    assert.equal(await page.auswerten(() => document.getElementById('VerndOpt_1').checked), true);
    await page.tasten.schreiben('1');
    await klick(page, 'VerndOK');
    assert.equal(await sichtbar(page, 'Veraendern'), false);
    assert.deepEqual((await zustand(page)).anzahl, [7, 0, 0, 0]);
    await zeigtModell(page);

    // Enter is OK: a hexadecimal number sets the count.
    await klick(page, 'Zahl_1');
    await eintippen(page, 'VerndAnz_0', '&H10');
    await page.tasten.druecken('Enter');
    assert.equal(await sichtbar(page, 'Veraendern'), false);
    assert.deepEqual((await zustand(page)).anzahl, [7, 16, 0, 0]);

    // Escape closes without applying; Backspace in a box edits the box, not the frame.
    await klick(page, 'Stein_0', { taste: 'rechts' });
    await klick(page, 'Zahl_0');
    await page.tasten.druecken('End');
    await page.tasten.druecken('Backspace');
    assert.equal(await wert(page, 'VerndAnz_0'), '');
    assert.equal((await zustand(page)).inhalt[0][0], '2');
    await page.tasten.druecken('Escape');
    assert.equal(await sichtbar(page, 'Veraendern'), false);
    assert.equal((await zustand(page)).dialog, false);
    assert.deepEqual((await zustand(page)).anzahl, [7, 16, 0, 0]);

    // Lowering past zero and raising past 100 change nothing.
    await klick(page, 'Zahl_1');
    await klick(page, 'VerndAnz_2');
    await page.tasten.schreiben('17');
    await klick(page, 'VerndOK');
    await klick(page, 'Zahl_1');
    await klick(page, 'VerndAnz_1');
    await page.tasten.schreiben('85');
    await page.tasten.druecken('Enter');
    assert.deepEqual((await zustand(page)).anzahl, [7, 16, 0, 0]);

    // A second count click brings the open dialog back, for its own field.
    await klick(page, 'Zahl_2');
    await klick(page, 'Stein_399');
    await klick(page, 'Zahl_3');
    assert.deepEqual(await page.auswerten(() => document.querySelector('.vernd-op').textContent), '3. Feld  =');
    await eintippen(page, 'VerndAnz_0', '100');
    await klick(page, 'VerndOK');
    assert.deepEqual((await zustand(page)).anzahl, [7, 16, 100, 1]);
    await zeigtModell(page);

    // The close button ends the dialog too, and the frame's keys work again.
    await klick(page, 'Zahl_0');
    await klick(page, 'VerndSchliessen');
    assert.equal((await zustand(page)).dialog, false);
    await page.tasten.druecken('Backspace');
    assert.equal((await zustand(page)).inhalt[0][0], '0');
    assert.equal(await text(page, 'Zahl_0'), '6');
    await zeigtModell(page);
    assert.deepEqual((await page.fehlerLesen()), []);
  });

  // At the start size, and scaled to twice that.
  for (const [breite, hoehe] of [1, 2].map((k) => [k * startGroesse.breite, k * startGroesse.hoehe])) {
    test(`moves by its title bar, with the mouse and a finger, stays in the viewport, and uncovers cells that take clicks, at ${breite} × ${hoehe}`, async (t) => {
      const page = await seiteOeffnen(umgebung, { breite, hoehe });
      const ziehen = async (geraet, dx, dy) => {
        const p = await mitte(page, 'VerndTitel');
        const schritte = [1, 2, 3, 4, 5].map((i) => ({ x: p.x + (dx * i) / 5, y: p.y + (dy * i) / 5 }));
        if (geraet === 'maus') {
          await page.maus.bewegen(p.x, p.y);
          await page.maus.runter();
          for (const q of schritte) await page.maus.bewegen(q.x, q.y);
          await page.maus.hoch();
        } else {
          await page.finger.runter([p]);
          for (const q of schritte) await page.finger.bewegen([q]);
          await page.finger.hoch([]);
        }
      };
      await klick(page, 'Zahl_1');
      const vorher = await rechteck(page, 'Veraendern');
      await ziehen('maus', -250, 60);
      assert.deepEqual(await rechteck(page, 'Veraendern'), { ...vorher, x: vorher.x - 250, y: vorher.y + 60 });
      // Where it stood, a cell now takes the click, with the dialog still open.
      const frei = { x: vorher.x + vorher.width - 20, y: vorher.y + 30 };
      const id = await page.auswerten(({ x, y }) => document.elementFromPoint(x, y).id, frei);
      assert.match(id, /^Stein_\d+$/);
      await page.maus.klick(frei.x, frei.y);
      const i = Number(id.split('_')[1]);
      assert.equal((await zustand(page)).inhalt[Math.floor(i / 100)][i % 100], '1');
      assert.equal(await sichtbar(page, 'Veraendern'), true);
      // Dragged to the viewport's corner, it stops at the viewport's edges.
      const p = await mitte(page, 'VerndTitel');
      await ziehen('maus', 1 - p.x, hoehe - 1 - p.y);
      const am = await rechteck(page, 'Veraendern');
      assert.ok(am.x >= 0 && am.x < 1 && Math.abs(am.y + am.height - hoehe) < 1 && am.x + am.width <= breite, JSON.stringify(am));
      // A new dialog opens at its own place again; a finger moves it too.
      await klick(page, 'VerndSchliessen');
      await klick(page, 'Zahl_1');
      assert.deepEqual(await rechteck(page, 'Veraendern'), vorher);
      if (!page.finger) {
        t.diagnostic(`${ohne('finger')}; the finger's move is left out`);
        return;
      }
      const stand = await zustand(page);
      await ziehen('finger', -250, 60);
      assert.deepEqual(await rechteck(page, 'Veraendern'), { ...vorher, x: vorher.x - 250, y: vorher.y + 60 });
      assert.deepEqual(await zustand(page), stand, 'the finger laid nothing');
      assert.deepEqual((await page.fehlerLesen()), []);
    });
  }
});

describe('scaling', () => {
  for (const [name, width, height] of [
    ['twice the start size', 2 * startGroesse.breite, 2 * startGroesse.hoehe],
    ['wider than high', 1400, 500],
    ['below the start size', 600, 260],
  ]) {
    test(`shows the whole frame centred, seamless and hit where drawn: ${name}`, async () => {
      const page = await seiteOeffnen(umgebung, { breite: width, hoehe: height });
      const s = Math.min(width / startGroesse.breite, height / startGroesse.hoehe);
      const rahmen = await rechteck(page, 'Steinrahmen');
      assert.ok(Math.abs(rahmen.width - startGroesse.breite * s) < 0.5 && Math.abs(rahmen.height - startGroesse.hoehe * s) < 0.5, JSON.stringify(rahmen));
      assert.ok(Math.abs(rahmen.x - (width - rahmen.width) / 2) < 0.5 && Math.abs(rahmen.y - (height - rahmen.height) / 2) < 0.5);
      assert.deepEqual(
        await page.auswerten(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]),
        [width, height],
      );
      // A full field: a cell's border meets its neighbour's with no gap of the window's colour.
      await klick(page, 'Zahl_0');
      await eintippen(page, 'VerndAnz_0', '100');
      await klick(page, 'VerndOK');
      const a = await rechteck(page, 'Stein_0');
      const b = await rechteck(page, 'Stein_99');
      const bild = await bildLesen(page);
      // The window's light grey has a blue part; no yellow stone nor black line mixes one in.
      let luecken = 0;
      for (let y = Math.ceil(a.y + 1); y < b.y + b.height - 1; ++y)
        for (let x = Math.ceil(a.x + 1); x < b.x + b.width - 1; ++x) if (bild.pixel(x, y)[2] > 120) ++luecken;
      assert.equal(luecken, 0);
      // Clicks near the corners of a cell's inside land in that cell: two right presses mark and unmark.
      for (const i of [11, 55, 98]) {
        const r = await rechteck(page, `Stein_${i}`);
        await page.maus.klick(r.x + 2.5 * s, r.y + 2.5 * s, { taste: 'rechts' });
        assert.equal((await zustand(page)).inhalt[0][i], '2', `Stein_${i} oben links`);
        await page.maus.klick(r.x + 14 * s, r.y + 14 * s, { taste: 'rechts' });
        assert.equal((await zustand(page)).inhalt[0][i], '1', `Stein_${i} unten rechts`);
      }
      await zeigtModell(page);
      assert.deepEqual((await page.fehlerLesen()), []);
    });
  }
});

describe('privacy', () => {
  test('the page fetches only its own files and keeps nothing but the board, in its tab', async () => {
    const page = await seiteOeffnen(umgebung);
    await klick(page, 'Stein_0');
    await klick(page, 'Zahl_0');
    await klick(page, 'VerndOK');
    // Every file the page fetched, as the browser counts them, and every refusal of the page's policy.
    const eigene = new URL(page.heim).origin;
    const anfragen = await page.auswerten(() => performance.getEntriesByType('resource').map((e) => e.name));
    console.log(`requests: ${anfragen.join(' ')}`);
    for (const url of anfragen) assert.equal(new URL(url).origin, eigene, url);
    // The board is kept soon after a change, and the codes of it that the address carried.
    await warteBis(page, () => sessionStorage.length > 1, undefined, 3000);
    assert.deepEqual(await page.auswerten(() => [document.cookie, localStorage.length, Object.keys(sessionStorage).sort()]), [
      '',
      0,
      ['steinrahmen', 'steinrahmen-adresse'],
    ]);
    // The policy at work: no inline script, no style attribute, no other address; WebAssembly is
    // allowed, or nothing above would have worked. (Code run by the test driver is exempt from the
    // policy, so eval can't be tried from here.)
    const wirkung = await page.auswerten(async () => {
      const verweigert = [];
      document.addEventListener('securitypolicyviolation', (e) => verweigert.push(e.effectiveDirective));
      const s = document.createElement('script');
      s.textContent = 'window.eingeschleust = true;';
      document.body.append(s);
      const d = document.createElement('div');
      d.setAttribute('style', 'width: 123px');
      document.body.append(d);
      const fremd = await fetch('http://127.0.0.2:9/').then(() => true, () => false);
      await new Promise((weiter) => setTimeout(weiter, 100));
      return [window.eingeschleust ?? false, d.getBoundingClientRect().width === 123, fremd, verweigert.sort()];
    });
    assert.deepEqual(wirkung, [false, false, false, ['connect-src', 'script-src-elem', 'style-src-attr']]);
    // The only errors are the policy's own reports of what it refused.
    const fehler = await page.fehlerLesen();
    assert.ok(fehler.every((f) => /Content[ -]Security[ -]Policy/i.test(f)), fehler.join('\n'));
    await page.schliessen();
  });
});
