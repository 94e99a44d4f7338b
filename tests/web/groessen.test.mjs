// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame on every screen a class has: whole, centred and unzoomed at every size, in a phone's and
// a tablet's own viewport too, with every line of it drawn, read from the pixels, and the bar and a
// notice beside it, covering none of it; and arrows and the bar's buttons that a finger hits.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { bildLesen, eintippen, fuerDieDatei, klick, rechteck, seiteOeffnen, startGroesse, warteBis, zeigtModell, zustand } from './hilfen.mjs';
import { ohne } from './treiber.mjs';

const umgebung = fuerDieDatei();

// One page goes through them all in turn, as a tablet is turned and a window resized.
const groessen = [
  ['a phone', 412, 915],
  ['a tablet upright', 768, 1024],
  ['the tablet turned', 1024, 768],
  ['a small laptop window', 800, 600],
  ['the start size', startGroesse.breite, startGroesse.hoehe],
  // Too low for the bar above the frame's controls: the frame makes room. The notice, while it shows,
  // has none below the frame and covers its foot.
  ['a wide, low window', 650, 220, { hinweisDeckt: true }],
  ['a full HD board', 1920, 1080],
  ['a 4K board', 3840, 2160],
];

// Stones of both colours, full and part fields, and a marked stone of each colour.
async function brettLegen(page) {
  for (const [feld, anzahl, farbe] of [[0, '7', 0], [3, '100', 0], [1, '23', 1], [2, '55', 1]]) {
    await klick(page, `AktivFarbe_${farbe}`);
    await klick(page, `Zahl_${feld}`);
    await eintippen(page, 'VerndAnz_0', anzahl);
    await klick(page, 'VerndOK');
  }
  for (const i of [2, 105, 399]) await klick(page, `Stein_${i}`, { taste: 'rechts' });
  // A link that holds no board put into the address: its notice shows until the next input, through
  // every size below.
  await page.auswerten(() => {
    location.hash = 'kaputt';
  });
  await warteBis(page, () => !document.getElementById('Meldung_KeinBrett').hidden);
  return zustand(page);
}

// The bar's buttons and the notice: each whole in the viewport, a button a finger's target or more,
// and as large as a count of the frame at least, which grows with it; none over a control of the
// frame.
const kFinger = 44;
async function leisteDaneben(page, name, w, h, controls, { hinweisDeckt = false } = {}) {
  const zahl = await rechteck(page, 'Zahl_0');
  for (const id of ['Teilen', 'Neu', 'Hilfe', 'Sprache', 'Meldung_KeinBrett']) {
    const r = await rechteck(page, id);
    assert.ok(r, `${name}: #${id} not shown`);
    assert.ok(r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= w + 0.5 && r.y + r.height <= h + 0.5, `${name}: #${id} leaves the viewport: ${JSON.stringify(r)}`);
    if (id !== 'Meldung_KeinBrett')
      assert.ok(r.width >= kFinger && r.height >= Math.max(kFinger, zahl.height), `${name}: #${id} is ${r.width} × ${r.height}`);
    if (id === 'Meldung_KeinBrett' && hinweisDeckt) continue;
    const ueber = controls.filter((u) => u.x < r.x + r.width && r.x < u.x + u.breite && u.y < r.y + r.height && r.y < u.y + u.hoehe);
    assert.deepEqual(ueber.map((u) => u.id), [], `${name}: #${id} covers the frame`);
  }
}

// The controls whose edges must show, each with its rectangle in CSS pixels.
const umrisse = (page) =>
  page.auswerten(() =>
    [...document.querySelectorAll('.stein, .zahl, .aktiv, button.pfeil, .mehrweniger button')].map((e) => {
      const r = e.getBoundingClientRect();
      return { id: e.id, x: r.x, y: r.y, breite: r.width, hoehe: r.height, rand: parseFloat(getComputedStyle(e).borderLeftWidth), schrift: parseFloat(getComputedStyle(e).fontSize), x0: e.textContent === 'X' };
    }),
  );

// A line's pixel: the frame's black and the buttons' grey; not the window's light grey, the white
// counts nor either stone.
const linie = ([r, g, b]) => Math.max(r, g, b) <= 200;

