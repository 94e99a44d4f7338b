// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a screen reader on Linux meets it in Firefox and WebKit: read from the desktop's
// accessibility bus, as Orca reads it, while real clicks work the page. Every cell's name after a
// stone is laid, marked and taken; every control's role and name; the count dialog's boxes and
// buttons; and the one status region, which speaks once when a move begins and once when it
// completes, and not while the button blinks. What an engine leaves off the bus is checked as a fact
// of that engine.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setTimeout as warten } from 'node:timers/promises';

import { fuerDieDatei, klick, seiteOeffnen, text, warteBis, zustand } from './hilfen.mjs';
import { motor, ohne } from './treiber.mjs';

const grund = ohne('bus');
const umgebung = grund ? null : fuerDieDatei(undefined, { bus: true });

// WebKitGTK's web process sends no event when a name or a live region's text changes (seen with
// WebKitGTK 2.50: the bus carried neither, for this page nor for a plain page with a visible live
// region). Read again, the tree holds both as they are now; a screen reader that waits for the
// events hears neither.
const ohneAenderungsEreignisse = motor === 'webkit';

// The page's document on the bus: its nodes in document order, once it is there.
async function baum(page) {
  const titel = await page.auswerten(() => document.title);
  for (const ende = Date.now() + 15000; ; await warten(200)) {
    const b = await umgebung.bus.baum(titel);
    if (b) return b;
    if (Date.now() > ende) assert.fail('the page is not on the accessibility bus');
  }
}

// What the page holds, as the bus must carry it: each cell's label, in document order.
const zellenImDom = (page) => page.auswerten(() => [...document.querySelectorAll('[role=gridcell]')].map((e) => e.getAttribute('aria-label')));
const zellenAmBus = (b) => b.filter((k) => k.rolle === 'table cell').map((k) => k.name);

// Until the bus carries every cell as the page holds it, and `pruefen(baum)` holds: the page's
// changes reach the bus a little later. Resolves to that tree.
async function bisAmBus(page, pruefen = () => {}) {
  const dom = await zellenImDom(page);
  for (const ende = Date.now() + 10000; ; await warten(100)) {
    const b = await baum(page);
    try {
      assert.deepEqual(zellenAmBus(b), dom);
      pruefen(b);
      return b;
    } catch (e) {
      if (Date.now() > ende) throw e;
    }
  }
}

const benannt = (b, name) => b.find((k) => k.name === name);

// The controls beside the cells, as role and name, with a colour's checked state; then the bar's
// buttons, by the names the page gives them.
function bedienelemente(b) {
  return b
    .filter((k) => ['push button', 'toggle button', 'radio button'].includes(k.rolle))
    .map((k) => [k.rolle, k.name, ...(k.rolle === 'radio button' ? [k.zustaende.includes('checked')] : [])]);
}
const felder = [4, 3, 2, 1];
const ersteBedienelemente = [
  ['radio button', 'Farbe Blau', false],
  ['radio button', 'Farbe Gelb', true],
  ...felder.flatMap((f) => [
    ['push button', `Feld ${f}: Anzahl 0`],
    ['push button', `Feld ${f}: ein Stein mehr`],
    ['push button', `Feld ${f}: ein Stein weniger`],
    ...(f > 1 ? [['push button', `Entbündeln von Feld ${f} nach Feld ${f - 1}`], ['push button', `Bündeln von Feld ${f - 1} nach Feld ${f}`]] : []),
  ]),
];

