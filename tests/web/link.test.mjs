// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A board travels as the page's link: the address follows the board within a second and keeps it
// through a reload; the link opens its board in a new tab, and a new board put into an open tab's
// address takes the board's place; Ctrl+C copies the link and Ctrl+V takes a board from one; a link
// that holds no board starts empty and says so until the first input; and nothing of the board
// reaches the server.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { bereit, eintippen, fuerDieDatei, klick, seiteOeffnen, sichtbar, warteBis, wert, zeigtModell, zustand } from './hilfen.mjs';

const umgebung = fuerDieDatei();

const brett = ({ inhalt, farben, anzahl, aktivFarbe, wartet }) => ({ inhalt, farben, anzahl, aktivFarbe, wartet });
const fragment = (page) => page.auswerten(() => location.hash.slice(1));
const adresse = (page) => page.auswerten(() => location.href);
// The notices of what held no board that are shown, a link's and a paste's.
const hinweise = async (page) => {
  const gezeigt = [];
  for (const id of ['Meldung_KeinBrett', 'Meldung_KeinBrettEingefuegt']) if (await sichtbar(page, id)) gezeigt.push(id);
  return gezeigt;
};

// Clicks `id` and resolves to how long the address took to follow, in ms.
async function adresseFolgt(page, id, optionen) {
  const vorher = await fragment(page);
  await klick(page, id, optionen);
  const start = Date.now();
  await warteBis(page, (v) => location.hash.slice(1) !== v, vorher, 3000);
  return Date.now() - start;
}

describe('a board as a link', () => {
  test('the address carries the board: a reload keeps it, a new tab opens it, a new one put in takes its place, and copy and paste carry it too', async () => {
    const a = await seiteOeffnen(umgebung);
    await klick(a, 'Stein_0');
    await klick(a, 'Stein_1');
    await klick(a, 'Stein_1', { taste: 'rechts' });
    await klick(a, 'AktivFarbe_1');
    // A change reaches the address within a second, also one soon after the last.
    assert.ok((await adresseFolgt(a, 'Stein_100')) < 1500);
    assert.ok((await adresseFolgt(a, 'Stein_101')) < 1500);
    const board = brett(await zustand(a));
    const link = await adresse(a);
    const code = await fragment(a);

    await a.neuLaden();
    await bereit(a);
    assert.deepEqual(brett(await zustand(a)), board);
    assert.equal(await adresse(a), link);

    // A new tab, which has no board of its own, opens the link with it.
    const b = await a.neuerTab();
    await b.gehe(link);
    await bereit(b);
    assert.deepEqual(brett(await zustand(b)), board);
    await zeigtModell(b);

    // Another board put into the open tab's address takes the board's place.
    await klick(a, 'Stein_300');
    await warteBis(a, (v) => location.hash.slice(1) !== v, code, 3000);
    const zweiter = await fragment(a);
    await b.auswerten((c) => {
      location.hash = c;
    }, zweiter);
    await warteBis(b, () => document.getElementById('Stein_300').classList.length > 0 && document.getElementById('Zahl_3').textContent === '1');
    assert.deepEqual(brett(await zustand(b)), brett(await zustand(a)));

    // Ctrl+C on the frame copies the link, as pasted into a text box shows; Ctrl+V on the frame takes
    // the board from it.
    await klick(a, 'Stein_301');
    await a.tasten.druecken('Control+c');
    await warteBis(a, (v) => location.hash.slice(1) !== v, zweiter, 3000);
    const kopiert = brett(await zustand(a));
    await klick(b, 'Zahl_0');
    await eintippen(b, 'VerndAnz_0', '');
    await b.tasten.druecken('Control+v');
    assert.equal(await wert(b, 'VerndAnz_0'), `${link.split('#')[0]}#${await fragment(a)}`);
    await b.tasten.druecken('Escape');
    await b.tasten.druecken('Control+v');
    await warteBis(b, () => document.getElementById('Zahl_3').textContent === '2');
    assert.deepEqual(brett(await zustand(b)), kopiert);
    await zeigtModell(b);

    // A link opened in a tab that keeps a board of its own starts with the link's board.
    await a.gehe(`${a.heim}?wieder#${code}`);
    await bereit(a);
    assert.deepEqual(brett(await zustand(a)), board);

    // Nothing of any board was asked of the server.
    for (const c of [code, zweiter]) assert.deepEqual(umgebung.server.anfragen.filter((x) => x.includes(c)), []);
    await b.schliessen();
    await a.schliessen();
  });

  test('a refused board put into the address leaves the board as it was and says so until the next input, and a link that holds no board starts empty', async () => {
    const page = await seiteOeffnen(umgebung);
    await klick(page, 'Stein_5');
    await warteBis(page, () => location.hash.length > 1, undefined, 3000);
    const code = await fragment(page);
    const hinweis = () => page.auswerten(() => !document.getElementById('Meldung_KeinBrett').hidden);
    await page.auswerten(() => {
      location.hash = '1kaputt';
    });
    await warteBis(page, () => !document.getElementById('Meldung_KeinBrett').hidden);
    assert.equal(await fragment(page), code);
    assert.deepEqual((await zustand(page)).anzahl, [1, 0, 0, 0]);
    await klick(page, 'Stein_7');
    assert.equal(await hinweis(), false);
    assert.deepEqual((await zustand(page)).anzahl, [2, 0, 0, 0]);

    // A new tab with a link that holds no board starts empty, and says so in words; the address lets
    // the link go, so that a reload does not meet it again.
    const neu = await page.neuerTab();
    await neu.gehe(`${page.heim}#${code}A`);
    await bereit(neu);
    assert.deepEqual((await zustand(neu)).anzahl, [0, 0, 0, 0]);
    assert.deepEqual(await hinweise(neu), ['Meldung_KeinBrett']);
    assert.equal(await fragment(neu), '');
    await zeigtModell(neu);
    await neu.schliessen();
    await page.schliessen();
  });
});
