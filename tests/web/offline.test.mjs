// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page with no network and across versions: after a first visit, a start with the network off
// works from the service worker's cache. A new version reaches a browser whose old page stays open,
// as on a board that is never closed: the next start runs the new version whole, while the old page
// goes on working; and a deploy caught half-way is never installed.

import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { setTimeout as warten } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

import {
  bereit, fuerDieDatei, klick, losGehen, roh, seiteOeffnen, site, siteSchreiben, tabZu, text, wasmVerweigert, warteBis, zeigtModell, zustand,
} from './hilfen.mjs';
import { motor, ohne } from './treiber.mjs';

// A copy of the site, and of the build's raw files, from which the test builds new versions.
const ordner = mkdtempSync(join(tmpdir(), 'steinrahmen-offline-'));
const rohKopie = mkdtempSync(join(tmpdir(), 'steinrahmen-roh-'));
cpSync(site, ordner, { recursive: true });
cpSync(roh, rohKopie, { recursive: true });
after(() => {
  rmSync(ordner, { recursive: true, force: true });
  rmSync(rohKopie, { recursive: true, force: true });
});
const umgebung = fuerDieDatei(() => ordner, { anfragenLesen: true });

// A new version `name`: two of the page's files change, each with a mark the page shows, and the
// site is written again by the build's own step.
const markeCss = (name) => `:root { --version: ${name}; }\n`;
const markeJs = (name) => `document.documentElement.dataset.version = '${name}';\n`;
function neueVersion(name) {
  appendFileSync(join(rohKopie, 'stil.css'), markeCss(name));
  appendFileSync(join(rohKopie, 'seite.js'), markeJs(name));
  const dateien = readdirSync(rohKopie).filter((d) => d !== 'steinrahmen-js.js');
  siteSchreiben(rohKopie, ordner, dateien, ['steinrahmen-js.js']);
}

// Which version the two files of a page came from ('eins' for the first).
const version = (page) =>
  page.auswerten(() => ({
    css: getComputedStyle(document.documentElement).getPropertyValue('--version').trim() || 'eins',
    js: document.documentElement.dataset.version ?? 'eins',
  }));
const ganz = (name) => ({ css: name, js: name });

// How long a start waits for a new version to take over, as the page's module has it.
const kWartezeitMs = Number(/kWartezeitMs = (\d+);/.exec(readFileSync(new URL('../../web/uebernahme.js', import.meta.url), 'utf8'))[1]);

// Lays a stone and marks it: the model and the page both work.
async function arbeitet(page, i = 3) {
  await klick(page, `Stein_${i}`);
  await klick(page, `Stein_${i}`, { taste: 'rechts' });
  assert.equal((await zustand(page)).inhalt[0][i], '2');
  await zeigtModell(page);
}

// A new start of the page in a tab of the same browser, ready for input.
async function neuerStart(tab, adresse) {
  const page = await tab.neuerTab();
  await page.gehe(adresse);
  await bereit(page);
  return page;
}

// The page hidden and shown again, as when a child comes back from another app: the page looks for
// a new version itself then. Resolves to whether a new version now waits, once the install that
// look began has ended, installed or failed; false if it found none.
async function nachsehen(page) {
  const wartetSchon = await page.auswerten(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    window.pruefGefunden = new Promise((fertig) =>
      r.addEventListener('updatefound', () => {
        const w = r.installing;
        w.addEventListener('statechange', () => w.state !== 'installing' && fertig(w.state));
      }),
    );
    window.pruefSicht = [];
    document.addEventListener('visibilitychange', () => window.pruefSicht.push(document.visibilityState));
    return r.waiting !== null;
  });
  assert.equal(wartetSchon, false, 'a new version was found before the page was shown again');
  // Each change awaited before the next, as a busy machine may take seconds for either.
  await page.verbergen();
  await warteBis(page, () => window.pruefSicht.join() === 'hidden', undefined, 10000);
  await page.zeigen();
  await warteBis(page, () => window.pruefSicht.join() === 'hidden,visible', undefined, 10000);
  const zustand = await page.auswerten(() =>
    Promise.race([window.pruefGefunden, new Promise((weiter) => setTimeout(() => weiter('none found'), 20000))]),
  );
  assert.notEqual(zustand, 'none found', 'the page shown again found no new version');
  return zustand === 'installed';
}

