// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The bar above the frame: Teilen shows the link of the board as it is at that moment as a QR code
// that a reader reads, which opens the same board in another browser; Neu empties the frame, and
// Zurück or the browser's Back bring the board back, across reloads; Hilfe and F1 show the help;
// each panel gives the focus back. A link pasted as people pass it on is taken, and a click on the
// bar before the page's script has run acts once it has.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { setTimeout as warten } from 'node:timers/promises';

import {
  bereit, bildLesen, brettCode, eintippen, fokus, fuerDieDatei, klick, qrLesen, rechteck, seiteOeffnen, sichtbar, skaliert,
  startGroesse, tabZu, text, tippen, warteBis, zeigtModell, zustand,
} from './hilfen.mjs';
import { motor, motorSkript, ohne } from './treiber.mjs';
import { starten } from './treiber/puppeteer.mjs';

const umgebung = fuerDieDatei();

const brett = ({ inhalt, farben, anzahl, aktivFarbe, wartet }) => ({ inhalt, farben, anzahl, aktivFarbe, wartet });
// The page's link with the board the model holds now.
const link = async (page) => `${await page.auswerten(() => location.href.split('#')[0])}#${await brettCode(page)}`;
const offen = (page, id) => page.auswerten((i) => document.getElementById(i).open, id);

// Until the page shows `soll`; fails with the last board seen.
async function warteAufBrett(page, soll, ms = 10000) {
  const ende = Date.now() + ms;
  let zuletzt;
  for (;;) {
    try {
      zuletzt = brett(await zustand(page));
      if (JSON.stringify(zuletzt) === JSON.stringify(soll)) return;
    } catch {
      // The page is between documents.
    }
    if (Date.now() > ende) assert.deepEqual(zuletzt, soll, 'the board never came');
    await warten(50);
  }
}

// The QR code as drawn: every pixel of it dark or light, none between (drawn at a scale, a code is
// blurred), and its quiet zone in modules, as its top left finder pattern (seven modules) measures.
async function qrBild(page) {
  const r = await rechteck(page, 'QrCode');
  const bild = await bildLesen(page);
  const dichte = bild.png.width / (await page.auswerten(() => document.documentElement.clientWidth));
  const [x0, y0, x1, y1] = [r.x, r.y, r.x + r.width, r.y + r.height].map((v) => Math.round(v * dichte));
  let zwischen = 0;
  for (let y = y0 + 1; y < y1 - 1; ++y)
    for (let x = x0 + 1; x < x1 - 1; ++x) if (bild.pixel(x, y).some((v) => v > 30 && v < 225)) ++zwischen;
  // Down the diagonal from the top left corner to the first dark pixel, then along the finder's top.
  let d = 0;
  while (bild.pixel(x0 + d, y0 + d)[0] > 127) ++d;
  let lang = 0;
  while (bild.pixel(x0 + d + lang, y0 + d)[0] <= 127) ++lang;
  return { zwischen, ruhe: d / (lang / 7), seite: Math.min(r.width, r.height) };
}