// What is missing of a control's four edges: along the middle of each edge, every row (or column)
// of device pixels has a line's pixel within a pixel of where the edge is. And a control showing
// "X" shows it whole.
function fehlendeKanten(bild, dichte, u) {
  const x0 = Math.floor(u.x * dichte);
  const y0 = Math.floor(u.y * dichte);
  const x1 = Math.ceil((u.x + u.breite) * dichte) - 1;
  const y1 = Math.ceil((u.y + u.hoehe) * dichte) - 1;
  const fehlt = [];
  const kante = (name, quer, von, bis, an) => {
    for (let q = Math.ceil(von); q <= Math.floor(bis); ++q) {
      let da = false;
      for (let d = -1; d <= 1 && !da; ++d) da = linie(quer ? bild.pixel(q, an + d) : bild.pixel(an + d, q));
      if (!da) return fehlt.push(`${name} at ${q}`);
    }
    return undefined;
  };
  const mx = [x0 + 0.3 * (x1 - x0), x1 - 0.3 * (x1 - x0)];
  const my = [y0 + 0.3 * (y1 - y0), y1 - 0.3 * (y1 - y0)];
  kante('left', false, ...my, x0);
  kante('right', false, ...my, x1);
  kante('top', true, ...mx, y0);
  kante('bottom', true, ...mx, y1);
  if (u.x0) {
    // Inside the border, the ink of a whole "X" is nearly as high and as wide as its font is large:
    // one cut off by the control's edge is not.
    const rand = Math.ceil(u.rand * dichte);
    const tinte = { x: [Infinity, -Infinity], y: [Infinity, -Infinity] };
    for (let y = y0 + rand; y <= y1 - rand; ++y)
      for (let x = x0 + rand; x <= x1 - rand; ++x) {
        if (Math.max(...bild.pixel(x, y)) > 160) continue;
        tinte.x = [Math.min(tinte.x[0], x), Math.max(tinte.x[1], x)];
        tinte.y = [Math.min(tinte.y[0], y), Math.max(tinte.y[1], y)];
      }
    const hoch = tinte.y[1] - tinte.y[0] + 1;
    const breit = tinte.x[1] - tinte.x[0] + 1;
    if (!(hoch >= 0.55 * u.schrift * dichte && breit >= 0.45 * u.schrift * dichte))
      fehlt.push(`an "X" cut off: ${breit} × ${hoch} device pixels of ink at ${u.schrift} px`);
  }
  return fehlt;
}

// At each size: the whole frame in the viewport, centred and filling it one way, or, where the bar
// takes room from it, reaching from below the bar to the viewport's foot; with nothing to scroll and
// no zoom; every edge of every control drawn; and the board as it was.
async function ueberAlleGroessen(page, brett, { mobil = false } = {}) {
  for (const [name, breite, hoehe, eigen] of groessen) {
    await page.groesse(breite, hoehe);
    await page.auswerten(() => new Promise((weiter) => requestAnimationFrame(() => requestAnimationFrame(weiter))));
    const ansicht = await page.auswerten(() => ({
      w: document.documentElement.clientWidth,
      h: document.documentElement.clientHeight,
      scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
      zoom: window.visualViewport.scale,
      dichte: window.devicePixelRatio,
    }));
    // A desktop window may not get as small as asked: the frame fits the viewport it has.
    if (mobil) assert.deepEqual([ansicht.w, ansicht.h], [breite, hoehe], `${name}: the viewport grew`);
    const { w, h } = ansicht;
    assert.deepEqual(ansicht.scroll, [w, h], `${name}: the page scrolls`);
    assert.equal(ansicht.zoom, 1, `${name}: zoomed`);
    const rahmen = await rechteck(page, 'Steinrahmen');
    const randX = w - rahmen.width;
    const randY = h - rahmen.height;
    const amFuss = Math.abs(rahmen.y + rahmen.height - h) < 0.5;
    assert.ok(randX > -0.5 && randY > -0.5 && (Math.min(randX, randY) < 1 || amFuss), `${name}: the frame does not fit ${w} × ${h}: ${JSON.stringify(rahmen)}`);
    assert.ok(Math.abs(rahmen.x - randX / 2) < 0.5 && (Math.abs(rahmen.y - randY / 2) < 0.5 || amFuss), `${name}: not centred: ${JSON.stringify(rahmen)}`);
    const bild = await bildLesen(page);
    assert.equal(bild.png.width, Math.round(w * ansicht.dichte), `${name}: the picture is not of the viewport`);
    const controls = await umrisse(page);
    await leisteDaneben(page, name, w, h, controls, eigen);
    // Where the notice may cover the frame's foot, the edges it covers are not looked for.
    const hinweis = await rechteck(page, 'Meldung_KeinBrett');
    const frei = (u) => !eigen?.hinweisDeckt || u.y + u.hoehe <= hinweis.y;
    const fehlend = controls.filter(frei).flatMap((u) => fehlendeKanten(bild, ansicht.dichte, u).map((f) => `${u.id}: ${f}`));
    assert.deepEqual(fehlend.slice(0, 12), [], `${name} (${w} × ${h}): ${fehlend.length} edges missing`);
    assert.deepEqual(await zustand(page), brett, `${name}: the board changed`);
  }
  await zeigtModell(page);
  assert.deepEqual(await page.fehlerLesen(), []);
}

