// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page worked with a finger: real touch points, which the browser turns into touch and pointer
// events, as a tablet's or a board's screen does; in each engine whose automation can make them.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as warten } from 'node:timers/promises';

import {
  fuerDieDatei, klick, mitte, motor, seiteOeffnen, text, tippen, warteBis, zeigtModell, zustand,
} from './hilfen.mjs';
import { ohne } from './treiber.mjs';

const umgebung = fuerDieDatei();

// Counts the browser's own menus that were let through, and whether the page scrolled or zoomed.
async function beobachten(page) {
  await page.auswerten(() => {
    window.menues = 0;
    window.addEventListener('contextmenu', (e) => {
      if (!e.defaultPrevented) window.menues += 1;
    });
  });
}
async function ruhig(page) {
  return page.auswerten(() => ({
    menues: window.menues,
    scrollX: window.scrollX,
    scrollY: window.scrollY,
    zoom: window.visualViewport.scale,
    auswahl: String(window.getSelection()),
  }));
}
const ruhigeSeite = { menues: 0, scrollX: 0, scrollY: 0, zoom: 1, auswahl: '' };

const inhalt = async (page, f) => (await zustand(page)).inhalt[f];

describe('a finger on the cells', () => {
  test('tap lays, hold marks before the lift, drag lays, hold then drag marks; a second finger changes nothing', { skip: ohne('finger') }, async (t) => {
    const page = await seiteOeffnen(umgebung);
    await beobachten(page);
    const { finger } = page;

    // A tap lays a stone, a second tap takes it again.
    await tippen(page, 'Stein_0');
    assert.equal((await inhalt(page, 0))[0], '1');
    await tippen(page, 'Stein_1');
    await tippen(page, 'Stein_1');
    assert.equal((await inhalt(page, 0)).slice(0, 2), '10');

    // A hold marks the stone, and the "X" is there while the finger is still down.
    await finger.runter([await mitte(page, 'Stein_0')]);
    await warteBis(page, () => document.getElementById('Stein_0').textContent === 'X', undefined, 2000);
    assert.equal((await inhalt(page, 0))[0], '2');
    await finger.hoch([]);
    assert.equal((await inhalt(page, 0))[0], '2');

    // A drag lays a stone in every cell it enters, the first one included.
    await finger.runter([await mitte(page, 'Stein_22')]);
    for (let i = 23; i <= 27; ++i) await finger.bewegen([await mitte(page, `Stein_${i}`)]);
    await finger.hoch([]);
    assert.equal((await inhalt(page, 0)).slice(20, 30), '0011111100');

    // A hold, then a drag on, marks every stone entered.
    await finger.runter([await mitte(page, 'Stein_23')]);
    await warten(700);
    for (let i = 24; i <= 26; ++i) await finger.bewegen([await mitte(page, `Stein_${i}`)]);
    await finger.hoch([]);
    assert.equal((await inhalt(page, 0)).slice(20, 30), '0012222100');
    await zeigtModell(page);

    // A drag that leaves the cells and lifts off them ends there: the next tap is a tap again.
    await finger.runter([await mitte(page, 'Stein_40')]);
    await finger.bewegen([await mitte(page, 'Stein_41')]);
    await finger.bewegen([{ x: 440, y: 300 }]);
    await finger.hoch([]);
    await tippen(page, 'Stein_45');
    assert.equal((await inhalt(page, 0)).slice(40, 46), '110001');

    // A second finger, down while the first holds still, makes a pinch: nothing is laid, and the
    // first finger's tap is gone too. Once a finger drags, a second one changes nothing.
    const erster = await mitte(page, 'Stein_50');
    await finger.runter([erster]);
    await finger.runter([erster, { ...(await mitte(page, 'Stein_55')), id: 1 }]);
    await finger.bewegen([erster, { ...(await mitte(page, 'Stein_56')), id: 1 }]);
    await finger.bewegen([erster]);
    await finger.hoch([]);
    assert.equal((await inhalt(page, 0)).slice(50, 60), '0000000000');
    await finger.runter([await mitte(page, 'Stein_60')]);
    await finger.bewegen([await mitte(page, 'Stein_61')]);
    await finger.runter([await mitte(page, 'Stein_61'), { ...(await mitte(page, 'Stein_65')), id: 1 }]);
    await finger.bewegen([await mitte(page, 'Stein_62')]);
    await finger.hoch([]);
    assert.equal((await inhalt(page, 0)).slice(60, 66), '111000');

    // A finger the platform takes away does nothing more, and the next one works.
    if (finger.abbrechen) {
      await finger.runter([await mitte(page, 'Stein_70')]);
      await finger.abbrechen();
      await warten(700);
      await tippen(page, 'Stein_71');
      assert.equal((await inhalt(page, 0)).slice(70, 72), '01');
    } else t.diagnostic(`${ohne('abbrechen')}; that step is left out`);

    await zeigtModell(page);
    assert.deepEqual(await ruhig(page), ruhigeSeite);
    assert.deepEqual((await page.fehlerLesen()), []);
    await page.schliessen();
  });

  // On a tablet's screen two fingers zoom the page, as the browser does, and lay, take and mark
  // nothing; one finger then works the frame as before, at that zoom.
  test('two fingers spread zoom the page and change no cell; then tap, hold and drag work zoomed', { skip: ohne('finger') }, async (t) => {
    const page = await seiteOeffnen(umgebung, { breite: 1024, hoehe: 768 });
    const { finger } = page;
    await klick(page, 'Stein_33');
    const vorher = await zustand(page);
    const a = { x: 500, y: 380, id: 1 };
    const b = { x: 540, y: 400, id: 2 };
    await finger.runter([a]);
    await finger.runter([a, b]);
    for (let i = 1; i <= 8; ++i) {
      await finger.bewegen([{ ...a, x: a.x - 6 * i, y: a.y - 3 * i }, { ...b, x: b.x + 6 * i, y: b.y + 3 * i }]);
      await warten(16);
    }
    await finger.hoch([]);
    await warten(700);
    assert.deepEqual(await zustand(page), vorher, 'the pinch changed the frame');
    const zoom = await page.auswerten(() => visualViewport.scale);
    if (zoom > 1.2) t.diagnostic(`zoomed to ${zoom.toFixed(2)}`);
    else if (motor === 'firefox') t.diagnostic('firefox-esr: a pinch made through WebDriver BiDi does not zoom a desktop page; the zoomed steps below run at 1');
    else assert.fail(`the pinch did not zoom: ${zoom}`);
    // A cell's centre as the finger finds it on the zoomed screen: from the visual viewport's corner,
    // in CSS pixels, as the automation takes a touch point; it must be on the screen.
    const sichtbar = async (id) => {
      const { x, y, scale } = await page.auswerten((i) => {
        const r = document.getElementById(i).getBoundingClientRect();
        const v = visualViewport;
        return { x: r.x + r.width / 2 - v.offsetLeft, y: r.y + r.height / 2 - v.offsetTop, scale: v.scale };
      }, id);
      assert.ok(x > 0 && y > 0 && x * scale < 1024 && y * scale < 768, `${id} is off the zoomed screen`);
      return { x, y };
    };
    // A tap takes stone 33 again, a hold marks a new one at 34, a drag lays 35 and 36.
    await finger.runter([await sichtbar('Stein_33')]);
    await finger.hoch([]);
    await finger.runter([await sichtbar('Stein_34')]);
    await warten(700);
    await finger.hoch([]);
    await finger.runter([await sichtbar('Stein_34')]);
    await finger.hoch([]);
    await finger.runter([await sichtbar('Stein_34')]);
    await warten(700);
    await finger.hoch([]);
    await finger.runter([await sichtbar('Stein_35')]);
    await finger.bewegen([await sichtbar('Stein_36')]);
    await finger.hoch([]);
    assert.equal((await inhalt(page, 0)).slice(33, 37), '0211');
    await zeigtModell(page);
    assert.deepEqual((await page.fehlerLesen()), []);
    await page.schliessen();
  });

  test('every gesture is refused in the source field while a bundle waits, and a tap in the target completes it', { skip: ohne('finger') }, async () => {
    const page = await seiteOeffnen(umgebung);
    await beobachten(page);
    const { finger } = page;
    for (let i = 10; i < 20; ++i) {
      await klick(page, `Stein_${i}`);
      await klick(page, `Stein_${i}`, { taste: 'rechts' });
    }
    await tippen(page, 'Bndln_0');
    assert.equal((await zustand(page)).wartet, true);
    const vorher = await inhalt(page, 0);

    await tippen(page, 'Stein_0');
    await finger.runter([await mitte(page, 'Stein_10')]);
    await warten(700);
    await finger.hoch([]);
    await finger.runter([await mitte(page, 'Stein_30')]);
    for (let i = 31; i <= 33; ++i) await finger.bewegen([await mitte(page, `Stein_${i}`)]);
    await finger.hoch([]);
    await finger.runter([await mitte(page, 'Stein_11')]);
    await warten(700);
    await finger.bewegen([await mitte(page, 'Stein_12')]);
    await finger.hoch([]);
    assert.equal(await inhalt(page, 0), vorher);
    assert.equal((await zustand(page)).wartet, true);
    await zeigtModell(page);

    await tippen(page, 'Stein_105');
    const danach = await zustand(page);
    assert.equal(danach.wartet, false);
    assert.deepEqual(danach.anzahl, [0, 1, 0, 0]);
    await zeigtModell(page);
    assert.deepEqual(await ruhig(page), ruhigeSeite);
    await page.schliessen();
  });
});