describe('Teilen', () => {
  test('shows the link of the board as it is now as a QR code, crisp and with its quiet zone, which opens the same board in another browser; opened by a click or a tap and by the keys, closed by Escape and its button, the focus back', async () => {
    const page = await seiteOeffnen(umgebung, { breite: 1024, hoehe: 768 });
    await klick(page, 'Stein_3');
    await klick(page, 'Stein_3', { taste: 'rechts' });
    await klick(page, 'AktivFarbe_1');
    await klick(page, 'Stein_104');
    const frueher = await brettCode(page);
    await warteBis(page, (c) => location.hash === `#${c}`, frueher, 3000);
    // One change more, then the panel at once: the address follows it only a second later.
    await klick(page, 'Stein_205');
    if (page.finger) await tippen(page, 'Teilen');
    else await klick(page, 'Teilen');
    const soll = await link(page);
    assert.notEqual(await page.auswerten(() => location.href), soll, 'the address had caught up already');
    assert.equal(await offen(page, 'TeilenFenster'), true);
    await warteBis(page, () => !document.getElementById('QrCode').hidden);
    assert.deepEqual(await qrLesen(page), [soll]);
    assert.equal(await text(page, 'LinkText'), soll);
    const q = await qrBild(page);
    assert.equal(q.zwischen, 0, 'pixels neither dark nor light: the code is blurred');
    assert.ok(q.ruhe >= 3.9, `a quiet zone of ${q.ruhe} modules`);
    assert.ok(q.seite >= 768 / 2, `${q.seite} px`);

    // While it is open, the code follows the board: here one put into the address, once the address
    // has caught up.
    await warteBis(page, (c) => location.hash === `#${c}`, await brettCode(page), 3000);
    await page.auswerten((c) => {
      location.hash = c;
    }, frueher);
    await warteBis(page, (c) => document.getElementById('LinkText').textContent.endsWith(`#${c}`), frueher);
    assert.deepEqual(await qrLesen(page), [await link(page)]);
    const geteilt = brett(await zustand(page));
    const [gelesen] = await qrLesen(page);

    // The link read from the code, in another engine's browser.
    const anderer = motor === 'chromium' ? 'firefox' : 'chromium';
    const browser = await starten(anderer);
    try {
      const b = await browser.neueSeite({ breite: 1024, hoehe: 768 });
      await b.gehe(gelesen);
      await bereit(b);
      assert.deepEqual(brett(await zustand(b)), geteilt, `the link opened in ${anderer}`);
      await zeigtModell(b);
    } finally {
      await browser.schliessen();
    }

    // The copy button puts the link on the clipboard, as a paste into the count dialog's box shows.
    await klick(page, 'LinkKopieren');
    await warteBis(page, () => !document.getElementById('LinkKopiert').hidden);
    await page.tasten.druecken('Escape');
    assert.equal(await offen(page, 'TeilenFenster'), false);
    assert.equal(await fokus(page), 'Teilen');
    await klick(page, 'Zahl_0');
    await eintippen(page, 'VerndAnz_0', '');
    await page.tasten.druecken('Control+v');
    assert.equal(await page.auswerten(() => document.getElementById('VerndAnz_0').value), gelesen);
    await page.tasten.druecken('Escape');

    // By the keys: Tab reaches the bar after the frame's controls; Enter and Space open it.
    await tabZu(page, 'MehrWeniger_0_ab');
    await page.tasten.druecken('Tab');
    assert.equal(await fokus(page), 'Teilen');
    for (const taste of ['Enter', 'Space']) {
      await page.tasten.druecken(taste);
      assert.equal(await offen(page, 'TeilenFenster'), true, taste);
      await warteBis(page, () => !document.getElementById('QrCode').hidden);
      assert.deepEqual(await qrLesen(page), [await link(page)], taste);
      if (taste === 'Enter') await page.tasten.druecken('Escape');
      else await klick(page, 'TeilenSchliessen');
      assert.equal(await offen(page, 'TeilenFenster'), false, taste);
      assert.equal(await fokus(page), 'Teilen', taste);
    }
    // The keys pressed in the panel went to none of the frame's controls.
    assert.deepEqual(brett(await zustand(page)), geteilt);
    await zeigtModell(page);
    assert.deepEqual(await page.fehlerLesen(), []);
  });

  test('the QR code stays dark on light under forced colours on a dark scheme', { skip: ohne('farben') }, async () => {
    const page = await seiteOeffnen(umgebung, { breite: 1024, hoehe: 768, farben: 'dark' });
    await klick(page, 'Stein_42');
    await klick(page, 'Teilen');
    await warteBis(page, () => !document.getElementById('QrCode').hidden);
    assert.deepEqual(await qrLesen(page), [await link(page)]);
    assert.equal((await qrBild(page)).zwischen, 0);
    await page.schliessen();
  });
});

