// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of seeded events of real browser input: clicks, both sweeps, the spin arrows, the moves,
// Backspace, the colour selectors and the count dialog with typed text, finger gestures, the keys on
// the cells, now and then a pause long enough for the blink, and now and then a reload with the
// dialog open, during the blink, with the other colour chosen or zoomed by two fingers, after which
// the board must be as it was. After each event, every cell, count and caption shown must equal the
// model's state; and where the test knows the rule itself (a click, a tap, a right click, a spin
// arrow or a colour selector, with no move under way and no dialog over the cells), the state must
// have changed as that rule says, so that an input the page drops fails the run. The seed is printed
// on failure; STEINRAHMEN_SEED repeats a run.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { setTimeout as warten } from 'node:timers/promises';

import { bereit, fuerDieDatei, gezeigtUndModell, motor, rechteck, seiteOeffnen, seitenFehler, sichtbar, tabZu, wasmVerweigert } from './hilfen.mjs';
import { NichtMoeglich, ohne } from './treiber.mjs';

const seed = Number(process.env.STEINRAHMEN_SEED ?? Date.now() % 1_000_000);
// STEINRAHMEN_LANG=1 is the long run.
const ereignisse = Number(process.env.STEINRAHMEN_EREIGNISSE ?? (process.env.STEINRAHMEN_LANG === '1' ? 2000 : 500));