describe('every screen', () => {
  test('shows the whole frame, centred, with every line, at every size from a phone to a 4K board, keeping the board', async () => {
    const page = await seiteOeffnen(umgebung);
    await ueberAlleGroessen(page, await brettLegen(page));
  });

  test('in a phone\'s and a tablet\'s own viewport, which the frame never makes wider or zoomed out', { skip: ohne('mobil') }, async () => {
    const page = await seiteOeffnen(umgebung, { breite: 412, hoehe: 915, mobil: { dichte: 2 } });
    await ueberAlleGroessen(page, await brettLegen(page), { mobil: true });
  });
});

describe('the arrows', () => {
  test('take a finger on a target of 24 × 24 CSS pixels beyond what they draw, and up and down part where they meet', async () => {
    const page = await seiteOeffnen(umgebung, { breite: 1024, hoehe: 768 });
    const druecken = async ({ x, y }) => {
      if (page.finger) {
        await page.finger.runter([{ x, y }]);
        await page.finger.hoch([]);
      } else await page.maus.klick(x, y);
    };
    for (let f = 0; f < 4; ++f) {
      // Where each arrow answers, read from the browser's own hit test at a quarter pixel, across it
      // and down it through the middle of what it draws.
      const [auf, ab] = await page.auswerten((feld) => {
        const ziel = (id) => {
          const knopf = document.getElementById(id);
          const r = knopf.getBoundingClientRect();
          const z = { links: Infinity, oben: Infinity, rechts: -Infinity, unten: -Infinity };
          for (let d = -30; d < 30 + Math.max(r.width, r.height); d += 0.25) {
            if (document.elementFromPoint(r.left + d, r.top + r.height / 2) === knopf) {
              z.links = Math.min(z.links, r.left + d);
              z.rechts = Math.max(z.rechts, r.left + d + 0.25);
            }
            if (document.elementFromPoint(r.left + r.width / 2, r.top + d) === knopf) {
              z.oben = Math.min(z.oben, r.top + d);
              z.unten = Math.max(z.unten, r.top + d + 0.25);
            }
          }
          return { ...z, gezeichnet: r.toJSON() };
        };
        return [ziel(`MehrWeniger_${feld}_auf`), ziel(`MehrWeniger_${feld}_ab`)];
      }, f);
      for (const z of [auf, ab])
        assert.ok(z.rechts - z.links >= 24 && z.unten - z.oben >= 24, `field ${f}: a target of ${z.rechts - z.links} × ${z.unten - z.oben}`);
      // The seam stays where the arrows meet as drawn, within the pixel that an engine's hit test
      // rounds to.
      const naht = ab.gezeichnet.top;
      assert.ok(Math.abs(auf.unten - naht) <= 1 && Math.abs(ab.oben - naht) <= 1, `field ${f}: the targets part at ${auf.unten}/${ab.oben}, drawn at ${naht}`);
      // Far corners of the targets, outside what is drawn, and either side of the seam.
      const schritte = [
        [{ x: auf.rechts - 1.5, y: auf.oben + 1.5 }, 1],
        [{ x: auf.gezeichnet.left + auf.gezeichnet.width / 2, y: naht - 1.5 }, 2],
        [{ x: ab.gezeichnet.left + ab.gezeichnet.width / 2, y: naht + 1.5 }, 1],
        [{ x: ab.rechts - 1.5, y: ab.unten - 1.5 }, 0],
      ];
      for (const [punkt, anzahl] of schritte) {
        await druecken(punkt);
        assert.equal((await zustand(page)).anzahl[f], anzahl, `field ${f}, pressed at ${JSON.stringify(punkt)}`);
      }
    }
    await zeigtModell(page);
    assert.deepEqual(await page.fehlerLesen(), []);
  });
});