describe('Neu', () => {
  test('during a bundle with the count dialog open empties the frame, closes the dialog and ends the blink; Zurück brings the board back whole, and Back does after another Neu, across reloads', async () => {
    const page = await seiteOeffnen(umgebung);
    await klick(page, 'Zahl_0');
    await eintippen(page, 'VerndAnz_0', '10');
    await klick(page, 'VerndOK');
    for (let i = 0; i < 10; ++i) await klick(page, `Stein_${i}`, { taste: 'rechts' });
    await klick(page, 'AktivFarbe_1');
    await klick(page, 'Bndln_0');
    // The target's count may still be changed while the bundle waits: its dialog opens.
    await klick(page, 'Zahl_1');
    const vorher = brett(await zustand(page));
    assert.equal(vorher.wartet, true);
    assert.equal(await offen(page, 'Veraendern'), true);
    const eintraege = () => page.auswerten(() => history.length);

    await klick(page, 'Neu');
    const leer = await zustand(page);
    assert.ok(leer.inhalt.every((feld) => /^0+$/.test(feld)) && leer.anzahl.every((a) => a === 0), JSON.stringify(leer));
    assert.equal(leer.wartet, false);
    assert.equal(await offen(page, 'Veraendern'), false);
    assert.equal(await sichtbar(page, 'Veraendern'), false);
    // The bundle button blinks no more: over three of the blink's periods it shows one caption.
    const takt = await page.auswerten(async () => (await import(`./modell.js${new URL(document.querySelector('script[type=module]').src).search}`)).fakten.kTimer1Ms);
    const beschriftungen = new Set();
    for (let t = 0; t < 3 * takt; t += takt / 4) {
      beschriftungen.add(await text(page, 'Bndln_0'));
      await warten(takt / 4);
    }
    assert.equal(beschriftungen.size, 1, [...beschriftungen].join('|'));
    assert.ok(await sichtbar(page, 'Meldung_Geleert'));
    await zeigtModell(page);

    // Zurück, by the keys, next after the bar's buttons: the board whole, the bundle under way with
    // it; its button goes, and the focus to Neu.
    await tabZu(page, 'Zurueck');
    await page.tasten.druecken('Enter');
    assert.deepEqual(brett(await zustand(page)), vorher);
    assert.equal(await sichtbar(page, 'Meldung_Geleert'), false);
    assert.equal(await fokus(page), 'Neu');
    await page.neuLaden();
    await bereit(page);
    assert.deepEqual(brett(await zustand(page)), vorher, 'after a reload');

    // The other colour, less than a second before Neu again, which the address has not caught up with.
    await klick(page, 'AktivFarbe_0');
    const zuletzt = brett(await zustand(page));
    assert.notDeepEqual(zuletzt, vorher);
    // Neu: one entry more in the tab's history; a reload keeps the empty board.
    const eintraegeVorher = await eintraege();
    await klick(page, 'Neu');
    assert.equal(await eintraege(), eintraegeVorher + 1);
    await page.neuLaden();
    await bereit(page);
    assert.deepEqual((await zustand(page)).anzahl, [0, 0, 0, 0], 'after a reload');
    // Back brings the board before, bundle and all, which then completes; a reload keeps it.
    await page.zurueckGehen();
    await warteAufBrett(page, zuletzt);
    await page.neuLaden();
    await bereit(page);
    assert.deepEqual(brett(await zustand(page)), zuletzt, 'after Back and a reload');
    await klick(page, 'Stein_100');
    assert.equal((await zustand(page)).wartet, false);
    await zeigtModell(page);
    assert.deepEqual(await page.fehlerLesen(), []);
  });
});

describe('Hilfe', () => {
  test('opens beside the frame by its button and by F1, scrolls by the keys where it is long, and Escape and its close button give the focus back', async () => {
    const page = await seiteOeffnen(umgebung);
    await klick(page, 'Hilfe');
    assert.equal(await offen(page, 'HilfeFenster'), true);
    assert.equal(await fokus(page), 'HilfeInhalt');
    // Within the viewport, and what does not fit there scrolls.
    const r = await rechteck(page, 'HilfeFenster');
    assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.width <= startGroesse.breite && r.y + r.height <= startGroesse.hoehe, JSON.stringify(r));
    const oben = () => page.auswerten(() => document.getElementById('HilfeInhalt').scrollTop);
    await page.tasten.druecken('PageDown');
    await warteBis(page, () => document.getElementById('HilfeInhalt').scrollTop > 0);
    assert.ok((await oben()) > 0);
    // Not modal: the frame beside it takes a click.
    await klick(page, 'Stein_300');
    assert.equal((await zustand(page)).anzahl[3], 1);
    await page.tasten.druecken('Escape');
    assert.equal(await offen(page, 'HilfeFenster'), false);
    assert.equal(await fokus(page), 'Hilfe');

    // F1 on the cells; the close button gives them the focus back, and their keys work on.
    await tabZu(page, 'Brett');
    await page.tasten.druecken('F1');
    assert.equal(await offen(page, 'HilfeFenster'), true);
    assert.equal(await fokus(page), 'HilfeInhalt');
    await klick(page, 'HilfeSchliessen');
    assert.equal(await offen(page, 'HilfeFenster'), false);
    assert.equal(await fokus(page), 'Brett');
    // Space on the cells takes the stone laid above away again, in the field last clicked.
    await page.tasten.druecken('Space');
    assert.equal((await zustand(page)).anzahl[3], 0);
    await zeigtModell(page);
    assert.deepEqual(await page.fehlerLesen(), []);
  });
});

