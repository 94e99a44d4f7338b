// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's costs beside their floors, measured in one run in Debian's chromium: the size of the
// site, and the bytes a first visit takes over the wire with each model; with the processor slowed six
// times as on an old tablet, the time from navigation to the first frame with every cell drawn, at a
// first visit and at a second start from the service worker, each against a static page with the
// same frame (served by the same kind of service worker), in interleaved pairs; the time until the
// page takes input against a floor that loads the model and calls it once; the longest task until
// ready against the static page's; a tap at the first paint, which must lay its stone once, timed to
// the stone beside that floor; the handling time of one pointer move during a Ctrl sweep; and the
// sum over the moves of the first finger's drag after the start, at full speed with a timer that
// tells microseconds apart, against a floor that does the least a drag can, and its longest move,
// slowed. Both models side by side. Prints one line per figure with its goal; exits
// non-zero when a goal is missed.

import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants as zlibKonstanten, gzipSync } from 'node:zlib';

import { dienen } from '../../tests/web/dienen.mjs';
import { site, siteSchreiben, startGroesse } from '../../tests/web/hilfen.mjs';
import { chromiumStarten } from '../../tests/web/treiber/puppeteer.mjs';

const laeufe = Number(process.env.WIEDERHOLUNGEN ?? 10);
// The start's figures over three times as many pairs: one pair's ratio of first frames spreads over a
// quartile range of about 0.12 here, and 30 pairs put the median within some 0.035 of where more would.
const paare = 3 * laeufe;
// An old school tablet: chromium's processor throttled this many times.
const drossel = 6;
const median = (werte) => {
  const s = [...werte].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
let verfehlt = false;
// The two models, each with the policy that makes the page run it, its goal for the bytes of a first
// visit in KB with gzip, its build's file, and its goal for the first drag against the drag's floor.
const modelle = [
  ['WebAssembly', '', 62, 'steinrahmen.js', 1.2],
  ['JavaScript', "script-src 'self'", 110, 'steinrahmen-js.js', 1.5],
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

// The words `text` says with the numbers in it, as an expression over the names of `zahlen` (each
// name's number in `text`), so that a floor writes them for any numbers as the page does.
function worteMuster(text, zahlen) {
  const namen = (text.match(/\d+/g) ?? []).map((z) => Object.keys(zahlen).find((n) => zahlen[n] === Number(z)));
  if (namen.length !== Object.keys(zahlen).length || new Set(namen).size !== namen.length || namen.includes(undefined))
    throw new Error(`no pattern in the page's words "${text}" for ${JSON.stringify(zahlen)}`);
  return text
    .split(/\d+/)
    .map((teil, k) => JSON.stringify(teil) + (k < namen.length ? ` + ${namen[k]}` : ''))
    .join(' + ');
}
// A 95 % confidence interval of the median of `werte`, from their order alone: the machine's noise
// has no known distribution.
function vertrauen(werte) {
  const s = [...werte].sort((a, b) => a - b);
  const k = Math.max(0, Math.floor((s.length - 1.96 * Math.sqrt(s.length)) / 2));
  return `${s[k].toFixed(2)}-${s[s.length - 1 - k].toFixed(2)}`;
}
// The empty cell a tap at the first paint comes down on, and its centre, taken from the page.
const tippZelle = 0;
let tippOrt;

// The site and the floor page are served together, so that both come from the same server.
const ordner = mkdtempSync(join(tmpdir(), 'steinrahmen-leistung-'));
cpSync(site, ordner, { recursive: true });
// What a browser with WebAssembly fetches: every file but the model built as JavaScript, and of the
// languages' words (<code>.json and <code>.mo) those of one language, the largest.
const sprachDatei = /^([a-z]{2})\.(json|mo)$/;
const groesse = (datei) => statSync(join(site, datei)).size;
const sprachen = {};
for (const datei of readdirSync(site).filter((d) => sprachDatei.test(d))) {
  const code = sprachDatei.exec(datei)[1];
  sprachen[code] = (sprachen[code] ?? 0) + groesse(datei);
}
const bytes =
  readdirSync(site)
    .filter((datei) => datei !== 'steinrahmen-js.js' && !sprachDatei.test(datei))
    .reduce((summe, datei) => summe + groesse(datei), 0) + Math.max(0, ...Object.values(sprachen));

const { server, adresse } = await dienen(ordner);
const browser = await chromiumStarten();
try {
  // The floors, from the page as it has built itself: its frame's elements, without the page's own
  // scripts, with its two style sheets, in a folder of their own. And how the page words a cell with a
  // stone and a field's count to a screen reader, taken from the page after it laid one stone, so that
  // the drag's floor says what the page says.
  {
    const page = await neueSeite(await browser.createBrowserContext());
    await page.goto(adresse);
    await page.waitForSelector('html[data-bereit="1"]');
    const [rahmen, elemente, jeFeld] = await page.evaluate(() => {
      const kopie = document.getElementById('Steinrahmen').cloneNode(true);
      for (const skript of kopie.querySelectorAll('script')) skript.remove();
      const zellen = document.querySelectorAll('[id^="Stein_"]').length;
      return [kopie.outerHTML, kopie.querySelectorAll('*').length, zellen / document.querySelectorAll('[id^="Zahl_"]').length];
    });
    // A cell whose field and place differ, so that their numbers tell each other apart in its words.
    const wortZelle = jeFeld + 23;
    const wortFeld = Math.floor(wortZelle / jeFeld);
    tippOrt = await mitte(page, `Stein_${tippZelle}`);
    await page.click(`#Stein_${wortZelle}`);
    const [zellWort, zahlWort] = await page.evaluate(
      (i, f) => [document.getElementById(`Stein_${i}`).getAttribute('aria-label'), document.getElementById(`Zahl_${f}`).getAttribute('aria-label')],
      wortZelle,
      wortFeld,
    );
    const stile = ['stil.css', 'rahmen.css'].map((d) => `<link rel="stylesheet" href="${d}">`).join('');
    const kopf = (mehr = '') => `<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Boden</title>${stile}${mehr}</head><body>`;
    const boden = join(ordner, 'boden');
    mkdirSync(boden);
    for (const d of ['stil.css', 'rahmen.css', 'steinrahmen.js', 'steinrahmen.wasm', 'steinrahmen-js.js']) cpSync(join(site, d), join(boden, d));
    // The static frame, registering its service worker as the page registers its own.
    writeFileSync(
      join(boden, 'index.html'),
      `${kopf()}${rahmen}<script>requestIdleCallback(() => navigator.serviceWorker.register('dienst.js'), { timeout: 2000 });</script></body></html>`,
    );
    // The model's floors: the static frame that loads the model and calls it once, then is ready;
    // a tap that comes before that is held and laid then, a stone's class and the count. The model's
    // load starts in the head, before the frame is parsed.
    const modellBoden = (datei) => `const gehalten = [];
let bereit = false;
function legen(zelle) {
  zelle.classList.add('f1');
  const zahl = document.getElementById('Zahl_' + Math.floor(Number(zelle.id.slice(6)) / ${jeFeld}));
  zahl.firstChild.data = String(Number(zahl.firstChild.data) + 1);
}
addEventListener('pointerdown', (e) => {
  if (!e.target.id || !e.target.id.startsWith('Stein_')) return;
  e.preventDefault();
  if (e.target.hasPointerCapture(e.pointerId)) e.target.releasePointerCapture(e.pointerId);
  if (bereit) legen(e.target);
  else gehalten.push(e.target);
});
import('./${datei}').then(({ default: modell }) => modell()).then((m) => {
  m._Bindung_Puffer();
  bereit = true;
  gehalten.splice(0).forEach(legen);
  document.documentElement.dataset.bereit = '1';
});`;
    for (const [name, , , datei] of modelle)
      writeFileSync(join(boden, `${name}.html`), `${kopf(`<script>${modellBoden(datei)}</script>`)}${rahmen}\n</body></html>`);
    // The drag's floor: the same static frame with the least a laying drag can do at each finger's
    // event: find the cell under the finger, give it a stone's class once, write its field's count,
    // and the words of both, as the page words them, to a screen reader.
    writeFileSync(join(boden, 'ziehen.html'), `${kopf()}${rahmen}<script src="ziehen.js"></script></body></html>`);
    writeFileSync(
      join(boden, 'ziehen.js'),
      `const zellen = new Map([...document.querySelectorAll('[id^="Stein_"]')].map((e) => [e, Number(e.id.slice(6))]));
const zahlen = [...document.querySelectorAll('[id^="Zahl_"]')].map((_, f) => document.getElementById('Zahl_' + f));
const jeFeld = ${jeFeld};
const anzahl = zahlen.map(() => 0);
const gelegt = new Set();
const brett = document.getElementById('Brett');
const zellWort = (feld, stein) => ${worteMuster(zellWort, { feld: wortFeld + 1, stein: (wortZelle % jeFeld) + 1 })};
const zahlWort = (feld, anzahl) => ${worteMuster(zahlWort, { feld: wortFeld + 1, anzahl: 1 })};
function legen(e) {
  const i = zellen.get(e.target);
  if (i === undefined || gelegt.has(i)) return;
  gelegt.add(i);
  e.target.classList.add('f1');
  const f = Math.floor(i / jeFeld);
  e.target.setAttribute('aria-label', zellWort(f + 1, (i % jeFeld) + 1));
  zahlen[f].firstChild.data = String(++anzahl[f]);
  zahlen[f].setAttribute('aria-label', zahlWort(f + 1, anzahl[f]));
}
brett.addEventListener('pointerdown', (e) => {
  e.preventDefault();
  if (e.target.hasPointerCapture(e.pointerId)) e.target.releasePointerCapture(e.pointerId);
  legen(e);
});
window.addEventListener('pointermove', legen);
brett.addEventListener('touchmove', (e) => e.touches.length === 1 && e.preventDefault(), { passive: false });
document.documentElement.dataset.bereit = '1';
`,
    );
    siteSchreiben(boden, boden, ['index.html', 'stil.css', 'rahmen.css']);
    // What this machine's chromium takes for any page at all: one line of text.
    mkdirSync(join(ordner, 'leer'));
    writeFileSync(join(ordner, 'leer', 'index.html'), '<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Leer</title></head><body><p>Leer</p></body></html>');
    console.log(`floor       the page's ${elemente} elements, static; beside them the model loaded and called once`);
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
  // The goals hold for a first visit in German, the page's own language, in which the benchmark's
  // browser runs; in another language the page fetches that language's words besides, once it is
  // ready: English's, as a browser's default, for reference.
  {
    const context = await browser.createBrowserContext();
    const page = await neueSeite(context);
    await (await page.createCDPSession()).send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: 'en-US,en' });
    const vorher = server.gesendet.length;
    await page.goto(adresse);
    await page.waitForSelector('html[data-bereit="1"][lang="en"]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const gesendet = server.gesendet.slice(vorher).map((pfad) => readFileSync(join(site, pfad.endsWith('/') ? `${pfad}index.html` : pfad)));
    const gzip = gesendet.reduce((summe, inhalt) => summe + gzipSync(inhalt, { level: 6 }).length, 0);
    console.log(`first visit WebAssembly in English: ${gesendet.length} files sent, ${(gzip / 1024).toFixed(1)} KB with gzip (no goal)`);
    await context.close();
  }

  // Time from the start of the navigation to the end of the first frame drawn with all the cells, for
  // the page and the floors alike: each animation frame looks whether the frame is parsed whole (the
  // parser has gone past it), and the frame after the one that drew it ends the time. For the page
  // and the model's floor also the time until it takes input: the frame after it marked itself ready.
  // Beside them every long task of the page, watched from before its first script. Taken inside the
  // page.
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
      window.bereitGesetzt = performance.now();
      nachDemZeichnen('bereit');
    });
    beobachter.observe(document, { attributes: true, subtree: true, attributeFilter: ['data-bereit'] });
    window.langeAufgaben = [];
    window.aufgabenBeobachter = new PerformanceObserver((liste) => window.langeAufgaben.push(...liste.getEntries()));
    window.aufgabenBeobachter.observe({ type: 'longtask', buffered: true });
  };
  // The longest task that began before `bis` (its own ready, or its first frame), in ms; 0 where no
  // task was long, over 50 ms.
  const laengsteAufgabe = (page, bis) =>
    page.evaluate(
      (b) => Math.max(0, ...[...window.langeAufgaben, ...window.aufgabenBeobachter.takeRecords()].filter((a) => a.startTime < b).map((a) => a.duration)),
      bis,
    );
  // A first visit in a new browser profile, and a second start in the same profile once the service
  // worker has kept the files; with the processor slowed six times, as on an old school tablet. For
  // each model, the page beside the static frame, which runs no script of its own to speak of, and
  // beside the model's floor, which does no more than load the model.
  const zeiten = Object.fromEntries(
    modelle.map(([modell]) => [modell, { seite: [], boden: [], seiteZweit: [], bodenZweit: [], bereit: [], modellBereit: [], seiteAufgabe: [], bodenAufgabe: [] }]),
  );
  // Each goes first as often as the others, so that none always runs on what another left.
  const gedreht = (liste, k) => [...liste.slice(k % liste.length), ...liste.slice(0, k % liste.length)];
  const leer = [];
  for (let i = 0; i < paare; ++i) {
    {
      const context = await browser.createBrowserContext();
      const page = await neueSeite(context);
      await page.emulateCPUThrottling(drossel);
      await page.evaluateOnNewDocument(() => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => (window.ersterFrame = performance.now())))));
      await page.goto(`${adresse}leer/`);
      leer.push(await (await page.waitForFunction(() => window.ersterFrame)).jsonValue());
      await context.close();
    }
    for (const [modell, richtlinie] of gedreht(modelle, i)) {
      const z = zeiten[modell];
      const drei = [
        ['seite', '', richtlinie],
        ['boden', 'boden/', ''],
        ['modellBoden', `boden/${modell}.html`, ''],
      ];
      for (const [name, pfad, eigeneRichtlinie] of gedreht(drei, i)) {
        server.richtlinie = eigeneRichtlinie;
        const context = await browser.createBrowserContext();
        const erste = await neueSeite(context);
        await erste.emulateCPUThrottling(drossel);
        await erste.evaluateOnNewDocument(messen);
        await erste.goto(adresse + pfad);
        const erster = await (await erste.waitForFunction(() => window.ersterFrame)).jsonValue();
        if (name === 'modellBoden') {
          z.modellBereit.push(await (await erste.waitForFunction(() => window.bereit)).jsonValue());
          await context.close();
          continue;
        }
        z[name].push(erster);
        if (name === 'seite') {
          z.bereit.push(await (await erste.waitForFunction(() => window.bereit)).jsonValue());
          z.seiteAufgabe.push(await laengsteAufgabe(erste, await erste.evaluate(() => window.bereitGesetzt)));
        } else z.bodenAufgabe.push(await laengsteAufgabe(erste, erster));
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
  // Each ratio is the median of the ratios within one repetition, where the page and its floor ran
  // one right after the other: the machine's speed drifts between repetitions by more than the goals
  // allow, and a ratio of the two medians would carry that drift. Beside it, the interval its median
  // lies in, to tell a ratio noise could have put on either side of its goal.
  const verhaeltnisse = (oben, unten) => oben.map((t, i) => t / unten[i]);
  const gegen = (oben, unten, ziel) => {
    const v = verhaeltnisse(oben, unten);
    const m = median(v);
    return [`ratio ${m.toFixed(2)} (95 % ${vertrauen(v)})  goal <= ${ziel}`, m <= ziel];
  };
  const ms = (werte) => `${median(werte).toFixed(1)} ms`;
  const spalte = (modell) => `${drossel}x slower, ${modell.padEnd(11)}`;
  for (const [modell] of modelle) {
    const z = zeiten[modell];
    const [text, gut] = gegen(z.seite, z.boden, 1.1);
    zeile(`first frame ${spalte(modell)} page ${ms(z.seite)}  the static frame ${ms(z.boden)}  ${text}`, gut);
  }
  for (const [modell] of modelle) {
    const z = zeiten[modell];
    // Input that comes between the first frame and ready is held and then takes effect.
    const [text, gut] = gegen(z.bereit, z.modellBereit, 1.1);
    zeile(`takes input ${spalte(modell)} page ${ms(z.bereit)}  the model's floor ready ${ms(z.modellBereit)}  ${text}`, gut);
  }
  for (const [modell] of modelle) {
    const z = zeiten[modell];
    const [text, gut] = gegen(z.seiteZweit, z.bodenZweit, 1.1);
    zeile(`2nd start   ${spalte(modell)} page ${ms(z.seiteZweit)}  the static frame ${ms(z.bodenZweit)}  ${text} (both from a service worker)`, gut);
  }
  // Chromium reports a task as long from 50 ms on: 0 is none.
  for (const [modell] of modelle) {
    const z = zeiten[modell];
    const s = median(z.seiteAufgabe);
    const b = median(z.bodenAufgabe);
    zeile(
      `long task   ${spalte(modell)} page's longest until ready ${s.toFixed(0)} ms (most ${Math.max(...z.seiteAufgabe).toFixed(0)})  ` +
        `the static frame's until its first frame ${b.toFixed(0)} ms (most ${Math.max(...z.bodenAufgabe).toFixed(0)})  goal <= ${Math.max(50, b).toFixed(0)} ms`,
      s <= Math.max(50, b),
    );
  }
  // Beside them, what no page can go under here: an empty page's first frame.
  console.log(`            an empty page's first frame ${ms(leer)}, over ${paare} repetitions`);

  // A tap on an empty cell as soon as the frame has been painted, before the page is ready, by a real
  // touch point through the DevTools protocol, with the processor slowed six times: once ready, the
  // page must show its stone, once, in every run. Painted is the page's own rule, a task after the
  // animation frame that drew the whole frame; the page calls out then, since a poll from outside
  // waits on the page's busy thread. Timed from the tap's event, as the browser stamped it, to the
  // frame after the one that drew the stone; on the page and on the model's floor, which holds such
  // a tap and lays it once ready.
  const tippenMessen = (id) => {
    const schauen = () => {
      if (document.getElementById('Steinrahmen')?.nextSibling) requestAnimationFrame(() => setTimeout(() => window.gemalt()));
      else requestAnimationFrame(schauen);
    };
    requestAnimationFrame(schauen);
    window.addEventListener('pointerdown', (e) => (window.getippt ??= e.timeStamp), true);
    const beobachter = new MutationObserver(() => {
      const zelle = document.getElementById(id);
      if (!zelle || ![...zelle.classList].some((k) => /^f\d$/.test(k))) return;
      beobachter.disconnect();
      requestAnimationFrame(() => requestAnimationFrame(() => (window.steinGezeichnet = performance.now())));
    });
    beobachter.observe(document, { attributes: true, subtree: true, attributeFilter: ['class'] });
  };
  const tippen = async (richtlinie, pfad) => {
    server.richtlinie = richtlinie;
    const context = await browser.createBrowserContext();
    const page = await neueSeite(context);
    await page.emulateCPUThrottling(drossel);
    await page.evaluateOnNewDocument(messen);
    let gemalt;
    const gezeichnet = new Promise((weiter) => (gemalt = weiter));
    await page.exposeFunction('gemalt', () => gemalt());
    await page.evaluateOnNewDocument(tippenMessen, `Stein_${tippZelle}`);
    // Not awaited: the navigation ends with the load event, which may come after the first paint.
    const navigation = page.goto(adresse + pfad);
    await gezeichnet;
    const cdp = await page.createCDPSession();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: tippOrt[0], y: tippOrt[1] }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await navigation;
    await page.waitForFunction(() => window.bereit);
    // A tap the page held is laid by the time it is ready; one it lost never comes.
    await page.waitForFunction(() => window.steinGezeichnet, { timeout: 500 }).catch(() => {});
    const ergebnis = await page.evaluate(() => ({
      zeit: window.steinGezeichnet === undefined ? undefined : window.steinGezeichnet - window.getippt,
      nachDemFrame: window.getippt - window.ersterFrame,
      vorBereit: window.getippt < window.bereitGesetzt,
      steine: [...document.querySelectorAll('[id^="Stein_"]')].filter((e) => [...e.classList].some((k) => /^f\d$/.test(k))).length,
      gezaehlt: [...document.querySelectorAll('[id^="Zahl_"]')].reduce((summe, e) => summe + Number(e.textContent), 0),
    }));
    await context.close();
    return ergebnis;
  };
  const tipps = Object.fromEntries(modelle.map(([modell]) => [modell, { seite: [], modellBoden: [] }]));
  for (let i = 0; i < laeufe; ++i) {
    for (const [modell, richtlinie] of gedreht(modelle, i)) {
      const zwei = [
        ['seite', richtlinie, ''],
        ['modellBoden', '', `boden/${modell}.html`],
      ];
      for (const [name, eigeneRichtlinie, pfad] of gedreht(zwei, i)) tipps[modell][name].push(await tippen(eigeneRichtlinie, pfad));
    }
  }
  server.richtlinie = '';
  // What the runs showed of the one stone: how often it came once, not at all or more than once, and
  // the median time of those it came in.
  const tippText = (l) => {
    const einmal = l.filter((t) => t.steine === 1 && t.gezaehlt === 1);
    const zeiten = einmal.map((t) => t.zeit).filter((t) => t !== undefined);
    const fehlt = l.filter((t) => t.steine === 0 && t.gezaehlt === 0).length;
    const frueh = l.filter((t) => t.vorBereit).length;
    const nach = median(l.map((t) => t.nachDemFrame));
    return [
      `${einmal.length} of ${l.length} once, ${fehlt} lost, ${l.length - einmal.length - fehlt} doubled or miscounted, ${frueh} came before ready (${nach.toFixed(0)} ms after the first frame's mark), ` +
        `tap to stone ${zeiten.length ? ms(zeiten) : '-'}`,
      einmal.length === l.length,
    ];
  };
  for (const [modell] of modelle) {
    const [seite, gut] = tippText(tipps[modell].seite);
    const [boden, bodenGut] = tippText(tipps[modell].modellBoden);
    if (!bodenGut) throw new Error(`${modell}: the model's floor lost or doubled the tap: ${boden}`);
    zeile(`first tap   ${spalte(modell)} page ${seite};  the model's floor ${boden}  goal: once in every run`, gut);
  }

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

  // The first finger's drag after the start, over the 200 cells of two fields, row by row; each
  // pointer move timed the same way. A second after the page takes input, sooner than a child's first
  // touch. With each model: the JavaScript one where the page's policy refuses WebAssembly, as on the
  // oldest browsers of its floor; and on the drag's floor, which does the least a laying drag can do.
  // The sums over all moves are taken at full speed, on pages sent cross-origin isolated, whose timer
  // tells microseconds apart: slowed, one start's sum moved by a factor of three from one start to the
  // next for the same page, as the throttling's pauses fell into moves or between them; and a page
  // that is not isolated times a move to a tenth of a millisecond, more than most moves take. The
  // longest move is taken slowed six times, as on an old tablet. Each drags after several starts, in
  // turn, and each ratio is the median of the ratios of one start's sums.
  const ziehen = async (name, richtlinie, pfad, gedrosselt) => {
    server.richtlinie = richtlinie;
    server.isoliert = !gedrosselt;
    const context = await browser.createBrowserContext();
    const page = await neueSeite(context);
    if (gedrosselt) await page.emulateCPUThrottling(drossel);
    const vorher = server.anfragen.length;
    await page.goto(adresse + pfad);
    await page.waitForSelector('html[data-bereit="1"]');
    const jsModell = server.anfragen.slice(vorher).includes('GET /steinrahmen-js.js');
    if (pfad === '' && jsModell !== (name === 'JavaScript')) throw new Error(`${name}: the page ran the other model`);
    if (!gedrosselt && !(await page.evaluate(() => crossOriginIsolated))) throw new Error(`${name}: the page is not isolated`);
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
    // What the cells and counts of the two fields say to a screen reader afterwards.
    const worte = await page.evaluate(() =>
      [...document.querySelectorAll('[id^="Stein_"], #Zahl_0, #Zahl_1')].filter((e) => !e.id.startsWith('Stein_') || Number(e.id.slice(6)) < 200).map((e) => `${e.id} ${e.getAttribute('aria-label')}`).join('\n'),
    );
    await context.close();
    return { moves: dauer.length, gelegt, summe: dauer.reduce((a, b) => a + b, 0), laengster: Math.max(...dauer), worte };
  };
  const zuege = Math.max(3, laeufe);
  const ziehende = [...modelle.map(([name, richtlinie]) => [name, richtlinie, '']), ['floor', '', 'boden/ziehen.html']];
  const ziehZeiten = new Map(ziehende.map(([name]) => [name, []]));
  const gedrosselteZeiten = new Map(ziehende.map(([name]) => [name, []]));
  for (let k = 0; k < zuege; ++k) {
    for (const [name, richtlinie, pfad] of k % 2 ? [...ziehende].reverse() : ziehende) {
      ziehZeiten.get(name).push(await ziehen(name, richtlinie, pfad, false));
      // The longest move, slowed, from every other start.
      if (k % 2 === 0) gedrosselteZeiten.get(name).push(await ziehen(name, richtlinie, pfad, true));
    }
  }
  server.isoliert = false;
  const ergebnis = (name) => {
    const laeufeDesModells = ziehZeiten.get(name);
    const gedrosselt = gedrosselteZeiten.get(name);
    const alle = [...laeufeDesModells, ...gedrosselt];
    // What each start made and laid, once where all starts agree.
    const je = (feld) => [...new Set(alle.map((l) => l[feld]))].join('/');
    return {
      summen: laeufeDesModells.map((l) => l.summe),
      laengster: Math.max(...gedrosselt.map((l) => l.laengster)),
      alleGelegt: alle.every((l) => l.gelegt === 200),
      worte: new Set(alle.map((l) => l.worte)),
      text: `${zuege} starts at full speed and ${gedrosselt.length} slowed, ${je('moves')} moves and ${je('gelegt')} stones each`,
      jeder: `each start's sum: ${laeufeDesModells.map((l) => l.summe.toFixed(1)).join(' ')} ms, longest move slowed: ${gedrosselt.map((l) => l.laengster.toFixed(1)).join(' ')} ms`,
    };
  };
  const boden = ergebnis('floor');
  console.log(`first drag  ${'the floor'.padEnd(11)} ${boden.text}, sum ${ms(boden.summen)}, longest move ${drossel}x slower ${boden.laengster.toFixed(1)} ms`);
  console.log(`            ${boden.jeder}`);
  for (const [name, , , , ziel] of modelle) {
    const e = ergebnis(name);
    const [text, gut] = gegen(e.summen, boden.summen, ziel);
    // The floor said what the page said, or it is no floor of this drag.
    const gleich = e.worte.size === 1 && boden.worte.size === 1 && [...e.worte][0] === [...boden.worte][0];
    zeile(
      `first drag  ${name.padEnd(11)} ${e.text}, sum ${ms(e.summen)}  the floor's ${ms(boden.summen)}  ${text}, longest move ${drossel}x slower ${e.laengster.toFixed(1)} ms  goal <= 16 ms` +
        `${gleich ? '' : "  (the floor's words differ from the page's)"}`,
      gut && e.laengster <= 16 && e.alleGelegt && gleich,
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
