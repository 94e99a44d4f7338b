// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start: input that comes while the model loads takes effect once it is ready, and a start
// that fails says why in place of the frame, never leaving a frame that looks ready and does nothing.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { setTimeout as warten } from 'node:timers/promises';

import {
  attribut, bereit, fokus, fuerDieDatei, klick, losGehen, mitte, rechteck, schnelleUhr, sichtbar, site, skaliert, startGroesse, tabZu, text, tippen, warteBis, wasmVerweigert, zeigtModell, zustand,
} from './hilfen.mjs';
import { dienen } from './dienen.mjs';
import { motor, motorSkript, ohne } from './treiber.mjs';

const umgebung = fuerDieDatei();

describe('while the model loads', () => {
  test('clicks, keys and a finger held through the start all take effect, in order, once it is ready; the finger as a hold', async (t) => {
    const page = await umgebung.browser.neueSeite(startGroesse);
    umgebung.server.erstesSkript = motorSkript;
    // The model's files come a second and a half after the page, or once the input below is done.
    let freigeben;
    const eingabe = new Promise((weiter) => (freigeben = weiter));
    umgebung.server.zurueckhalten = { pfade: ['/steinrahmen.js', '/steinrahmen.wasm'], bis: Promise.all([eingabe, warten(1500)]) };
    try {
      await losGehen(page, umgebung.adresse);
      // A stone laid and then marked in the same cell: the other way round, the mark would find
      // the cell empty and the stone would stay unmarked.
      for (const i of [11, 12, 13]) await klick(page, `Stein_${i}`);
      await klick(page, 'Stein_12', { taste: 'rechts' });
      // The keyboard enters the cells at the current field's first, and lays a stone there.
      await tabZu(page, 'Brett');
      await page.tasten.druecken('Space');
      // A finger comes down on a stone laid just before and stays longer than a hold takes, then moves
      // on only once the page is ready: held through the start, it is a hold, which marks the stone,
      // and its sweep marks (the cells after are empty). Where the engine makes no touch, a mouse
      // press stands in, which lays one.
      const p = await mitte(page, 'Stein_30');
      if (page.finger) {
        await klick(page, 'Stein_30');
        await page.finger.runter([p]);
        await warten(600);
      } else {
        t.diagnostic(`${ohne('finger')}; a mouse press held past the start stands in`);
        await page.maus.bewegen(p.x, p.y);
        await page.maus.runter();
      }
      // All of it came before the model was ready, to a frame that said it was busy.
      assert.equal(await page.auswerten(() => document.documentElement.dataset.bereit ?? null), null);
      assert.equal(await attribut(page, 'Steinrahmen', 'aria-busy'), 'true');
      freigeben();
      await bereit(page);
      assert.equal(await attribut(page, 'Steinrahmen', 'aria-busy'), null);
      let gehalten = '1';
      if (page.finger) {
        for (const i of [31, 32]) await page.finger.bewegen([await mitte(page, `Stein_${i}`)]);
        await page.finger.hoch([]);
        gehalten = '200';
      } else await page.maus.hoch();
      const soll = `1${'0'.repeat(10)}121${'0'.repeat(16)}${gehalten}`.padEnd(40, '0');
      assert.equal((await zustand(page)).inhalt[0].slice(0, 40), soll);
      await zeigtModell(page);
      assert.deepEqual(await page.fehlerLesen(), []);
    } finally {
      umgebung.server.zurueckhalten = null;
    }
  });

  test("a tap and keys that come between the frame's first paint and the page's script take effect, each once, in order", async (t) => {
    const page = await umgebung.browser.neueSeite(startGroesse);
    umgebung.server.erstesSkript = motorSkript;
    let freigeben;
    umgebung.server.zurueckhalten = { pfade: ['/seite.js'], bis: new Promise((weiter) => (freigeben = weiter)) };
    try {
      await page.auswerten((ziel) => {
        location.href = ziel;
      }, umgebung.adresse);
      // The frame drawn, scaled, and a frame painted since.
      await skaliert(page, 10000);
      await page.auswerten(() => new Promise((weiter) => requestAnimationFrame(() => setTimeout(weiter))));
      // A stone laid at the fifth cell; then the keyboard enters the cells (the last stop of the Tab
      // order) at the field's first, moves one on and lays one there. Any of them twice would show: a
      // stone taken away again, a stone a cell further on, the focus gone on from the cells.
      if (page.finger) await tippen(page, 'Stein_5');
      else {
        t.diagnostic(`${ohne('finger')}; a click stands in`);
        await klick(page, 'Stein_5');
      }
      // A press on the cells takes no focus, as once the page's script runs.
      assert.equal(await fokus(page), '');
      await tabZu(page, 'Brett', 'Shift+Tab');
      await page.tasten.druecken('ArrowRight');
      await page.tasten.druecken('Space');
      // All of it came before the page's script wired the inputs (the box it adds for Ctrl+V to
      // paste into).
      assert.equal(await page.auswerten(() => document.querySelector('body > textarea')), null);
      freigeben();
      await bereit(page);
      const z = await zustand(page);
      assert.equal(z.inhalt[0].slice(0, 10), '0100010000');
      assert.equal(z.fokus, 1);
      assert.equal(await fokus(page), 'Brett');
      await zeigtModell(page);
      assert.deepEqual(await page.fehlerLesen(), []);
    } finally {
      umgebung.server.zurueckhalten = null;
    }
  });

  test('the frame stands at its place and size from the first frame that shows it, before any module has run', async () => {
    // A window of another shape than the frame's, so that the frame is scaled and centred.
    const page = await umgebung.browser.neueSeite({ breite: startGroesse.breite * 2, hoehe: startGroesse.hoehe * 3 });
    // Each frame before the page is ready notes where the frame stands, once its first control is
    // parsed; the notes end with the frame at which the page is ready.
    umgebung.server.erstesSkript = `${motorSkript}
      window.pruefOrte = [];
      const schauen = () => {
        const r = document.getElementById('Steinrahmen')?.querySelector('h1') && document.getElementById('Steinrahmen').getBoundingClientRect();
        if (r) window.pruefOrte.push([r.x, r.y, r.width, r.height].map(Math.round).join());
        if (document.documentElement.dataset.bereit !== '1') requestAnimationFrame(schauen);
      };
      requestAnimationFrame(schauen);`;
    umgebung.server.zurueckhalten = { pfade: ['/steinrahmen.js'], bis: warten(500) };
    try {
      await page.gehe(umgebung.adresse);
      await bereit(page);
      const orte = await page.auswerten(() => window.pruefOrte);
      const [x, y, breite, hoehe] = orte[0].split(',').map(Number);
      assert.deepEqual([breite, hoehe], [startGroesse.breite * 2, startGroesse.hoehe * 2].map(Math.round));
      assert.deepEqual([x, y], [0, Math.round(startGroesse.hoehe / 2)]);
      assert.deepEqual(new Set(orte), new Set([orte[0]]), 'the frame moved');
    } finally {
      umgebung.server.zurueckhalten = null;
      await page.schliessen();
    }
  });
});