describe('a pasted link', () => {
  test('is taken inside a sentence and with %23 for its #; one with two boards is refused, and the paste notice says so until the next input', async () => {
    const page = await seiteOeffnen(umgebung);
    await klick(page, 'Stein_1');
    await klick(page, 'AktivFarbe_1');
    await klick(page, 'Stein_2');
    const a = { link: await link(page), brett: brett(await zustand(page)) };
    await klick(page, 'Stein_301');
    const b = { link: await link(page), brett: brett(await zustand(page)) };
    const hinweise = async () => {
      const gezeigt = [];
      for (const id of ['Meldung_KeinBrett', 'Meldung_KeinBrettEingefuegt']) if (await sichtbar(page, id)) gezeigt.push(id);
      return gezeigt;
    };
    // Each text typed into the count dialog's box and copied from there, then pasted on the frame.
    const faelle = [
      { text: `Die Aufgabe von heute: ${a.link}.`, soll: a.brett },
      { text: b.link.replace('#', '%23'), soll: b.brett },
      { text: `Entweder ${a.link} oder ${b.link}`, soll: null },
    ];
    for (const { text: eingabe, soll } of faelle) {
      const davor = brett(await zustand(page));
      await klick(page, 'Zahl_0');
      await eintippen(page, 'VerndAnz_0', eingabe);
      await page.tasten.druecken('Control+a');
      await page.tasten.druecken('Control+c');
      await page.tasten.druecken('Escape');
      await page.tasten.druecken('Control+v');
      if (soll) {
        await warteAufBrett(page, soll, 3000);
        assert.deepEqual(await hinweise(), [], eingabe);
      } else {
        await warteBis(page, () => !document.getElementById('Meldung_KeinBrettEingefuegt').hidden, undefined, 3000);
        assert.deepEqual(await hinweise(), ['Meldung_KeinBrettEingefuegt'], eingabe);
        assert.deepEqual(brett(await zustand(page)), davor, eingabe);
        await klick(page, 'Stein_399');
        assert.deepEqual(await hinweise(), []);
      }
    }
    await zeigtModell(page);
    assert.deepEqual(await page.fehlerLesen(), []);
  });
});

describe("before the page's script", () => {
  test('a click on Neu and one on Teilen act once each, in order, once the page is ready', async () => {
    // A board to start with, as a link to an origin of its own.
    const vorlage = await seiteOeffnen(umgebung);
    await klick(vorlage, 'Stein_7');
    const code = await brettCode(vorlage);
    await vorlage.schliessen();
    const page = await umgebung.browser.neueSeite(startGroesse);
    umgebung.server.erstesSkript = motorSkript;
    let freigeben;
    umgebung.server.zurueckhalten = { pfade: ['/seite.js'], bis: new Promise((weiter) => (freigeben = weiter)) };
    try {
      const heim = await umgebung.server.neuerUrsprung();
      await page.auswerten((ziel) => {
        location.href = ziel;
      }, `${heim}#${code}`);
      await skaliert(page, 10000);
      await page.auswerten(() => new Promise((weiter) => requestAnimationFrame(() => setTimeout(weiter))));
      const eintraege = await page.auswerten(() => history.length);
      await klick(page, 'Neu');
      await klick(page, 'Teilen');
      // Both came before the page's script wired the inputs (the box it adds for Ctrl+V).
      assert.equal(await page.auswerten(() => document.querySelector('body > textarea')), null);
      freigeben();
      await bereit(page);
      assert.deepEqual((await zustand(page)).anzahl, [0, 0, 0, 0]);
      assert.equal(await page.auswerten(() => history.length), eintraege + 1);
      assert.equal(await offen(page, 'TeilenFenster'), true);
      await warteBis(page, () => !document.getElementById('QrCode').hidden);
      assert.deepEqual(await qrLesen(page), [await link(page)]);
      await page.tasten.druecken('Escape');
      assert.ok(await sichtbar(page, 'Meldung_Geleert'));
      assert.deepEqual(await page.fehlerLesen(), []);
    } finally {
      umgebung.server.zurueckhalten = null;
    }
  });
});