describe('a finger on the other controls', () => {
  // A child on a board drags over the cells, lifts at speed and taps a control at once: every such
  // tap presses its control.
  test('a tap right after a quick drag presses its control, each time', { skip: ohne('finger') }, async () => {
    const page = await seiteOeffnen(umgebung);
    const { finger } = page;
    const zug = [];
    for (let i = 20; i < 28; ++i) zug.push(await mitte(page, `Stein_${i}`));
    const knopf = await mitte(page, 'MehrWeniger_2_auf');
    for (let n = 0; n < 10; ++n) {
      await finger.runter([zug[0]]);
      for (const p of zug.slice(1)) await finger.bewegen([p]);
      await finger.hoch([]);
      await finger.runter([knopf]);
      // A finger rests on the glass for a moment.
      await warten(20);
      await finger.hoch([]);
    }
    await warteBis(page, () => document.getElementById('Zahl_2').textContent === '10', undefined, 2000);
    assert.equal((await zustand(page)).anzahl[2], 10);
    await page.schliessen();
  });

  test('a tap presses what it hits: colour, arrows, buttons, a count and the dialog', { skip: ohne('finger') }, async () => {
    const page = await seiteOeffnen(umgebung);
    await beobachten(page);

    await tippen(page, 'AktivFarbe_1');
    // A browser may deliver the tap's click after the finger is up.
    await warteBis(page, () => document.getElementById('AktivFarbe_1').textContent === 'X');
    assert.equal(await text(page, 'AktivFarbe_1'), 'X');
    await tippen(page, 'MehrWeniger_2_auf');
    await tippen(page, 'MehrWeniger_2_auf');
    await tippen(page, 'MehrWeniger_2_ab');
    assert.deepEqual((await zustand(page)).anzahl, [0, 0, 1, 0]);
    assert.equal((await zustand(page)).farben[2][0], '2');

    // A bundle with too few marked stones is refused; an unbundle of one marked stone waits.
    await tippen(page, 'Bndln_1');
    assert.equal((await zustand(page)).wartet, false);
    await klick(page, 'Stein_200', { taste: 'rechts' });
    await tippen(page, 'EntBndln_2');
    assert.equal((await zustand(page)).wartet, true);
    for (let i = 100; i < 110; ++i) await tippen(page, `Stein_${i}`);
    assert.equal((await zustand(page)).wartet, false);
    assert.deepEqual((await zustand(page)).anzahl, [0, 10, 0, 0]);

    // The count dialog, worked with a finger alone.
    await tippen(page, 'Zahl_1');
    assert.equal(await page.auswerten(() => document.getElementById('Veraendern').open), true);
    await tippen(page, 'VerndOpt_2');
    await tippen(page, 'VerndAnz_2');
    await page.tasten.schreiben('4');
    await tippen(page, 'VerndOK');
    assert.equal(await page.auswerten(() => document.getElementById('Veraendern').open), false);
    assert.deepEqual((await zustand(page)).anzahl, [0, 6, 0, 0]);

    await zeigtModell(page);
    assert.deepEqual(await ruhig(page), ruhigeSeite);
    assert.deepEqual((await page.fehlerLesen()), []);
    await page.schliessen();
  });
});