describe('a start out of sight', () => {
  test('a page loaded again in a tab in the background gets ready there, before it is shown', async () => {
    const page = await umgebung.browser.neueSeite(startGroesse);
    umgebung.server.erstesSkript = motorSkript;
    try {
      await page.gehe(umgebung.adresse);
      await bereit(page);
      await page.verbergen();
      await warteBis(page, () => document.visibilityState === 'hidden', undefined, 10000);
      await page.auswerten(() => setTimeout(() => location.reload()));
      await warteBis(page, () => document.documentElement.dataset.bereit !== '1', undefined, 10000);
      await warteBis(page, () => document.visibilityState === 'hidden' && document.documentElement.dataset.bereit === '1', undefined, 10000);
    } finally {
      await page.schliessen();
    }
  });
});

describe('an action that fails', () => {
  test('one held action that fails stops neither the rest of the held input nor the start, and is reported once', async () => {
    const page = await umgebung.browser.neueSeite(startGroesse);
    umgebung.server.erstesSkript = motorSkript;
    // The planted failure: choosing a colour throws, in the colour selectors' code, which calls a
    // handler the model lacks.
    const skript = readFileSync(join(site, 'seite.js'), 'utf8');
    const aufruf = '.AktivFarbe_Click(';
    assert.equal(skript.split(aufruf).length, 2);
    umgebung.server.ersetzt.set('/seite.js', skript.replace(aufruf, '.AktivFarbe_Geplant('));
    let freigeben;
    umgebung.server.zurueckhalten = { pfade: ['/steinrahmen.js', '/steinrahmen.wasm'], bis: new Promise((weiter) => (freigeben = weiter)) };
    try {
      await losGehen(page, umgebung.adresse);
      for (const id of ['Stein_1', 'AktivFarbe_1', 'Stein_2']) await klick(page, id);
      assert.equal(await page.auswerten(() => document.documentElement.dataset.bereit ?? null), null);
      freigeben();
      await bereit(page);
      assert.equal(await sichtbar(page, 'Meldung_NichtGeladen'), false);
      await klick(page, 'Stein_3');
      assert.equal((await zustand(page)).inhalt[0].slice(0, 5), '01110');
      await zeigtModell(page);
      assert.equal((await page.fehlerLesen()).length, 1, JSON.stringify(await page.fehlerLesen()));
    } finally {
      umgebung.server.zurueckhalten = null;
      umgebung.server.ersetzt.delete('/seite.js');
    }
  });
});