// mulberry32: small, seedable, and the same in every node.
function zufall(s) {
  return () => {
    s = (s + 0x6d2b79f5) | 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const umgebung = fuerDieDatei();

test(`random input keeps the page equal to the model (seed ${seed})`, () => zufallsLauf(seed, ereignisse));
// The model as JavaScript, where the browser refuses WebAssembly: a shorter run.
test(`random input with WebAssembly refused (seed ${seed})`, () => zufallsLauf(seed, 100, wasmVerweigert));

async function zufallsLauf(seed, ereignisse, optionen = {}) {
  const page = await seiteOeffnen(umgebung, optionen);
  const { finger } = page;
  const r = zufall(seed);
  const ganz = (n) => Math.floor(r() * n);
  const wahl = (liste) => liste[ganz(liste.length)];

  // Every control's centre, read once: the viewport stays at the start size.
  const mitten = await page.auswerten(() => {
    const m = {};
    for (const e of document.querySelectorAll('[id]')) {
      const b = e.getBoundingClientRect();
      m[e.id] = [b.x + b.width / 2, b.y + b.height / 2];
    }
    return m;
  });
  const zelle = (i) => mitten[`Stein_${i}`];
  const zellen = Object.keys(mitten).filter((id) => id.startsWith('Stein_')).length;
  const dialogMitten = async () => {
    for (const id of ['VerndAnz_0', 'VerndAnz_1', 'VerndAnz_2', 'VerndOK', 'VerndSchliessen']) {
      const b = await rechteck(page, id);
      if (b) mitten[id] = [b.x + b.width / 2, b.y + b.height / 2];
    }
  };
  // Cells near the last one, so that sweeps and moves meet their targets.
  let letzte = ganz(zellen);
  const nahe = () => {
    letzte = Math.max(0, Math.min(zellen - 1, letzte + ganz(23) - 11));
    return letzte;
  };
  const punkt = (i) => {
    const [x, y] = zelle(i);
    return { x, y };
  };
  const tasten = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Space', 'Enter', 'Shift+F10', 'ContextMenu', 'Control+ArrowLeft', 'Control+ArrowRight', 'Shift+ArrowUp', 'Shift+ArrowDown', 'Backspace'];
  const texte = ['5', '-3', '&H1F', '2.5', '1e2', 'abc', '', '100', '0', '&O17', '99', ' 1 0'];

  const felder = Object.keys(mitten).filter((id) => id.startsWith('Zahl_')).length;
  const farben = Object.keys(mitten).filter((id) => id.startsWith('AktivFarbe_')).length;
  const zeilen = Object.keys(mitten).filter((id) => id.startsWith('VerndAnz_')).length;
  const steine = zellen / felder;
  // What the last action aimed at, for the rules below.
  let ziel = null;

  // A reload now and then, each in turn in one of the moments the page must survive: with the count
  // dialog open, while a move blinks, with the other colour chosen, right after two fingers zoomed
  // the page (where the engine makes touch). The board comes back as it was, with the dialog closed
  // as by Escape.
  const lagen = ['dialog', 'blinken', 'farbe', ...(finger ? ['zoom'] : [])];
  const neuGeladen = Object.fromEntries(lagen.map((l) => [l, 0]));
  let reihum = 0;
  const behalten = (z) => ({ inhalt: z.inhalt, farben: z.farben, anzahl: z.anzahl, wartet: z.wartet, aktivFarbe: z.aktivFarbe });
  const neuLaden = async () => {
    const lage = lagen[reihum++ % lagen.length];
    if (lage === 'dialog') await page.maus.klick(...mitten[`Zahl_${ganz(felder)}`]);
    else if (lage === 'blinken') await warten(ganz(500));
    else if (lage === 'farbe') await page.maus.klick(...mitten[`AktivFarbe_${farben - 1}`]);
    else await spreizen();
    const { zustand: davor } = await gezeigtUndModell(page);
    const gezoomt = lage === 'zoom' && (await page.auswerten(() => visualViewport.scale)) > 1.01;
    if ({ dialog: davor.dialog, blinken: davor.wartet, farbe: davor.aktivFarbe.at(-1) !== '', zoom: gezoomt }[lage]) ++neuGeladen[lage];
    await page.neuLaden();
    await bereit(page);
    const { zustand: danach } = await gezeigtUndModell(page);
    assert.deepEqual(behalten(danach), behalten(davor), `seed ${seed}: a reload in the moment '${lage}' lost the board`);
    assert.equal(danach.dialog, false);
    // The cells' centres were read at no zoom: where the browser keeps the zoom, two fingers undo it.
    for (let k = 0; k < 5 && (await page.auswerten(() => visualViewport.scale)) > 1.01; ++k) await spreizen(-1);
    assert.ok((await page.auswerten(() => visualViewport.scale)) <= 1.01, 'the zoom kept through the reload could not be undone');
  };
  // Two fingers spread over the middle of the frame, as a pinch to zoom in; with `richtung` -1
  // brought together, to zoom out.
  const spreizen = async (richtung = 1) => {
    const [x, y] = zelle(Math.floor(zellen / 2));
    const weg = (i) => (richtung > 0 ? i : 8 - i);
    const a = { x, y, id: 1 };
    const b = { x: x + 40, y: y + 20, id: 2 };
    const bei = (i) => [{ ...a, x: a.x - 6 * weg(i), y: a.y - 3 * weg(i) }, { ...b, x: b.x + 6 * weg(i), y: b.y + 3 * weg(i) }];
    await finger.runter([bei(0)[0]]);
    await finger.runter(bei(0));
    for (let i = 1; i <= 8; ++i) {
      await finger.bewegen(bei(i));
      await warten(16);
    }
    await finger.hoch([]);
  };

  // The rules the test knows itself, with no move under way and no dialog open: what a cell, a
  // count or the chosen colour must be after the action, from the state before it.
  const ort = (i) => [Math.floor(i / steine), i % steine];
  const zelleIn = (z, i) => {
    const [f, p] = ort(i);
    return { inhalt: z.inhalt[f][p], farbe: z.farben[f][p], anzahl: z.anzahl[f] };
  };
  const gewaehlt = (z) => String(z.aktivFarbe.indexOf('X') + 1);
  const legenOderNehmen = {
    nachher: zelleIn,
    soll: (z, i) => {
      const c = zelleIn(z, i);
      return c.inhalt === '0' ? { inhalt: '1', farbe: gewaehlt(z), anzahl: c.anzahl + 1 } : { inhalt: '0', farbe: '0', anzahl: c.anzahl - 1 };
    },
  };
  const regeln = {
    links: legenOderNehmen,
    tippen: legenOderNehmen,
    rechts: { nachher: zelleIn, soll: (z, i) => ({ ...zelleIn(z, i), inhalt: { 0: '0', 1: '2', 2: '1' }[zelleIn(z, i).inhalt] }) },
    pfeil: {
      nachher: (z, { feld }) => z.anzahl[feld],
      // Up lays one unless the field's last place holds a stone; down takes one unless the field holds
      // none (its count may say otherwise after the dialog rounded it).
      soll: (z, { feld, auf }) => z.anzahl[feld] + (auf ? (z.inhalt[feld].at(-1) === '0' ? 1 : 0) : /[^0]/.test(z.inhalt[feld]) ? -1 : 0),
    },
    farbe: { nachher: (z) => gewaehlt(z), soll: (_, i) => String(i + 1) },
  };

  const aktionen = [
    [30, 'links', async () => page.maus.klick(...zelle((ziel = nahe())))],
    [20, 'rechts', async () => page.maus.klick(...zelle((ziel = nahe())), { taste: 'rechts' })],
    [8, 'strg-wisch', async () => {
      await page.maus.bewegen(...zelle(nahe()));
      await page.tasten.runter('Control');
      for (let k = ganz(5) + 1; k > 0; --k) await page.maus.bewegen(...zelle(nahe()), { schritte: 2 });
      await page.tasten.hoch('Control');
    }],
    [8, 'umschalt-wisch', async () => {
      await page.maus.bewegen(...zelle(nahe()));
      await page.tasten.runter('Shift');
      const gedrueckt = r() < 0.5;
      if (gedrueckt) await page.maus.runter();
      for (let k = ganz(5) + 1; k > 0; --k) await page.maus.bewegen(...zelle(nahe()), { schritte: 2 });
      if (gedrueckt) await page.maus.hoch();
      await page.tasten.hoch('Shift');
    }],
    [10, 'pfeil', async () => {
      ziel = { feld: ganz(felder), auf: r() < 0.6 };
      await page.maus.klick(...mitten[`MehrWeniger_${ziel.feld}_${ziel.auf ? 'auf' : 'ab'}`]);
    }],
    [3, 'farbe', async () => page.maus.klick(...mitten[`AktivFarbe_${(ziel = ganz(farben))}`])],
    [4, 'buendeln', async () => page.maus.klick(...mitten[`Bndln_${ganz(felder - 1)}`])],
    [4, 'entbuendeln', async () => page.maus.klick(...mitten[`EntBndln_${ganz(felder - 1) + 1}`])],
    [4, 'rueck', async () => page.tasten.druecken('Backspace')],
    [3, 'zahl', async () => {
      await page.maus.klick(...mitten[`Zahl_${ganz(felder)}`]);
      await dialogMitten();
    }],
    [8, 'dialog', async () => {
      if (!(await sichtbar(page, 'Veraendern'))) return;
      const z = ganz(zeilen);
      await page.maus.klick(...mitten[`VerndAnz_${z}`]);
      await page.tasten.druecken('Control+A');
      await page.tasten.schreiben(wahl(texte));
      const ende = ganz(4);
      if (ende === 0) await page.maus.klick(...mitten.VerndOK);
      else if (ende === 1) await page.tasten.druecken('Enter');
      else if (ende === 2) await page.tasten.druecken('Escape');
    }],
    [6, 'tippen', async () => {
      await finger.runter([punkt((ziel = nahe()))]);
      await finger.hoch([]);
    }],
    [2, 'halten', async () => {
      await finger.runter([punkt(nahe())]);
      await warten(520);
      if (r() < 0.5) for (let k = ganz(4) + 1; k > 0; --k) await finger.bewegen([punkt(nahe())]);
      await finger.hoch([]);
    }],
    [5, 'ziehen', async () => {
      await finger.runter([punkt(nahe())]);
      for (let k = ganz(5) + 1; k > 0; --k) await finger.bewegen([punkt(nahe())]);
      if (r() < 0.2) await finger.runter([punkt(nahe()), { ...punkt(nahe()), id: 1 }]);
      if (r() < 0.1 && finger.abbrechen) await finger.abbrechen();
      else await finger.hoch([]);
    }],
    [6, 'tasten', async () => {
      await tabZu(page, 'Brett');
      for (let k = ganz(4) + 1; k > 0; --k) await page.tasten.druecken(wahl(tasten));
    }],
    [1, 'blinken', async () => warten(520)],
    [1, 'neu laden', async () => neuLaden()],
  ];
  // Where the engine's automation can't make touch, the finger's gestures are left out, and said so.
  const fingerlos = ['tippen', 'halten', 'ziehen'];
  if (!finger) console.log(`${ohne('finger')}; no ${fingerlos.join(', ')} among the events`);
  const moeglich = aktionen.filter(([, name]) => finger || !fingerlos.includes(name));
  const summe = moeglich.reduce((s, [g]) => s + g, 0);
  const verlauf = [];
  // How often each rule the test knows was held against the model.
  const geprueft = {};
  let { zustand: vorher } = await gezeigtUndModell(page);
  // Keys that the engine's automation has no code for, with how often they came up.
  const fehlend = {};
  for (let n = 0; n < ereignisse; ++n) {
    let x = r() * summe;
    const [, name, tun] = moeglich.find(([g]) => (x -= g) < 0);
    verlauf.push(name);
    ziel = null;
    try {
      await tun();
    } catch (e) {
      if (!(e instanceof NichtMoeglich)) throw e;
      fehlend[e.message] = (fehlend[e.message] ?? 0) + 1;
    }
    const { gezeigt, erwartet, zustand: nachher } = await gezeigtUndModell(page);
    const wo = `seed ${seed}, event ${n}: ${verlauf.slice(-8).join(', ')}`;
    assert.deepEqual(gezeigt, erwartet, wo);
    const regel = regeln[name];
    if (regel && ziel !== null && !vorher.wartet && !vorher.dialog) {
      assert.deepEqual(regel.nachher(nachher, ziel), regel.soll(vorher, ziel), wo);
      geprueft[name] = (geprueft[name] ?? 0) + 1;
    }
    vorher = nachher;
  }
  console.log(`seed ${seed}: the rules held ${JSON.stringify(geprueft)} times; reloads ${JSON.stringify(neuGeladen)}`);
  assert.deepEqual(await seitenFehler(page), [], `seed ${seed}`);
  console.log(`seed ${seed}: ${ereignisse} events in ${motor}, the page showed the model after each`);
  for (const [was, wie] of Object.entries(fehlend)) console.log(`${motor}: ${was}, ${wie} events cut short there`);
}