test('a screen reader on the accessibility bus hears every cell, control and dialog box by name, and the status region once per move', { skip: grund }, async () => {
  const page = await seiteOeffnen(umgebung);
  const titel = await page.auswerten(() => document.title);

  // At the start: every cell named as the page names it, the first row's first cell that of field 4,
  // the controls, and one live region, polite and silent.
  const start = await bisAmBus(page);
  const zellen = zellenAmBus(start);
  assert.equal(zellen.length, 400);
  assert.equal(zellen[0], 'Feld 4, Stein 1, leer');
  const leiste = await page.auswerten(() => [...document.querySelectorAll('#Leiste > button')].map((k) => ['push button', k.textContent]));
  assert.equal(leiste.length, 3);
  assert.deepEqual(bedienelemente(start), [...ersteBedienelemente, ...leiste]);
  assert.equal(start.filter((k) => k.rolle === 'table').length, 1);
  assert.equal(start.filter((k) => k.rolle === 'table row').length, 10);
  assert.deepEqual(start.filter((k) => k.live).map((k) => [k.rolle, k.live, k.text]), [['status bar', 'polite', '']]);
  assert.ok(start.some((k) => k.rolle === 'heading' && k.name === 'Steinrahmen'), 'the heading');

  // One stone laid, marked and taken: the cell's name follows each step, and so does its count's.
  await umgebung.bus.namen();
  const schritte = [
    [{}, 'Feld 1, Stein 1, gelber Stein', 'Feld 1: Anzahl 1'],
    [{ taste: 'rechts' }, 'Feld 1, Stein 1, gelber Stein, markiert', 'Feld 1: Anzahl 1'],
    [{}, 'Feld 1, Stein 1, leer', 'Feld 1: Anzahl 0'],
  ];
  for (const [klickArt, stein, anzahl] of schritte) {
    await klick(page, 'Stein_0', klickArt);
    await bisAmBus(page, (b) => {
      assert.ok(benannt(b, stein), `no cell named ${stein}`);
      assert.ok(benannt(b, anzahl), `no count named ${anzahl}`);
    });
  }
  const gemeldet = (await umgebung.bus.namen()).filter(([rolle]) => rolle === 'table cell').map(([, name]) => name);
  if (ohneAenderungsEreignisse) assert.deepEqual(gemeldet, [], 'WebKit told a name change: check its events as Firefox');
  else assert.deepEqual(gemeldet, schritte.map(([, stein]) => stein), 'the name changes a screen reader is told');

  // The count dialog: titled as it shows, each box and choice named by the caption it shows first,
  // and its buttons.
  await klick(page, 'Zahl_0');
  const dom = await page.auswerten(() => ({
    titel: document.getElementById('VerndTitel').textContent,
    zeilen: [...document.querySelectorAll('.vernd-op')].map((e) => e.textContent.replace(/\s+/g, ' ')),
    ok: document.getElementById('VerndOK').textContent,
    zu: document.getElementById('VerndSchliessen').getAttribute('aria-label'),
  }));
  const dialog = await bisAmBus(page, (b) => assert.ok(b.some((k) => k.rolle === 'dialog' && k.name === dom.titel), 'the dialog by its title'));
  for (const rolle of ['entry', 'radio button']) {
    const namen = dialog.filter((k) => k.rolle === rolle && k.name.includes('Anzahl')).map((k) => k.name);
    assert.equal(namen.length, dom.zeilen.length, rolle);
    namen.forEach((name, z) => assert.ok(name.startsWith(`${dom.zeilen[z]} `), `${name} begins with ${dom.zeilen[z]}`));
  }
  for (const name of [dom.ok, dom.zu]) assert.ok(dialog.some((k) => k.rolle === 'push button' && k.name === name), name);
  await page.tasten.druecken('Escape');
  assert.equal(await page.auswerten(() => document.getElementById('Veraendern').open), false);

  // A bundle: the status region says once that it began, and nothing more while the button blinks,
  // the button says what it waits for; then once that it completed.
  for (let i = 0; i < 10; ++i) {
    await klick(page, `Stein_${i}`);
    await klick(page, `Stein_${i}`, { taste: 'rechts' });
  }
  await umgebung.bus.gesagt();
  const begonnen = 'Bündeln von Feld 1 nach Feld 2: lege einen Stein in Feld 2';
  await klick(page, 'Bndln_0');
  assert.equal((await zustand(page)).wartet, true);
  const gehalten = new Set();
  const pfeile = new Set();
  for (const ende = Date.now() + 3000; Date.now() < ende; await warten(100)) {
    gehalten.add((await umgebung.bus.lebendig(titel)).join('|'));
    pfeile.add(await text(page, 'Bndln_0'));
  }
  assert.equal(pfeile.size, 2, 'the button blinked');
  // The first read may come before the bus has the text.
  assert.deepEqual([...gehalten].filter(Boolean), [begonnen], 'what the status region held');
  // The waiting button's description, as the page gives it.
  const knopf = await page.auswerten(() => {
    const e = document.getElementById('Bndln_0');
    return [e.getAttribute('aria-label'), document.getElementById(e.getAttribute('aria-describedby')).textContent];
  });
  assert.ok(knopf[1], 'the waiting button has a description');
  assert.equal(benannt(await baum(page), knopf[0])?.beschreibung, knopf[1]);
  assert.deepEqual(await umgebung.bus.gesagt(), ohneAenderungsEreignisse ? [] : [begonnen], 'what the status region said');

  await klick(page, 'Stein_100');
  const vollendet = 'Gebündelt: Feld 2 hat jetzt 1 Stein';
  for (const ende = Date.now() + 5000; (await umgebung.bus.lebendig(titel))[0] !== vollendet; await warten(100))
    assert.ok(Date.now() < ende, 'the status region never held the completed move');
  await warten(300);
  assert.deepEqual(await umgebung.bus.gesagt(), ohneAenderungsEreignisse ? [] : [vollendet], 'what the status region said');
  await page.schliessen();
});

test('in a browser of another language a screen reader hears every cell by its name in that language', { skip: grund }, async () => {
  const page = await seiteOeffnen(umgebung, { sprachen: ['uk-UA'] });
  await warteBis(page, () => document.documentElement.lang === 'uk', undefined, 10000);
  const b = await bisAmBus(page);
  // The name the page's own model gives the first cell now, and the German one the page was built with.
  const [ukrainisch, deutsch] = await page.auswerten(async () => {
    const m = await import(`./modell.js${new URL(document.querySelector('script[type=module]').src).search}`);
    const html = await (await fetch(location.pathname)).text();
    return [m.rahmen.steinText(0), new DOMParser().parseFromString(html, 'text/html').getElementById('Stein_0').getAttribute('aria-label')];
  });
  assert.notEqual(ukrainisch, deutsch);
  assert.ok(zellenAmBus(b).includes(ukrainisch), `${ukrainisch} on the bus`);
  await page.schliessen();
});