describe('offline and updates', () => {
  test('a start with no network works after the first visit', async (t) => {
    const erste = await seiteOeffnen(umgebung, { wieGebaut: true });
    await erste.auswerten(() => navigator.serviceWorker.ready);
    await arbeitet(erste);
    // No network: the page's files come from its cache, and the frame still starts and works. The
    // server only sees the browser ask for the worker's script, which it does by itself (and for the
    // test's own script that the server puts into the page).
    umgebung.server.getrennt = true;
    try {
      const gesehen = umgebung.server.anfragen.length;
      const offline = await neuerStart(erste, erste.heim);
      await arbeitet(offline);
      const fremd = (a) => a === 'GET /dienst.js' || a.startsWith('GET /.pruefung/');
      assert.deepEqual(umgebung.server.anfragen.slice(gesehen).filter((a) => !fremd(a)), []);
      const fehler = await offline.fehlerLesen();
      if (fehler === null) t.diagnostic(`${ohne('fehlerImGebauten')}: the offline start's errors are not read`);
      else assert.deepEqual(fehler, []);
    } finally {
      umgebung.server.getrennt = false;
    }
    await erste.schliessen();
  });

  // The browser itself may look for a new version soon after a start that its worker serves: that
  // look has ended before a test puts a new version on the server, so that only the page's own look
  // can find it. `vorher` is how often the worker's script was asked for before the start.
  const gefragt = () => umgebung.server.anfragen.filter((a) => a === 'GET /dienst.js').length;
  async function blickAbwarten(page, vorher) {
    await warteBis(page, async () => navigator.serviceWorker.controller !== null && (await navigator.serviceWorker.getRegistration()) !== undefined);
    for (const ende = Date.now() + 3000; gefragt() === vorher && Date.now() < ende; ) await warten(50);
    // A look asked for while another is under way joins it and ends with it: this one ends only once
    // the browser's own has, even where its answer was already in.
    await page.auswerten(async () => (await navigator.serviceWorker.getRegistration()).update().catch(() => {}));
    await warteBis(page, async () => (await navigator.serviceWorker.getRegistration()).installing === null);
  }

  // The page as built, reloaded once its worker is ready: a client of that worker.
  async function klientOeffnen() {
    const page = await seiteOeffnen(umgebung, { wieGebaut: true });
    await page.auswerten(() => navigator.serviceWorker.ready);
    const vorher = gefragt();
    await page.neuLaden();
    await bereit(page);
    await blickAbwarten(page, vorher);
    return page;
  }

  // A new start in a tab of the same browser, after which a test puts a new version on the server.
  async function neuerKlient(tab) {
    const vorher = gefragt();
    const page = await neuerStart(tab, tab.heim);
    await blickAbwarten(page, vorher);
    return page;
  }

  test('a language chosen once, its words fetched through the worker, works with no network afterwards', async () => {
    const page = await klientOeffnen();
    await tabZu(page, 'Sprache');
    await page.tasten.druecken('ArrowDown');
    await warteBis(page, () => document.documentElement.lang === 'en' && location.hash.endsWith('~en'), undefined, 5000);
    const adresse = await page.adresse();
    umgebung.server.getrennt = true;
    try {
      const offline = await neuerStart(page, adresse);
      await warteBis(offline, () => document.documentElement.lang === 'en', undefined, 5000);
      const teilen = JSON.parse(readFileSync(join(ordner, 'en.json'), 'utf8')).find(([ort]) => ort === '#Teilen')[2];
      assert.equal(await text(offline, 'Teilen'), teilen);
      await arbeitet(offline);
      await offline.schliessen();
    } finally {
      umgebung.server.getrennt = false;
    }
    await page.schliessen();
  });

  test('a new version, found when the open page is shown again, runs whole at the next start while the old page stays open, and a half-done deploy is never installed', async () => {
    // Version one, its page kept open as a client of its worker.
    const alt = await klientOeffnen();
    assert.deepEqual(await version(alt), ganz('eins'));

    // Version two on the server, found by the open page's look for it: it waits.
    neueVersion('zwei');
    assert.equal(await nachsehen(alt), true);
    // The next start runs it whole, and no longer waits for the old page to close.
    const neu = await neuerKlient(alt);
    assert.deepEqual(await version(neu), ganz('zwei'));
    await arbeitet(neu);
    // The old page goes on working with the files it has.
    assert.deepEqual(await version(alt), ganz('eins'));
    await arbeitet(alt, 4);

    // Version three, caught half-way: the new worker is on the server, one file is still version
    // two's. Its install fails, and the next start runs version two.
    const seite2 = readFileSync(join(ordner, 'seite.js'));
    neueVersion('drei');
    const seite3 = readFileSync(join(ordner, 'seite.js'));
    writeFileSync(join(ordner, 'seite.js'), seite2);
    assert.equal(await nachsehen(neu), false);
    const danach = await neuerKlient(neu);
    assert.deepEqual(await version(danach), ganz('zwei'));
    // With the deploy complete, the next look installs it, and the start after runs it whole.
    writeFileSync(join(ordner, 'seite.js'), seite3);
    assert.equal(await nachsehen(danach), true);
    const drei = await neuerStart(danach, danach.heim);
    assert.deepEqual(await version(drei), ganz('drei'));
    await arbeitet(drei);
    // The earlier versions' caches go once the pages open at their take-overs have: one is left.
    for (const page of [alt, neu, danach]) await page.schliessen();
    await drei.neuLaden();
    await bereit(drei);
    await warteBis(drei, async () => (await caches.keys()).length === 1);
    await drei.schliessen();
  });

  // Until a new version waits, found by looks from `page`; asked again in case a look begun before the
  // version was on the server took that one in.
  const bisEineWartet = (page) =>
    warteBis(
      page,
      async () => {
        const r = await navigator.serviceWorker.getRegistration();
        if (r.waiting === null && r.installing === null) await r.update();
        return r.waiting !== null;
      },
      undefined,
      10000,
    );

  test('a page still loading, with taps held, when another tab has a new version take over, runs its own version whole and keeps every tap', async () => {
    const alt = await klientOeffnen();
    // Version vier, whose worker gives a page started with "?langsam" a stand-in for its model's
    // loader, which loads the real one only once a newer version has taken over and is active: so the
    // rest of that page's files are asked of the newer version's worker. (An old worker that held a file back
    // would hold back the take-over, which waits for it.)
    neueVersion('vier');
    const dienst = join(ordner, 'dienst.js');
    const anfang = "self.addEventListener('fetch', (e) => {\n  if (e.request.method !== 'GET') return;\n";
    const halten = `
      if (e.request.url.includes('/steinrahmen.js?')) {
        e.respondWith((async () => {
          if (!(await self.clients.get(e.clientId))?.url.includes('langsam')) return caches.match(e.request, { cacheName: CACHE, ignoreSearch: true });
          const echt = JSON.stringify(e.request.url + '&echt');
          const text = \`const d = navigator.serviceWorker;
            await new Promise((weiter) => d.addEventListener('controllerchange', weiter));
            while ((await d.getRegistration()).active?.state !== 'activated') await new Promise((weiter) => setTimeout(weiter, 50));
            export default (await import(\${echt})).default;\`;
          return new Response(text, { headers: { 'Content-Type': 'text/javascript' } });
        })());
        return;
      }
`;
    assert.ok(readFileSync(dienst, 'utf8').includes(anfang));
    writeFileSync(dienst, readFileSync(dienst, 'utf8').replace(anfang, anfang + halten));
    await bisEineWartet(alt);
    const vier = await neuerStart(alt, alt.heim);
    assert.deepEqual(await version(vier), ganz('vier'));
    await vier.schliessen();

    // Version fünf waits, and a page of version vier starts, slowly: its taps wait for the model.
    neueVersion('fuenf');
    await bisEineWartet(alt);
    const page = await alt.neuerTab();
    await losGehen(page, `${page.heim}?langsam`);
    for (let i = 0; i < 5; ++i) await klick(page, `Stein_${i}`);
    assert.equal(await page.auswerten(() => document.documentElement.dataset.bereit ?? null), null, 'the page was ready before its taps');

    // Another tab's start has version fünf take over, and runs it.
    const andere = await neuerStart(alt, alt.heim);
    assert.deepEqual(await version(andere), ganz('fuenf'));
    // The slow page, now under version fünf's worker, got the rest of its files from version vier,
    // and every tap acted once.
    await bereit(page);
    assert.equal(await page.auswerten(async () => navigator.serviceWorker.controller === (await navigator.serviceWorker.getRegistration()).active), true);
    assert.deepEqual(await version(page), ganz('vier'));
    const z = await zustand(page);
    assert.equal(z.inhalt[0].slice(0, 6), '111110');
    assert.equal(z.anzahl[0], 5);
    await zeigtModell(page);
    await arbeitet(page, 7);
    // Once the pages of version vier have gone, the next start drops its cache.
    await page.schliessen();
    await alt.schliessen();
    await andere.neuLaden();
    await bereit(andere);
    await warteBis(andere, async () => (await caches.keys()).length === 1);
    await andere.schliessen();
  });

  test('taps while a start waits for a new version to take over act once, in the version it started with, which the take-over does not restart', async (t) => {
    const alt = await klientOeffnen();
    const zellenJeFeld = (await zustand(alt)).inhalt[0].length;
    // The new version's worker notes that a start asked it to take over, and takes two thirds of the
    // time the start waits for it: the test taps meanwhile.
    neueVersion('sechs');
    const dienst = join(ordner, 'dienst.js');
    const sofort = "self.addEventListener('message', () => self.skipWaiting());";
    assert.ok(readFileSync(dienst, 'utf8').includes(sofort));
    const verzoegert = `self.addEventListener('message', () => {
      caches.open('gebeten');
      setTimeout(() => self.skipWaiting(), ${(kWartezeitMs * 2) / 3});
    });`;
    writeFileSync(dienst, readFileSync(dienst, 'utf8').replace(sofort, verzoegert));
    await bisEineWartet(alt);
    const page = await alt.neuerTab();
    if (page.drosseln) await page.drosseln(6);
    else t.diagnostic(`${motor}: its automation can't slow the processor`);
    await losGehen(page, page.heim);
    await warteBis(alt, () => caches.has('gebeten'), undefined, 10000);
    // Taps from then on, until five after the page is ready.
    const istBereit = () => page.auswerten(() => document.documentElement.dataset.bereit === '1');
    let vorBereit = 0;
    let nachBereit = 0;
    let i = 0;
    for (; i < zellenJeFeld && nachBereit < 5; ++i) {
      if (await istBereit()) ++nachBereit;
      else ++vorBereit;
      await klick(page, `Stein_${i}`);
    }
    assert.ok(vorBereit > 0, 'the page was ready before the first tap');
    await bereit(page);
    const z = await zustand(page);
    assert.equal(z.inhalt[0].slice(0, i), '1'.repeat(i));
    assert.equal(z.anzahl[0], i);
    // The new version took over while the taps waited, and the page ran its own version whole, not
    // started again; the new one runs at its next start.
    assert.equal(await page.auswerten(async () => navigator.serviceWorker.controller === (await navigator.serviceWorker.getRegistration()).active), true);
    assert.deepEqual(await version(page), await version(alt));
    await zeigtModell(page);
    await page.schliessen();
    await alt.schliessen();
  });

  test('a page of one version never runs a file of the next: its JavaScript model, asked for after a deploy, fails its start, and the next start runs the new version whole', { skip: ohne('wasmRichtlinie') }, async () => {
    const richtlinie = wasmVerweigert.richtlinie;
    const erste = await seiteOeffnen(umgebung, { wieGebaut: true, richtlinie });
    await erste.auswerten(() => navigator.serviceWorker.ready);
    // A new version whose JavaScript model differs too, deployed before the open page's next start
    // asks its worker for its own.
    appendFileSync(join(rohKopie, 'steinrahmen-js.js'), `\ndocument.documentElement.dataset.jsModell = 'sieben';\n`);
    neueVersion('sieben');
    await erste.neuLaden();
    await warteBis(erste, () => !document.getElementById('Meldung_NichtGeladen').hidden, undefined, 10000);
    assert.equal(await erste.auswerten(() => document.documentElement.dataset.jsModell ?? null), null);
    // Loaded again, as the notice asks, once the browser has found the new version, it comes to run
    // that one whole. A start runs its own version when the take-over takes longer than it waits, as
    // on a busy machine: the child loads again until it has, within half a minute.
    await warteBis(erste, async () => (await navigator.serviceWorker.getRegistration()).waiting !== null, undefined, 10000);
    for (const ende = Date.now() + 30000; Date.now() < ende && (await version(erste)).js !== 'sieben'; ) {
      await erste.neuLaden();
      await warteBis(erste, () => document.documentElement.dataset.bereit === '1' || !document.getElementById('Meldung_NichtGeladen').hidden, undefined, 10000);
    }
    await bereit(erste);
    assert.deepEqual(await version(erste), ganz('sieben'));
    assert.equal(await erste.auswerten(() => document.documentElement.dataset.jsModell), 'sieben');
    await arbeitet(erste);
    await erste.schliessen();
  });

  test('the withdrawing worker, put in place of the page\'s, takes the page off the device', async () => {
    const page = await klientOeffnen();
    assert.ok((await page.auswerten(() => caches.keys())).length > 0);
    // A mark that the start the withdrawing worker makes clears, set before it is on the server.
    await page.auswerten(() => {
      window.pruefVorher = true;
    });
    cpSync(fileURLToPath(new URL('../../packaging/web/abbau/dienst.js', import.meta.url)), join(ordner, 'dienst.js'));
    // The browser's look for a new version; the page's own look may have found it already.
    await page.auswerten(async () => (await navigator.serviceWorker.getRegistration())?.update()).catch(() => {});
    // It deletes the caches, unregisters itself and starts the page again, from the server, which no
    // worker controls. (That page registers the withdrawing worker again once it is idle, so the
    // registration itself is gone only for a moment.)
    await warteBis(
      page,
      async () => window.pruefVorher === undefined && navigator.serviceWorker.controller === null && (await caches.keys()).length === 0,
      undefined,
      10000,
    );
    await bereit(page);
    await arbeitet(page);
  });
});