describe('a start that stalls', () => {
  test('a model that never finishes: some seconds after the frame, a notice beside it says the page still loads and offers to load it again; a model that comes after the notice takes what was done', async () => {
    const page = await umgebung.browser.neueSeite(startGroesse);
    umgebung.server.erstesSkript = `${motorSkript}\n${schnelleUhr}`;
    const anhalten = () => {
      let freigeben;
      const bis = new Promise((weiter) => (freigeben = weiter));
      umgebung.server.zurueckhalten = { pfade: ['/steinrahmen.wasm', '/steinrahmen-js.js'], bis, angefangen: true };
      return freigeben;
    };
    const notiz = () => !document.getElementById('Meldung_LaedtNoch').hidden;
    try {
      let freigeben = anhalten();
      await losGehen(page, umgebung.adresse);
      await klick(page, 'Stein_5');
      assert.equal(await page.auswerten(notiz), false);
      await warteBis(page, notiz);
      assert.ok(await sichtbar(page, 'Steinrahmen'), 'the frame stays');
      assert.ok(await sichtbar(page, 'NeuLaden'));
      // The model arrives after all: the notice goes, and the stone laid meanwhile is there.
      freigeben();
      await bereit(page);
      assert.equal(await page.auswerten(notiz), false);
      assert.deepEqual((await zustand(page)).anzahl, [1, 0, 0, 0]);

      // Stalled again: the notice's button loads the page again, which then starts.
      freigeben = anhalten();
      await page.auswerten(() => {
        window.pruefVorher = true;
      });
      await page.auswerten(() => location.reload());
      await warteBis(page, () => window.pruefVorher === undefined && document.getElementById('Meldung_LaedtNoch') !== null);
      await warteBis(page, notiz);
      await page.auswerten(() => {
        window.pruefVorher = true;
      });
      await klick(page, 'NeuLaden');
      await warteBis(page, () => window.pruefVorher === undefined && document.getElementById('Meldung_LaedtNoch') !== null);
      freigeben();
      await bereit(page);
      assert.equal(await page.auswerten(notiz), false);
      assert.deepEqual(await page.fehlerLesen(), []);
    } finally {
      umgebung.server.zurueckhalten = null;
    }
  });
});

