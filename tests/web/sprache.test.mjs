// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in the reader's language: opened in a browser of each language the frame speaks, it shows
// every word of that language, as the build wrote them from the model beside the site (<code>.json)
// and as the page's own model gives what follows the frame's state; a language chosen in the bar
// during a waiting bundle with the count dialog open changes every word at once and loses nothing,
// and comes back with a reload; a link carries its language; in Arabic the words read right to
// left, the frame does not.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { setTimeout as warten } from 'node:timers/promises';


import {
  bildLesen, bereit, brettCode, eintippen, fuerDieDatei, klick, rechteck, schnelleUhr, seiteOeffnen, site, skaliert, startGroesse, tabZu, warteBis, wert, zustand,
} from './hilfen.mjs';
import { motorSkript } from './treiber.mjs';

const umgebung = fuerDieDatei();

// Each language's words as the build wrote them, and the browser's tag that asks for it.
const tabelle = (code) => JSON.parse(readFileSync(join(site, `${code}.json`), 'utf8'));
const sprachen = [
  ['de', 'de-AT'],
  ['en', 'en-GB'],
  ['tr', 'tr-TR'],
  ['ar', 'ar-EG'],
  ['uk', 'uk-UA'],
  ['pl', 'pl-PL'],
];

// Every word of the table where the page shows it, beside the table's: each as [where, shown, wanted].
// The help, written as HTML, is compared by its text.
function worteVergleichen(page, code) {
  return page.auswerten((t) => {
    const aus = [];
    for (const [ort, attribut, text] of t) {
      const e = document.querySelector(ort);
      if (attribut === 'html') {
        const probe = document.createElement('div');
        probe.innerHTML = text;
        aus.push([ort, e?.textContent, probe.textContent]);
      } else aus.push([`${ort} ${attribut}`, attribut === '' ? e?.textContent : e?.getAttribute(attribut), text]);
    }
    return aus;
  }, tabelle(code));
}
async function zeigtWorte(page, code) {
  for (const [ort, gezeigt, gewollt] of await worteVergleichen(page, code)) assert.equal(gezeigt, gewollt, `${code}: ${ort}`);
}

// What the page's own model says now, read through its module as hilfen.mjs reads the state.
const modellFragen = (page) =>
  page.auswerten(async () => {
    const m = await import(`./modell.js${new URL(document.querySelector('script[type=module]').src).search}`);
    return {
      aktuelle: m.fakten.sprachen[m.sprachen.aktuelle()],
      stein: m.rahmen.steinText(0),
      verndOp: [0, 1, 2].map((z) => m.rahmen.VerndOp(z)),
      bndln: m.rahmen.bndlnBeschreibung(0),
    };
  });

// The dialog's captions and each cell's and count's name as the page shows them.
const gezeigt = (page) =>
  page.auswerten(() => ({
    stein: document.getElementById('Stein_0').getAttribute('aria-label'),
    verndOp: [0, 1, 2].map((z) => document.getElementById(`VerndOp_${z}`).textContent),
    bndln: document.getElementById('Beschreibung_Bndln_0').textContent,
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    rahmenDir: document.getElementById('Steinrahmen').dir,
    dialogDir: document.getElementById('Veraendern').dir,
  }));

const sprichtJetzt = (page, code) => warteBis(page, (c) => document.documentElement.lang === c, code, 10000);

