// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page worked from the keyboard alone, with the desktop's keys: real key presses, in each engine.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { attribut, bereit, fokus, fuerDieDatei, klick, seiteOeffnen, tabZu, text, zeigtModell, zustand } from './hilfen.mjs';
import { ohne } from './treiber.mjs';

const umgebung = fuerDieDatei();

// Keys written as "Space", "Enter", "Menu", "BS", "S-F10", "Left", "C-Right", "S-Up" …
const namen = { Space: 'Space', Enter: 'Enter', Menu: 'ContextMenu', BS: 'Backspace', F10: 'F10', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown' };
async function tasten(page, folge) {
  for (const t of folge.split(' ')) {
    const [, mod, name] = /^(?:([CS])-)?(.+)$/.exec(t);
    const taste = namen[name];
    assert.ok(taste, `unknown key ${name}`);
    await page.tasten.druecken(mod ? `${mod === 'C' ? 'Control' : 'Shift'}+${taste}` : taste);
  }
}

// Each key on the focus cell does what the mouse does, and is refused where the mouse is refused
// while a bundle from field 0 into field 1 waits. The focus enters at the top-left cell of field 0.
const faelle = [
  { name: 'Space lays', folge: 'Space', feld0: '1000' },
  { name: 'Enter takes again', folge: 'Space Enter', feld0: '0000' },
  { name: 'Shift+F10 marks', folge: 'Space S-F10', feld0: '2000' },
  { name: 'the menu key marks and unmarks', folge: 'Space Menu Menu Menu', feld0: '2000' },
  { name: 'Ctrl+arrow lays in every cell entered', folge: 'C-Right C-Right', feld0: '0110' },
  { name: 'Shift+arrow marks', folge: 'C-Right C-Right S-Left', feld0: '0210' },
  { name: 'Backspace deletes the marked', folge: 'Space S-F10 Right Space BS', feld0: '0100' },
  { name: 'F10 alone does nothing', folge: 'Space F10', feld0: '1000' },
  { name: 'waiting: Space in the source', wartet: true, folge: 'Space', feld0: '0000', wartetDanach: true },
  { name: 'waiting: marking', wartet: true, folge: 'Down S-F10 Menu', feld0: '0000', wartetDanach: true },
  { name: 'waiting: Ctrl+arrow in the source', wartet: true, folge: 'C-Right', feld0: '0000', wartetDanach: true },
  { name: 'waiting: Shift+arrow', wartet: true, folge: 'Down S-Right', feld0: '0000', wartetDanach: true },
  { name: 'waiting: Backspace', wartet: true, folge: 'BS', feld0: '0000', wartetDanach: true },
  { name: 'waiting: Space in the target completes', wartet: true, folge: 'Left Space', feld0: '0000', wartetDanach: false },
];

describe('the keys on the cells', () => {
  let page;
  before(async () => {
    // Every load of it starts with an empty frame: the board the tab and the address keep, kept again
    // as the page is left, is dropped before the page's own scripts run.
    page = await seiteOeffnen(umgebung, { zuerst: "sessionStorage.clear(); history.replaceState(null, '', location.pathname);" });
  });
  after(async () => page.schliessen());

  for (const fall of faelle) {
    test(fall.name, { skip: /\bMenu\b/.test(fall.folge) && ohne('menuetaste') }, async () => {
      await page.neuLaden();
      await bereit(page);
      if (fall.wartet) {
        for (let i = 10; i < 20; ++i) {
          await klick(page, `Stein_${i}`);
          await klick(page, `Stein_${i}`, { taste: 'rechts' });
        }
        await klick(page, 'Bndln_0');
        assert.equal((await zustand(page)).wartet, true);
      }
      const vorher = (await zustand(page)).inhalt[0];
      await tabZu(page, 'Brett');
      await tasten(page, fall.folge);
      const z = await zustand(page);
      assert.equal(z.inhalt[0].slice(0, 4), fall.feld0);
      assert.equal(z.wartet, fall.wartetDanach ?? false);
      if (fall.wartetDanach) assert.equal(z.inhalt[0], vorher);
      await zeigtModell(page);
      // Still the page, wherever its address's fragment, which carries the board, has got to.
      assert.equal((await page.adresse()).split('#')[0], page.heim);
    });
  }
});

describe('a held key', () => {
  // The browser marks the presses after the first as repeats; where the engine's automation sends
  // none so marked, the test says so.
  for (const [name, taste, feld0] of [
    ['Space lays once', 'Space', '1000'],
    ['Enter lays once', 'Enter', '1000'],
  ]) {
    test(name, { skip: ohne('wiederholung') }, async () => {
      const page = await seiteOeffnen(umgebung);
      await page.auswerten(() => {
        window.wiederholt = 0;
        document.addEventListener('keydown', (e) => (window.wiederholt += e.repeat ? 1 : 0), true);
      });
      await tabZu(page, 'Brett');
      await page.tasten.halten(taste, 5);
      assert.equal(await page.auswerten(() => window.wiederholt), 5);
      assert.equal((await zustand(page)).inhalt[0].slice(0, 4), feld0);
      // An arrow held with Ctrl goes on: it lays a stone in every cell it enters.
      await page.tasten.runter('Control');
      await page.tasten.halten('ArrowRight', 2);
      await page.tasten.hoch('Control');
      assert.equal((await zustand(page)).inhalt[0].slice(0, 4), '1111');
      await zeigtModell(page);
      await page.schliessen();
    });
  }
});

describe('the focus', () => {
  test('goes round in screen order, with no trap, and the cells are one stop', async () => {
    const page = await seiteOeffnen(umgebung);
    const reihe = [];
    for (let i = 0; i < 25; ++i) {
      await page.tasten.druecken('Tab');
      reihe.push(await fokus(page));
    }
    const feld = (f) => [`Zahl_${f}`, `MehrWeniger_${f}_auf`, `MehrWeniger_${f}_ab`, ...(f > 0 ? [`EntBndln_${f}`, `Bndln_${f - 1}`] : [])];
    const runde = ['AktivFarbe_1', 'AktivFarbe_0', 'Brett', ...feld(3), ...feld(2), ...feld(1), ...feld(0)];
    assert.deepEqual(reihe.slice(0, runde.length), runde);
    // Shift+Tab leaves the cells backwards as well.
    await tabZu(page, 'Brett');
    await page.tasten.druecken('Shift+Tab');
    assert.equal(await fokus(page), 'AktivFarbe_0');
    await page.schliessen();
  });

  test('counts and colours are pressed by Space and Enter; the cells enter at the current field and follow the arrows', async () => {
    const page = await seiteOeffnen(umgebung);
    await tabZu(page, 'AktivFarbe_1');
    await page.tasten.druecken('Space');
    assert.equal(await attribut(page, 'AktivFarbe_1', 'aria-checked'), 'true');
    assert.equal(await attribut(page, 'AktivFarbe_0', 'aria-checked'), 'false');

    // A click in field 2 makes it current: the keyboard enters at its top-left cell.
    await klick(page, 'Stein_255');
    await klick(page, 'Stein_255');
    await tabZu(page, 'Brett');
    assert.equal(await attribut(page, 'Brett', 'aria-activedescendant'), 'Stein_200');
    assert.equal(await attribut(page, 'Stein_200', 'aria-label'), 'Feld 3, Stein 1, leer');
    await tasten(page, 'Space Left C-Left');
    // Left from field 2's first column crosses into field 3's last.
    assert.equal(await attribut(page, 'Brett', 'aria-activedescendant'), 'Stein_308');
    assert.equal(await attribut(page, 'Stein_309', 'aria-label'), 'Feld 4, Stein 10, leer');
    assert.equal(await attribut(page, 'Stein_308', 'aria-label'), 'Feld 4, Stein 9, blauer Stein');
    assert.equal(await attribut(page, 'Stein_200', 'aria-label'), 'Feld 3, Stein 1, blauer Stein');

    await tabZu(page, 'Zahl_2');
    await page.tasten.druecken('Enter');
    assert.equal(await page.auswerten(() => document.getElementById('Veraendern').open), true);
    assert.equal(await fokus(page), 'VerndAnz_0');
    await page.tasten.druecken('Escape');
    await tabZu(page, 'Zahl_3');
    await page.tasten.druecken('Space');
    assert.equal(await page.auswerten(() => document.getElementById('Veraendern').open), true);
    await zeigtModell(page);
    await page.schliessen();
  });

  test('the focus frame shows only after a key, in a colour that stands out on every cell', async () => {
    const page = await seiteOeffnen(umgebung);
    const rahmen = (id) => page.auswerten((i) => {
      const s = getComputedStyle(document.getElementById(i));
      return s.outlineStyle === 'none' ? null : s.outlineColor;
    }, id);
    // Clicks and taps show no frame anywhere.
    await klick(page, 'Stein_0');
    await klick(page, 'Zahl_0');
    await page.tasten.druecken('Escape');
    await klick(page, 'AktivFarbe_1');
    assert.equal(await page.auswerten(() => document.querySelectorAll(':focus-visible').length), 0);
    for (const id of ['Stein_0', 'Zahl_0', 'AktivFarbe_1']) assert.equal(await rahmen(id), null, id);

    await tabZu(page, 'Brett');
    assert.equal(await rahmen('Stein_0'), 'rgb(0, 0, 0)');
    await page.tasten.druecken('ArrowRight');
    assert.equal(await rahmen('Stein_0'), null);
    assert.equal(await rahmen('Stein_1'), 'rgb(0, 0, 0)');
    await page.tasten.druecken('Space');
    // On a stone, the frame takes the colour of its "X".
    assert.equal(await text(page, 'Stein_1'), '');
    assert.equal(await rahmen('Stein_1'), await page.auswerten(() => getComputedStyle(document.getElementById('Stein_1')).color));
    await page.tasten.druecken('Shift+F10');
    assert.equal(await text(page, 'Stein_1'), 'X');
    await tabZu(page, 'Zahl_3');
    assert.notEqual(await rahmen('Zahl_3'), null);
    assert.equal(await rahmen('Stein_1'), null);
    await page.schliessen();
  });
});
