// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's costs beside their floors, measured in one run in Debian's chromium: the size of the
// site, and the bytes a first visit takes over the wire with each model; with the processor slowed six
// times as on an old tablet, the time from navigation to the first frame with every cell drawn, at a
// first visit and at a second start from the service worker, each against a bare page with the same
// elements (served by the same kind of service worker), interleaved, and the time until the page
// takes input, against the bare page's first frame, with each model; the handling time of one pointer
// move during a Ctrl sweep, and, slowed, during the first finger's drag after the start, with each
// model, against a bare page that does the least a drag can. Prints one line per figure with its
// goal; exits non-zero when a goal is missed.

import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants as zlibKonstanten, gzipSync } from 'node:zlib';

import { dienen } from '../../tests/web/dienen.mjs';
import { site, siteSchreiben, startGroesse } from '../../tests/web/hilfen.mjs';
import { chromiumStarten } from '../../tests/web/treiber/puppeteer.mjs';

const laeufe = Number(process.env.WIEDERHOLUNGEN ?? 10);
// An old school tablet: chromium's processor throttled this many times.
const drossel = 6;
const median = (werte) => {
  const s = [...werte].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
let verfehlt = false;
// The two models, each with the policy that makes the page run it and its goal for the bytes of a
// first visit, in KB with gzip.
const modelle = [
  ['WebAssembly', '', 62],
  ['JavaScript', "script-src 'self'", 110],
];
// Times each event of kind `art` in the page from the window's capture phase to the end of its bubble
// phase, past the page's own handler, into window.zuegeDauer.
const zuegeMessen = (page, art) =>
  page.evaluate((a) => {
    window.zuegeDauer = [];
    let anfang = 0;
    window.addEventListener(a, () => (anfang = performance.now()), true);
    window.addEventListener(a, () => window.zuegeDauer.push(performance.now() - anfang));
  }, art);
// A page of its own in a new browser profile, at the start size.
async function neueSeite(context) {
  const page = await context.newPage();
  await page.setViewport({ width: startGroesse.breite, height: startGroesse.hoehe, hasTouch: true });
  return page;
}
async function mitte(page, id) {
  const r = await page.evaluate((i) => document.getElementById(i).getBoundingClientRect().toJSON(), id);
  return [r.x + r.width / 2, r.y + r.height / 2];
}
// Stones in field `f`, as the page shows its count.
const gelegtIn = (page, f) =>
  page.evaluate((feld) => Number(document.getElementById(`Zahl_${feld}`).textContent), f);
function zeile(text, gut) {
  if (!gut) verfehlt = true;
  console.log(`${text}  ${gut ? 'ok' : 'MISSED'}`);
}

// The site and the floor page are served together, so that both come from the same server.
const ordner = mkdtempSync(join(tmpdir(), 'steinrahmen-leistung-'));
cpSync(site, ordner, { recursive: true });
// What a browser with WebAssembly fetches: every file but the model built as JavaScript.
const bytes = readdirSync(site)
  .filter((datei) => datei !== 'steinrahmen-js.js')
  .reduce((summe, datei) => summe + statSync(join(site, datei)).size, 0);

const { server, adresse } = await dienen(ordner);
const browser = await chromiumStarten();
try {
  // The floor: the frame's own elements as the page has built them, with its style sheet, as a
  // static page with no WebAssembly and no model, in a folder of its own with its own service worker,
  // made by the build's script and registered as the page registers its own.
  {
    const page = await neueSeite(await browser.createBrowserContext());
    await page.goto(adresse);
    await page.waitForSelector('html[data-bereit="1"]');
    const [rahmen, elemente] = await page.evaluate(() => [document.getElementById('Steinrahmen').outerHTML, document.querySelectorAll('#Steinrahmen *').length]);
    const stile = ['stil.css', 'rahmen.css'].map((d) => `<link rel="stylesheet" href="${d}">`).join('');
    const boden = join(ordner, 'boden');
    mkdirSync(boden);
    for (const d of ['stil.css', 'rahmen.css']) cpSync(join(site, d), join(boden, d));
    writeFileSync(
      join(boden, 'index.html'),
      `<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Boden</title>${stile}</head><body>${rahmen}` +
        "<script>requestIdleCallback(() => navigator.serviceWorker.register('dienst.js'), { timeout: 2000 });</script></body></html>",
    );
    // The drag's floor: the same static frame with the least a laying drag can do on each move: find
    // the cell under the finger, give it a stone's class once, and write its field's count.
    writeFileSync(
      join(boden, 'ziehen.html'),
      `<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Boden</title>${stile}</head><body>${rahmen}<script src="ziehen.js"></script></body></html>`,
    );
    writeFileSync(
      join(boden, 'ziehen.js'),
      `const zellen = new Map([...document.querySelectorAll('[id^="Stein_"]')].map((e) => [e, Number(e.id.slice(6))]));
const zahlen = [...document.querySelectorAll('[id^="Zahl_"]')].map((_, f) => document.getElementById('Zahl_' + f));
const jeFeld = zellen.size / zahlen.length;
const anzahl = zahlen.map(() => 0);
const gelegt = new Set();
const brett = document.getElementById('Brett');
brett.addEventListener('pointerdown', (e) => {
  e.preventDefault();
  if (e.target.hasPointerCapture(e.pointerId)) e.target.releasePointerCapture(e.pointerId);
});
window.addEventListener('pointermove', (e) => {
  const i = zellen.get(e.target);
  if (i === undefined || gelegt.has(i)) return;
  gelegt.add(i);
  e.target.classList.add('f1');
  const f = Math.floor(i / jeFeld);
  zahlen[f].firstChild.data = String(++anzahl[f]);
});
brett.addEventListener('touchmove', (e) => e.touches.length === 1 && e.preventDefault(), { passive: false });
document.documentElement.dataset.bereit = '1';
`,
    );
    siteSchreiben(boden, boden, ['index.html', 'stil.css', 'rahmen.css']);
    // What this machine's chromium takes for any page at all: one line of text.
    mkdirSync(join(ordner, 'leer'));
    writeFileSync(join(ordner, 'leer', 'index.html'), '<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Leer</title></head><body><p>Leer</p></body></html>');
    console.log(`floor       the page's ${elemente} elements, static`);
    // Its worker's install asks the server for every file: done before the bytes below are counted.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.close();
  }
  zeile(`site        ${(bytes / 1024).toFixed(1)} KB uncompressed, with WebAssembly  goal <= 250 KB`, bytes <= 250 * 1024);

  // The bytes a first visit takes over the wire with each model: every file the server sent whole,
  // until the service worker has kept the page, compressed as the hosting configurations send it
  // (gzip anywhere, brotli where the server has it), headers not counted.
  for (const [name, richtlinie] of modelle) {
    server.richtlinie = richtlinie;
    const context = await browser.createBrowserContext();
    const page = await neueSeite(context);
    const vorher = server.gesendet.length;
    await page.goto(adresse);
    await page.waitForSelector('html[data-bereit="1"]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const gesendet = server.gesendet.slice(vorher).map((pfad) => readFileSync(join(site, pfad.endsWith('/') ? `${pfad}index.html` : pfad)));
    const gzip = gesendet.reduce((summe, inhalt) => summe + gzipSync(inhalt, { level: 6 }).length, 0);
    const br = gesendet.reduce((summe, inhalt) => summe + brotliCompressSync(inhalt, { params: { [zlibKonstanten.BROTLI_PARAM_QUALITY]: 6 } }).length, 0);
    const ziel = modelle.find(([n]) => n === name)[2];
    zeile(
      `first visit ${name.padEnd(11)} ${gesendet.length} files sent, ${(gzip / 1024).toFixed(1)} KB with gzip, ${(br / 1024).toFixed(1)} KB with brotli  goal <= ${ziel} KB (gzip)`,
      gzip <= ziel * 1024,
    );
    await context.close();
  }
  server.richtlinie = '';

  // Time from the start of the navigation to the end of the first frame drawn with all the cells, for
  // the page and the floor alike: each animation frame looks whether the frame is parsed whole (the
  // parser has gone past it), and the frame after the one that drew it ends the time. For the page
  // also the time until it takes input: the frame after it marked itself ready. Taken inside the page.
  const messen = () => {
    const nachDemZeichnen = (name) => requestAnimationFrame(() => requestAnimationFrame(() => (window[name] = performance.now())));
    const schauen = () => {
      if (document.getElementById('Steinrahmen')?.nextSibling) nachDemZeichnen('ersterFrame');
      else requestAnimationFrame(schauen);
    };
    requestAnimationFrame(schauen);
    const beobachter = new MutationObserver(() => {
      if (document.documentElement.dataset.bereit !== '1') return;
      beobachter.disconnect();
      nachDemZeichnen('bereit');
    });
    beobachter.observe(document, { attributes: true, subtree: true, attributeFilter: ['data-bereit'] });
  };
  // A first visit in a new browser profile, and a second start in the same profile once the service
  // worker has kept the files; with the processor slowed six times, as on an old school tablet. For
  // each model, the page beside the floor, which runs no script of its own to speak of.
  const zeiten = Object.fromEntries(modelle.map(([modell]) => [modell, { seite: [], boden: [], seiteZweit: [], bodenZweit: [], bereit: [] }]));
  const leer = [];
  for (let i = 0; i < laeufe; ++i) {
    {
      const context = await browser.createBrowserContext();
      const page = await neueSeite(context);
      await page.emulateCPUThrottling(drossel);
      await page.evaluateOnNewDocument(() => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => (window.ersterFrame = performance.now())))));
      await page.goto(`${adresse}leer/`);
      leer.push(await (await page.waitForFunction(() => window.ersterFrame)).jsonValue());
      await context.close();
    }
    for (const [modell, richtlinie] of i % 2 ? [...modelle].reverse() : modelle) {
      const z = zeiten[modell];
      // Each goes first in every other repetition, so that neither always runs on what the other left.
      const paar = [
        ['seite', '', richtlinie],
        ['boden', 'boden/', ''],
      ];
      for (const [name, pfad, eigeneRichtlinie] of i % 2 ? paar.reverse() : paar) {
        server.richtlinie = eigeneRichtlinie;
        const context = await browser.createBrowserContext();
        const erste = await neueSeite(context);
        await erste.emulateCPUThrottling(drossel);
        await erste.evaluateOnNewDocument(messen);
        await erste.goto(adresse + pfad);
        z[name].push(await (await erste.waitForFunction(() => window.ersterFrame)).jsonValue());
        if (name === 'seite') z.bereit.push(await (await erste.waitForFunction(() => window.bereit)).jsonValue());
        await erste.evaluate(() => navigator.serviceWorker.ready);
        await erste.close();
        const zweite = await neueSeite(context);
        await zweite.emulateCPUThrottling(drossel);
        await zweite.evaluateOnNewDocument(messen);
        await zweite.goto(adresse + pfad);
        z[`${name}Zweit`].push(await (await zweite.waitForFunction(() => window.ersterFrame)).jsonValue());
        if (!(await zweite.evaluate(() => navigator.serviceWorker.controller))) throw new Error(`${name}: the second start came from the network`);
        await context.close();
      }
    }
  }
  server.richtlinie = '';
  // Each ratio is the median of the ratios within one repetition, where the page and the floor ran
  // one right after the other: the machine's speed drifts between repetitions by more than the goals
  // allow, and a ratio of the two medians would carry that drift.
  const verhaeltnis = (oben, unten) => median(oben.map((t, i) => t / unten[i]));
  for (const [modell] of modelle) {
    const z = zeiten[modell];
    const s = median(z.seite);
    const b = median(z.boden);
    const v = verhaeltnis(z.seite, z.boden);
    zeile(`first frame ${drossel}x slower, ${modell.padEnd(11)} page ${s.toFixed(1)} ms  floor ${b.toFixed(1)} ms  ratio ${v.toFixed(2)}  goal <= 1.1`, v <= 1.1);
    // Input that comes between the first frame and ready is held and then takes effect.
    const r = median(z.bereit);
    const vr = verhaeltnis(z.bereit, z.boden);
    zeile(`takes input ${drossel}x slower, ${modell.padEnd(11)} page ${r.toFixed(1)} ms  the floor's first frame ${b.toFixed(1)} ms  ratio ${vr.toFixed(2)}  goal <= 1.15`, vr <= 1.15);
    const s2 = median(z.seiteZweit);
    const b2 = median(z.bodenZweit);
    const v2 = verhaeltnis(z.seiteZweit, z.bodenZweit);
    zeile(`2nd start   ${drossel}x slower, ${modell.padEnd(11)} page ${s2.toFixed(1)} ms  floor ${b2.toFixed(1)} ms  ratio ${v2.toFixed(2)}  goal <= 1.1 (both from a service worker)`, v2 <= 1.1);
  }
  // Beside them, what no page can go under here: an empty page's first frame.
  console.log(`            an empty page's first frame ${median(leer).toFixed(1)} ms`);

  // A Ctrl sweep over 100 cells, row by row.
  const context = await browser.createBrowserContext();
  const page = await neueSeite(context);
  await page.goto(adresse);
  await page.waitForSelector('html[data-bereit="1"]');
  await zuegeMessen(page, 'mousemove');
  await page.mouse.move(...(await mitte(page, 'Stein_0')));
  await page.keyboard.down('Control');
  for (let i = 0; i < 100; ++i) await page.mouse.move(...(await mitte(page, `Stein_${i}`)));
  await page.keyboard.up('Control');
  const dauer = await page.evaluate(() => window.zuegeDauer);
  const gelegt = await gelegtIn(page, 0);
  const m = median(dauer);
  zeile(`Ctrl sweep  ${dauer.length} moves, ${gelegt} stones laid, median ${m.toFixed(3)} ms a move  goal <= 1 ms`, m <= 1 && gelegt > 0);
  await context.close();

  // The first finger's drag after the start, over the 200 cells of two fields, row by row, with the
  // processor slowed six times; each pointer move timed the same way. A second after the page takes
  // input, sooner than a child's first touch. With each model: the JavaScript one where the page's
  // policy refuses WebAssembly, as on the oldest browsers of its floor; and on the floor page, which
  // does the least a laying drag can do. One drag's median moves by a third from one start to the
  // next, and its longest move lay between 5 and 16 ms, wherever the machine's other work came in
  // between: so each drags after several starts, in turn, and the figures are the medians of each
  // start's median and of each start's longest move.
  const ziehen = async (name, richtlinie, pfad) => {
    server.richtlinie = richtlinie;
    const context = await browser.createBrowserContext();
    const page = await neueSeite(context);
    await page.emulateCPUThrottling(drossel);
    const vorher = server.anfragen.length;
    await page.goto(adresse + pfad);
    await page.waitForSelector('html[data-bereit="1"]');
    const jsModell = server.anfragen.slice(vorher).includes('GET /steinrahmen-js.js');
    if (pfad === '' && jsModell !== (name === 'JavaScript')) throw new Error(`${name}: the page ran the other model`);
    await zuegeMessen(page, 'pointermove');
    // Every centre first, in one go: the finger must leave its first cell before the hold time.
    const mitten = await page.evaluate(() =>
      Array.from({ length: 200 }, (_, i) => {
        const r = document.getElementById(`Stein_${i}`).getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
      }),
    );
    await new Promise((weiter) => setTimeout(weiter, 1000));
    // Real touch points through the DevTools protocol.
    const cdp = await page.createCDPSession();
    const finger = (type, i) =>
      cdp.send('Input.dispatchTouchEvent', { type, touchPoints: i === undefined ? [] : [{ x: mitten[i][0], y: mitten[i][1] }] });
    await finger('touchStart', 0);
    for (let i = 1; i < 200; ++i) await finger('touchMove', i);
    await finger('touchEnd');
    const dauer = await page.evaluate(() => window.zuegeDauer);
    const gelegt = (await gelegtIn(page, 0)) + (await gelegtIn(page, 1));
    await context.close();
    return { moves: dauer.length, gelegt, median: median(dauer), laengster: Math.max(...dauer) };
  };
  const zuege = Math.max(3, Math.ceil(laeufe / 2));
  const ziehende = [...modelle.map(([name, richtlinie]) => [name, richtlinie, '']), ['floor', '', 'boden/ziehen.html']];
  const ziehZeiten = new Map(ziehende.map(([name]) => [name, []]));
  for (let k = 0; k < zuege; ++k) {
    for (const [name, richtlinie, pfad] of k % 2 ? [...ziehende].reverse() : ziehende) ziehZeiten.get(name).push(await ziehen(name, richtlinie, pfad));
  }
  const ergebnis = (name) => {
    const laeufeDesModells = ziehZeiten.get(name);
    // What each start made and laid, once where all starts agree.
    const je = (feld) => [...new Set(laeufeDesModells.map((l) => l[feld]))].join('/');
    return {
      median: median(laeufeDesModells.map((l) => l.median)),
      laengster: median(laeufeDesModells.map((l) => l.laengster)),
      alleGelegt: laeufeDesModells.every((l) => l.gelegt === 200),
      text: `${zuege} starts, ${je('moves')} moves and ${je('gelegt')} stones each`,
      jeder: `each start's median: ${laeufeDesModells.map((l) => l.median.toFixed(2)).join(' ')} ms, longest: ${laeufeDesModells.map((l) => l.laengster.toFixed(2)).join(' ')} ms`,
    };
  };
  const boden = ergebnis('floor');
  console.log(`first drag  ${drossel}x slower, the floor  ${boden.text}, median ${boden.median.toFixed(2)} ms, longest move ${boden.laengster.toFixed(2)} ms`);
  console.log(`            ${boden.jeder}`);
  for (const [name] of modelle) {
    const e = ergebnis(name);
    zeile(
      `first drag  ${drossel}x slower, ${name.padEnd(11)} ${e.text}, median ${e.median.toFixed(2)} ms  goal <= the floor's ${boden.median.toFixed(2)} ms, longest move ${e.laengster.toFixed(2)} ms  goal <= 16 ms`,
      e.median <= boden.median && e.laengster <= 16 && e.alleGelegt,
    );
    console.log(`            ${e.jeder}`);
  }
  server.richtlinie = '';
} finally {
  await browser.close();
  server.closeAllConnections();
  server.close();
  rmSync(ordner, { recursive: true, force: true });
}
process.exitCode = verfehlt ? 1 : 0;