// Each way a start can fail, and what the page says then; where a file has a stand-in (the model as
// JavaScript for the WebAssembly or its loader), the page works.
const kaputt = Buffer.from('export default ((');
const faelle = [
  { name: 'the model loader missing: the JavaScript model stands in', fehlend: ['/steinrahmen.js'], meldung: null },
  { name: 'the WebAssembly missing: the JavaScript model stands in', fehlend: ['/steinrahmen.wasm'], meldung: null },
  { name: 'the WebAssembly damaged: the JavaScript model stands in', ersetzt: { '/steinrahmen.wasm': Buffer.from('kaputt') }, meldung: null },
  { name: 'both builds of the model missing', fehlend: ['/steinrahmen.wasm', '/steinrahmen-js.js'], meldung: 'Meldung_NichtGeladen' },
  { name: 'WebAssembly refused and the JavaScript model missing', ...wasmVerweigert, fehlend: ['/steinrahmen-js.js'], meldung: 'Meldung_NichtGeladen' },
  // Each of the page's own scripts, as the build wrote them; all but the first module, which says
  // why, the model's two builds above, and the QR code's drawing below and the notices' words in
  // another language, which the start never needs.
  ...readdirSync(site).filter((d) => d.endsWith('.js') && !['start.js', 'zu-alt.js', 'dienst.js', 'steinrahmen.js', 'steinrahmen-js.js', 'qrbild.js', 'worte.js'].includes(d)).map((d) => ({
    name: `the page's ${d} missing`,
    fehlend: [`/${d}`],
    meldung: 'Meldung_NichtGeladen',
  })),
  // As offline, at a first visit's Teilen: the panel gives the link as text, and shows no code.
  { name: "the QR code's drawing missing: the page works, and its share panel gives the link as text", fehlend: ['/qrbild.js'], meldung: null, teilen: true },
  { name: 'the model loader damaged: the JavaScript model stands in', ersetzt: { '/steinrahmen.js': kaputt }, meldung: null },
  { name: 'the model loader damaged and the JavaScript model missing', ersetzt: { '/steinrahmen.js': kaputt }, fehlend: ['/steinrahmen-js.js'], meldung: 'Meldung_NichtGeladen' },
  {
    name: 'an exception at the start',
    zuerst: "HTMLDialogElement.prototype.addEventListener = () => { throw new Error('kaputt'); };",
    meldung: 'Meldung_NichtGeladen',
  },
  { name: 'a browser older than the floor: no dialog', zuerst: 'window.HTMLDialogElement = undefined;', meldung: 'Meldung_ZuAlt' },
  {
    name: 'a browser older than the floor: no :focus-visible',
    zuerst: "const unterstuetzt = CSS.supports.bind(CSS); CSS.supports = (...a) => !String(a[0]).includes('focus-visible') && unterstuetzt(...a);",
    meldung: 'Meldung_ZuAlt',
  },
];

// Each case with a server of its own, so that several run at once; WebKit's driver holds one page at
// a time.
describe('a start that fails', { concurrency: motor === 'webkit' ? 1 : 4 }, () => {
  for (const fall of faelle) {
    test(fall.name, async () => {
      const { server, adresse } = await dienen(site);
      Object.assign(server, {
        fehlend: new Set(fall.fehlend ?? []),
        ersetzt: new Map(Object.entries(fall.ersetzt ?? {})),
        erstesSkript: [motorSkript, fall.zuerst].filter(Boolean).join('\n'),
        richtlinie: fall.richtlinie ?? '',
      });
      const page = await umgebung.browser.neueSeite({ ...startGroesse, nachnutzen: true });
      try {
        await page.gehe(adresse);
        await warteBis(page, () =>
          document.documentElement.dataset.bereit === '1' || [...document.querySelectorAll('.meldung')].some((m) => !m.hidden),
        );
        if (!fall.meldung) {
          await bereit(page);
          await klick(page, 'Stein_7');
          assert.equal((await zustand(page)).inhalt[0][7], '1');
          if (fall.teilen) {
            await klick(page, 'Teilen');
            await warteBis(page, () => document.getElementById('LinkText').textContent.includes('#'));
            await warten(300);
            assert.ok(await sichtbar(page, 'LinkText'));
            assert.equal(await rechteck(page, 'QrCode'), null);
            assert.equal(await sichtbar(page, 'LinkKopieren'), false);
          }
          return;
        }
        // The words in place of the frame, nothing of the frame nor of its bar, and nothing else.
        assert.equal(await rechteck(page, 'Steinrahmen'), null);
        assert.equal(await rechteck(page, 'Teilen'), null);
        assert.ok((await rechteck(page, fall.meldung)) !== null);
        assert.match(await text(page, fall.meldung), fall.meldung === 'Meldung_ZuAlt' ? /neueren Browser/ : /neu laden/);
        const gezeigt = await page.auswerten(() => [...document.querySelectorAll('.meldung')].filter((m) => !m.hidden).length);
        assert.equal(gezeigt, 1);
      } finally {
        await page.schliessen().catch(() => {});
        server.schliessen();
      }
    });
  }
});