describe('the page in the reader\'s language', () => {
  test('opened in a browser of each language, it speaks that language: its words, the dialog, a cell on the accessibility tree, lang and dir', async () => {
    for (const [code, tag] of sprachen) {
      const page = await seiteOeffnen(umgebung, { sprachen: [tag, 'fr'] });
      await sprichtJetzt(page, code);
      await zeigtWorte(page, code);
      await klick(page, 'Zahl_1');
      await warteBis(page, () => document.getElementById('Veraendern').open);
      const modell = await modellFragen(page);
      const seite = await gezeigt(page);
      assert.equal(modell.aktuelle, code);
      assert.deepEqual(seite.verndOp, modell.verndOp, code);
      assert.equal(seite.stein, modell.stein, code);
      assert.equal(seite.lang, code);
      assert.equal(seite.dir, code === 'ar' ? 'rtl' : 'ltr');
      assert.equal(seite.dialogDir, seite.dir);
      assert.equal(seite.rahmenDir, 'ltr');
      // A screen reader hears the cell by its name in that language.
      const baum = page.zugang ? await page.zugang() : null;
      if (baum) assert.ok(baum.some((k) => k.rolle === 'gridcell' && k.name === modell.stein), `${code}: ${modell.stein} on the tree`);
      await page.schliessen();
    }
  });

  test('chosen in the bar while a bundle waits and the dialog is open with a count typed, every word changes and nothing is lost; a reload keeps both', async () => {
    const page = await seiteOeffnen(umgebung);
    for (let i = 0; i < 12; ++i) await klick(page, 'MehrWeniger_0_auf');
    for (let i = 0; i < 10; ++i) await klick(page, `Stein_${i}`, { taste: 'rechts' });
    await klick(page, 'Zahl_1');
    await warteBis(page, () => document.getElementById('Veraendern').open);
    await eintippen(page, 'VerndAnz_0', '37');
    await klick(page, 'Bndln_0');
    const vorher = await zustand(page);
    assert.equal(vorher.wartet, true);
    assert.equal(vorher.dialog, true);

    // Down in the menu, by its keys: English, the language after German.
    await tabZu(page, 'Sprache');
    await page.tasten.druecken('ArrowDown');
    await sprichtJetzt(page, 'en');
    await zeigtWorte(page, 'en');
    const modell = await modellFragen(page);
    const seite = await gezeigt(page);
    assert.deepEqual(seite.verndOp, modell.verndOp);
    assert.equal(seite.stein, modell.stein);
    assert.equal(seite.bndln, modell.bndln);
    const danach = await zustand(page);
    assert.deepEqual(danach, vorher);
    assert.equal(await wert(page, 'VerndAnz_0'), '37');
    assert.equal(await page.auswerten(() => document.getElementById('Veraendern').open), true);
    // The blink goes on.
    await warteBis(page, () => document.getElementById('Bndln_0').textContent === '', undefined, 2000);
    await warteBis(page, () => document.getElementById('Bndln_0').textContent !== '', undefined, 2000);
    // The address carries it, as the model writes a link's language.
    await warteBis(page, () => location.hash.endsWith('~en'), undefined, 3000);

    // A reload comes back in English, with the bundle still waiting.
    await page.neuLaden();
    await bereit(page);
    await sprichtJetzt(page, 'en');
    await zeigtWorte(page, 'en');
    const wieder = await zustand(page);
    assert.equal(wieder.wartet, true);
    assert.deepEqual(wieder.anzahl, vorher.anzahl);

    // And back to German, as the page was built.
    await tabZu(page, 'Sprache');
    await page.tasten.druecken('ArrowUp');
    await sprichtJetzt(page, 'de');
    await zeigtWorte(page, 'de');
    await warteBis(page, () => location.hash.endsWith('~de'), undefined, 3000);
    await page.schliessen();
  });

  test('a link with a language opens in it on an English browser, and chooses it put into the address; a link without one opens in the browser\'s; a language the frame lacks is refused in a link and in the tab', async () => {
    const page = await seiteOeffnen(umgebung, { sprachen: ['en-US'] });
    await sprichtJetzt(page, 'en');
    await klick(page, 'Stein_5');
    const code = await brettCode(page);
    // The browser's language is followed, not chosen: the address carries none.
    await warteBis(page, (c) => location.hash === `#${c}`, code, 3000);
    await page.schliessen();

    const tuerkisch = await seiteOeffnen(umgebung, { sprachen: ['en-US'], pfad: `#${code}~tr` });
    await sprichtJetzt(tuerkisch, 'tr');
    await zeigtWorte(tuerkisch, 'tr');
    assert.deepEqual((await zustand(tuerkisch)).anzahl, [1, 0, 0, 0]);
    assert.equal(await tuerkisch.auswerten(() => location.hash), `#${code}~tr`);
    await tuerkisch.schliessen();

    const alt = await seiteOeffnen(umgebung, { sprachen: ['en-US'], pfad: `#${code}` });
    await sprichtJetzt(alt, 'en');
    assert.deepEqual((await zustand(alt)).anzahl, [1, 0, 0, 0]);
    // A language the tab kept that the frame lacks is dropped, as the model refuses it.
    await alt.auswerten(() => sessionStorage.setItem('steinrahmen-sprache', 'xx'));
    await alt.neuLaden();
    await bereit(alt);
    await sprichtJetzt(alt, 'en');
    assert.equal(await alt.auswerten(() => sessionStorage.getItem('steinrahmen-sprache')), null);
    // A link with a language put into the address of the open page chooses it.
    await alt.auswerten((c) => {
      location.hash = `${c}~pl`;
    }, code);
    await sprichtJetzt(alt, 'pl');
    await zeigtWorte(alt, 'pl');
    await alt.schliessen();

    const fremd = await seiteOeffnen(umgebung, { sprachen: ['en-US'], pfad: `#${code}~xx` });
    await sprichtJetzt(fremd, 'en');
    assert.deepEqual((await zustand(fremd)).anzahl, [0, 0, 0, 0]);
    assert.equal(await fremd.auswerten(() => !document.getElementById('Meldung_KeinBrett').hidden), true);
    await fremd.schliessen();
  });

  test('in Arabic the frame is not mirrored: the thousands\' stones and counts stand at the pixels they have in German', async () => {
    const bild = async (sprachenListe) => {
      const page = await seiteOeffnen(umgebung, { sprachen: sprachenListe });
      await klick(page, 'Stein_300');
      await klick(page, 'Stein_0');
      await klick(page, 'MehrWeniger_3_auf');
      await warteBis(page, () => document.getElementById('Zahl_3').textContent === '2');
      const orte = {};
      for (const id of ['Stein_300', 'Stein_301', 'Stein_0', 'Zahl_3', 'Zahl_0']) orte[id] = await rechteck(page, id);
      const { pixel } = await bildLesen(page);
      const dichte = await page.auswerten(() => devicePixelRatio);
      // Each box's pixels along its middle row.
      const reihen = Object.fromEntries(
        Object.entries(orte).map(([id, r]) => [
          id,
          Array.from({ length: Math.floor(r.width) - 2 }, (_, k) => pixel((r.x + 1 + k) * dichte, (r.y + r.height / 2) * dichte).join(',')),
        ]),
      );
      const lang = await page.auswerten(() => document.documentElement.dir);
      await page.schliessen();
      return { orte, reihen, lang };
    };
    const de = await bild(['de-DE']);
    const ar = await bild(['ar-EG']);
    assert.equal(ar.lang, 'rtl');
    assert.deepEqual(ar.orte, de.orte);
    assert.ok(de.orte.Stein_300.x < de.orte.Stein_0.x, 'the thousands stand left of the ones');
    for (const id of Object.keys(de.reihen)) assert.deepEqual(ar.reihen[id], de.reihen[id], id);
  });

  test('a start that fails says so in the browser\'s language: a page that could not load, and a browser too old', async () => {
    const { server } = umgebung;
    for (const [code, tag, fall] of [
      ['tr', 'tr-TR', { fehlend: ['/steinrahmen.wasm', '/steinrahmen-js.js'], meldung: 'Meldung_NichtGeladen' }],
      ['pl', 'pl-PL', { zuerst: 'window.HTMLDialogElement = undefined;', meldung: 'Meldung_ZuAlt' }],
    ]) {
      const page = await umgebung.browser.neueSeite({ ...startGroesse, sprachen: [tag] });
      const heim = await server.neuerUrsprung();
      Object.assign(server, { fehlend: new Set(fall.fehlend ?? []), erstesSkript: [motorSkript, fall.zuerst].filter(Boolean).join('\n') });
      try {
        await page.gehe(heim);
        await sprichtJetzt(page, code);
        const gewollt = tabelle(code).find(([ort]) => ort === `#${fall.meldung}`)[2];
        await warteBis(page, ([id, t]) => !document.getElementById(id).hidden && document.getElementById(id).textContent === t, [fall.meldung, gewollt]);
      } finally {
        Object.assign(server, { fehlend: new Set(), erstesSkript: motorSkript });
        await page.schliessen();
      }
    }
  });

  test('a browser older than modules says in every language that it is too old, each in its own', async () => {
    const { server } = umgebung;
    // Such a browser runs the page's script for it, and not its first module: served so to this one.
    const html = readFileSync(join(site, 'index.html'), 'utf8')
      .replace(/<script type="module"[^>]*><\/script>/, '')
      .replace('<script nomodule ', '<script ');
    for (const pfad of ['/', '/index.html']) server.ersetzt.set(pfad, Buffer.from(html));
    const page = await umgebung.browser.neueSeite({ ...startGroesse });
    try {
      await page.gehe(await server.neuerUrsprung());
      await warteBis(page, () => !document.getElementById('Meldung_ZuAlt').hidden);
      const gezeigt = await page.auswerten(() =>
        [...document.querySelectorAll('.meldung')].filter((e) => e.getBoundingClientRect().height > 0).map((e) => [e.lang || document.documentElement.lang, e.dir || 'ltr', e.textContent]),
      );
      const gewollt = sprachen.map(([code]) => [code, code === 'ar' ? 'rtl' : 'ltr', tabelle(code).find(([ort]) => ort === '#Meldung_ZuAlt')[2]]);
      assert.deepEqual(gezeigt, gewollt);
    } finally {
      for (const pfad of ['/', '/index.html']) server.ersetzt.delete(pfad);
      await page.schliessen();
    }
  });

  test('a slow start says so in the browser\'s language; a language chosen in the menu before the page\'s script ran is taken once it is ready', async () => {
    const { server } = umgebung;
    const page = await umgebung.browser.neueSeite({ ...startGroesse, sprachen: ['uk-UA'] });
    let freigeben;
    const bis = new Promise((weiter) => (freigeben = weiter));
    Object.assign(server, {
      erstesSkript: `${motorSkript}\n${schnelleUhr}`,
      zurueckhalten: { pfade: ['/seite.js', '/steinrahmen.wasm', '/steinrahmen-js.js'], bis, angefangen: true },
    });
    try {
      await page.gehe(await server.neuerUrsprung());
      await skaliert(page, 10000);
      const wort = (ort) => tabelle('uk').find(([o, a]) => o === ort && a === '')[2];
      await warteBis(
        page,
        ([noch, neu]) =>
          !document.getElementById('Meldung_LaedtNoch').hidden &&
          document.getElementById('LaedtNoch').textContent === noch &&
          document.getElementById('NeuLaden').textContent === neu,
        [wort('#LaedtNoch'), wort('#NeuLaden')],
        10000,
      );
      // Türkçe, two down from German in the menu, by its keys while the page's script waits.
      await tabZu(page, 'Sprache');
      await page.tasten.druecken('ArrowDown');
      await page.tasten.druecken('ArrowDown');
      freigeben();
      await bereit(page);
      await sprichtJetzt(page, 'tr');
      await zeigtWorte(page, 'tr');
      await warteBis(page, () => location.hash.endsWith('~tr'), undefined, 3000);
    } finally {
      Object.assign(server, { zurueckhalten: null, erstesSkript: motorSkript });
      await page.schliessen();
    }
  });

  test('a language whose words fail to load leaves the page in the one it speaks, working and saying nothing', async () => {
    umgebung.server.fehlend = new Set(['/en.mo']);
    try {
      const page = await seiteOeffnen(umgebung, { sprachen: ['en-US'] });
      // Until the catalogue has been asked for, and refused.
      const geholt = () => umgebung.server.anfragen.filter((a) => a.startsWith('GET /en.mo')).length;
      const gefragt = async (mehrAls) => {
        for (const ende = Date.now() + 3000; geholt() <= mehrAls; await warten(50)) assert.ok(Date.now() < ende, 'en.mo was not asked for');
        await warten(300);
      };
      await gefragt(0);
      assert.equal(await page.auswerten(() => document.documentElement.lang), 'de');
      await zeigtWorte(page, 'de');
      assert.deepEqual(await page.auswerten(() => [...document.querySelectorAll('.meldung, .hinweis, .laedt-noch')].filter((e) => !e.hidden).map((e) => e.id)), []);
      await klick(page, 'Stein_4');
      assert.equal((await zustand(page)).inhalt[0][4], '1');
      assert.equal(await page.auswerten(() => document.getElementById('Sprache').value), 'de');
      // Chosen in the bar, it fails alike, and the menu shows the language spoken again.
      const vorher = geholt();
      await tabZu(page, 'Sprache');
      await page.tasten.druecken('ArrowDown');
      await gefragt(vorher);
      await warteBis(page, () => document.getElementById('Sprache').value === 'de', undefined, 3000);
      assert.equal(await page.auswerten(() => document.documentElement.lang), 'de');
      await page.schliessen();
    } finally {
      umgebung.server.fehlend = new Set();
    }
  });

  test('the bar\'s language menu is at least a finger\'s size', async () => {
    const page = await seiteOeffnen(umgebung);
    const r = await rechteck(page, 'Sprache');
    const finger = await page.auswerten(() => Number(getComputedStyle(document.getElementById('Steinrahmen')).getPropertyValue('--finger')));
    assert.ok(r.height >= finger && r.width >= finger, `${r.width} × ${r.height} against ${finger}`);
    await page.schliessen();
  });
});
