// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests share: the site served on a free port of the loopback, a browser of the
// engine that STEINRAHMEN_BROWSER names, and the check that the page shows the model's state.

import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { setTimeout as warten } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';

import { dienen } from './dienen.mjs';
import { browserStarten, fehlt, motor, motorSkript } from './treiber.mjs';
import { busStarten } from './treiber/zugangsbus.mjs';

export { motor };

export const site = process.env.STEINRAHMEN_SITE ?? fileURLToPath(new URL('../../build-web/site', import.meta.url));

// The frame's start size, at which it fills the viewport exactly, as the style sheet built from the
// model's table gives it.
export const startGroesse = (() => {
  const css = readFileSync(join(site, 'rahmen.css'), 'utf8');
  const [, breite, hoehe] = /#Steinrahmen\{--breite:(\d+);--hoehe:(\d+)\}/.exec(css);
  return { breite: Number(breite), hoehe: Number(hoehe) };
})();

// The build's raw files, from which the site is written.
export const roh = process.env.STEINRAHMEN_ROH ?? fileURLToPath(new URL('../../build-web/roh', import.meta.url));

// Writes a site into `nach` from the raw files `dateien` of `von`, and those kept only once needed
// (`beiBedarf`), versioned as the build versions it, with its service worker.
export function siteSchreiben(von, nach, dateien, beiBedarf = []) {
  const web = fileURLToPath(new URL('../../web', import.meta.url));
  execFileSync('cmake', [
    `-DROH=${von}`, `-DORDNER=${nach}`, `-DVORLAGE=${join(web, 'dienst.js.in')}`, `-DDATEIEN=${dateien.join(';')}`,
    `-DBEI_BEDARF=${beiBedarf.join(';')}`, '-P', join(web, 'Version.cmake'),
  ]);
}

// For one test file: the site (or the folder `ordner()` names) served, and a browser started, before
// its first test, and both ended after its last: `umgebung.adresse`, `umgebung.browser`, `umgebung.server`.
// With `anfragenLesen`, for a file that reads what the server was asked: no page takes over the tab
// (or WebKit session) of one before it, whose service worker may still be at work and ask the server.
// With `bus`, the browser puts its pages on an accessibility bus of the file's own, `umgebung.bus`,
// which reads them as a screen reader does (see treiber/zugangsbus.mjs).
export function fuerDieDatei(ordner = () => site, { anfragenLesen = false, bus = false } = {}) {
  const umgebung = { anfragenLesen };
  before(async () => {
    Object.assign(umgebung, await dienen(ordner()));
    if (bus) umgebung.bus = await busStarten();
    const browser = await browserStarten({ umgebung: umgebung.bus?.umgebung });
    // Every page still open is closed after the file's last test.
    umgebung.offen = [];
    umgebung.browser = {
      ...browser,
      neueSeite: async (groesse) => {
        const page = await browser.neueSeite(groesse);
        umgebung.offen.push(page);
        return page;
      },
    };
  });
  after(async () => {
    for (const page of umgebung.offen ?? []) await page.schliessen().catch(() => {});
    await umgebung.browser?.schliessen();
    umgebung.bus?.beenden();
    umgebung.server?.schliessen();
  });
  return umgebung;
}

// A new page at the frame, ready for input, on an origin of its own, whose address is its `heim`
// (and that of every tab it opens); with `farben`, under the
// system's forced colours on that scheme; with `mobil`, in a phone's or tablet's viewport (see treiber.mjs). `richtlinie` is a policy the
// server sends with the page beside its own. `zuerst` is code that the page
// runs before any of its own scripts, as an init script. `sprachen`, the browser's languages, most
// wanted first, each with its region ("ar-EG"); German where none are given. `pfad` follows the
// page's address, as a link's fragment does. `wieGebaut` serves the page exactly as the
// build made it, which the service worker's integrity check needs: the test's own script is then not
// put into it (so WebKit collects no page errors there).
export async function seiteOeffnen(
  umgebung,
  { breite = startGroesse.breite, hoehe = startGroesse.hoehe, zuerst = '', richtlinie = '', farben = null, wieGebaut = false, mobil = null, sprachen = null, pfad = '' } = {},
) {
  const heim = await umgebung.server.neuerUrsprung();
  const page = mitHeim(await umgebung.browser.neueSeite({ breite, hoehe, farben, mobil, sprachen, nachnutzen: !umgebung.anfragenLesen }), heim);
  umgebung.server.richtlinie = richtlinie;
  umgebung.server.erstesSkript = wieGebaut ? '' : [motorSkript, zuerst].filter(Boolean).join('\n');
  await page.gehe(heim + pfad);
  await bereit(page);
  return page;
}
const mitHeim = (page, heim) => ({ ...page, heim, neuerTab: async () => mitHeim(await page.neuerTab(), heim) });

// Run first in a page: its long waits, some seconds, pass four times faster, so that a test sees a
// stalled start's notice without sitting idle for it.
export const schnelleUhr = `(() => {
  const stellen = window.setTimeout;
  window.setTimeout = (f, ms, ...rest) => stellen(f, ms >= 5000 ? ms / 4 : ms, ...rest);
})();`;

// Until the page has wired every control to the model.
export const bereit = (page) => warteBis(page, () => document.documentElement.dataset.bereit === '1');

// Until the frame is drawn at its place: the script at its top has set its scale.
export const skaliert = (page, ms) =>
  warteBis(page, () => (document.getElementById('Steinrahmen')?.style.getPropertyValue('--s') ?? '') !== '', undefined, ms);

// Goes to `url` without waiting for the page to load, as a child does not wait: resolves once the
// frame is drawn, scaled, and the page's script has wired the inputs, which holds what comes from
// then on (seen by the box it adds for Ctrl+V to paste into), however far the model is.
export async function losGehen(page, url) {
  await page.auswerten((ziel) => {
    location.href = ziel;
  }, url);
  // While the browser changes documents, a question to the page may fail: it is asked again.
  await skaliert(page, 10000);
  await warteBis(page, () => document.querySelector('body > textarea') !== null, undefined, 10000);
}

// Until `fn(arg)` is true in the page; fails after `ms`. A question that fails while the page starts
// again (as when a new version takes over) is asked again.
export async function warteBis(page, fn, arg, ms = 5000) {
  const ende = Date.now() + ms;
  let fehler;
  for (;;) {
    try {
      if (await page.auswerten(fn, arg)) return;
    } catch (e) {
      fehler = e;
    }
    if (Date.now() > ende) assert.fail(`waited ${ms} ms for ${fn}${fehler ? `: ${fehler.message}` : ''}`);
    await warten(20);
  }
}

// A control's rectangle in the viewport; null while it is not shown.
export async function rechteck(page, id) {
  return page.auswerten((i) => {
    const e = document.getElementById(i);
    const r = e?.getBoundingClientRect();
    return r && r.width > 0 ? { x: r.x, y: r.y, width: r.width, height: r.height } : null;
  }, id);
}

// The centre of a control, in the viewport.
export async function mitte(page, id) {
  const r = await rechteck(page, id);
  assert.ok(r, `#${id} is not shown`);
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}

export async function klick(page, id, optionen = {}) {
  const p = await mitte(page, id);
  await page.maus.klick(p.x, p.y, optionen);
}

// What an element shows and says: its text, an attribute, whether it is shown, a box's value.
export const text = (page, id) => page.auswerten((i) => document.getElementById(i).textContent, id);
export const attribut = (page, id, name) => page.auswerten(([i, n]) => document.getElementById(i).getAttribute(n), [id, name]);
export const sichtbar = async (page, id) => (await rechteck(page, id)) !== null;
export const wert = (page, id) => page.auswerten((i) => document.getElementById(i).value, id);
export const fokus = (page) => page.auswerten(() => document.activeElement?.id);

// Types `text` into a box in place of what it held: a click into it, all selected, then the keys.
export async function eintippen(page, id, eingabe) {
  await klick(page, id);
  await page.tasten.druecken('Control+a');
  if (eingabe === '') await page.tasten.druecken('Backspace');
  else await page.tasten.schreiben(eingabe);
}

// The model's state, read through the page's own model module: a module is loaded once per page and
// address, so this import, at the address with the page's version that its first script has too,
// finds the very instance that the page works on. The page itself keeps no hook for it, and the model
// offers the page nothing that only tests would ask: the cells, the counts and a move under way come
// from the state text that the tab keeps ("SR1|cells|counts|colour|field|last cell|move", each cell
// one digit, its state times three plus its colour), how many fields and cells there are from the
// page's controls, and whether the dialog is open from the page.
// Cells and fields as the state strings write them: '0' empty, '1' a stone, '2' a marked one; the
// colour digit '0' for an empty cell. With `mitSeite`, what the page shows too, read in the same task,
// so that no blink falls between the two.
async function modellZustand(page, mitSeite = false) {
  return page.auswerten(async (mitSeite) => {
    const { rahmen, tastatur } = await import(`./modell.js${new URL(document.querySelector('script[type=module]').src).search}`);
    // Where the model read is not the page's own, loaded one, what this document is and has loaded.
    if (!rahmen) {
      const geladen = performance.getEntriesByType('resource').map((e) => e.name.slice(e.name.lastIndexOf('/') + 1));
      const wie = { seit: Math.round(performance.now()), bereit: document.documentElement.dataset.bereit ?? null, navigation: performance.getEntriesByType('navigation')[0]?.type, geladen };
      throw new Error(`the model read is not loaded: ${JSON.stringify(wie)}`);
    }
    const anzahlFelder = document.querySelectorAll('[id^="Zahl_"]').length;
    const felder = Array.from({ length: anzahlFelder }, (_, f) => f);
    const steine = document.querySelectorAll('[id^="Stein_"]').length;
    const jeFeld = steine / anzahlFelder;
    // The fields that bundle into the next, and those that unbundle into the one before.
    const buendeln = felder.slice(0, -1);
    const entbuendeln = felder.slice(1);
    const farben = [...document.querySelectorAll('[id^="AktivFarbe_"]')].map((_, i) => i);
    const [, zellenText, anzahlen, , , , bewegung] = rahmen.ZustandText().split('|');
    const ziffern = [...zellenText].map(Number);
    const zellen = felder.map((f) => ziffern.slice(f * jeFeld, (f + 1) * jeFeld));
    const z = {
      inhalt: zellen.map((zs) => zs.map((d) => String(Math.floor(d / 3))).join('')),
      farben: zellen.map((zs) => zs.map((d) => (d < 3 ? '0' : String(d % 3))).join('')),
      anzahl: anzahlen.split(',').map(Number),
      aktivFarbe: farben.map((i) => rahmen.AktivFarbeCaption(i)),
      bndln: buendeln.map((i) => rahmen.BndlnCaption(i)),
      entBndln: entbuendeln.map((i) => rahmen.EntBndlnCaption(i)),
      fokus: tastatur.fokus(),
      wartet: bewegung !== '-',
      dialog: document.getElementById('Veraendern').open,
    };
    if (!mitSeite) return z;
    const text = (id) => document.getElementById(id).textContent;
    const g = {
      zellen: [],
      anzahl: felder.map((f) => text(`Zahl_${f}`)),
      aktivFarbe: farben.map((i) => text(`AktivFarbe_${i}`)),
      bndln: buendeln.map((i) => text(`Bndln_${i}`)),
      entBndln: entbuendeln.map((i) => text(`EntBndln_${i}`)),
      fokus: document.getElementById('Brett').getAttribute('aria-activedescendant'),
    };
    for (let i = 0; i < steine; ++i) {
      const e = document.getElementById(`Stein_${i}`);
      const farbe = [...e.classList].find((k) => /^f\d$/.test(k)) ?? '';
      g.zellen.push(`${farbe}${e.textContent}`);
    }
    return { z, g };
  }, mitSeite);
}

// Every cell, count and caption the page shows, beside the model's state.
export async function gezeigtUndModell(page) {
  const { z, g: gezeigt } = await modellZustand(page, true);
  const erwartet = {
    zellen: z.inhalt.flatMap((feld, f) => [...feld].map((ch, p) => (ch === '0' ? '' : `f${z.farben[f][p]}${ch === '2' ? 'X' : ''}`))),
    anzahl: z.anzahl.map(String),
    aktivFarbe: z.aktivFarbe,
    bndln: z.bndln,
    entBndln: z.entBndln,
    fokus: z.fokus < 0 ? null : `Stein_${z.fokus}`,
  };
  return { gezeigt, erwartet, zustand: z };
}

export async function zeigtModell(page, nachricht) {
  const { gezeigt, erwartet } = await gezeigtUndModell(page);
  assert.deepEqual(gezeigt, erwartet, nachricht);
}

export const zustand = (page) => modellZustand(page);

// The board's code, as the model gives it to a link, read through the page's own model module as above.
export const brettCode = (page) =>
  page.auswerten(async () => (await import(`./modell.js${new URL(document.querySelector('script[type=module]').src).search}`)).rahmen.Code());

// What the QR codes the viewport shows hold, read from its pixels by a real decoder (zbarimg, from
// Debian's zbar-tools), each as its text; none where it finds none.
export async function qrLesen(page) {
  const ordner = mkdtempSync(join(tmpdir(), 'steinrahmen-qr-'));
  const datei = join(ordner, 'bild.png');
  writeFileSync(datei, await page.bild());
  try {
    return execFileSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', datei], { encoding: 'utf8' }).split('\n').filter(Boolean);
  } catch (e) {
    // zbarimg ends with 4 where it found no code.
    if (e.status === 4) return [];
    throw e;
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
}

// The viewport as pixels: `pixel(x, y)` is [r, g, b] there.
export async function bildLesen(page) {
  const png = PNG.sync.read(await page.bild());
  return {
    png,
    pixel: (x, y) => {
      const i = (png.width * Math.round(y) + Math.round(x)) * 4;
      return [png.data[i], png.data[i + 1], png.data[i + 2]];
    },
  };
}

// A finger laid on the control and lifted at once.
export async function tippen(page, id) {
  const p = await mitte(page, id);
  await page.finger.runter([p]);
  await page.finger.hoch([]);
}

// Tab (or Shift+Tab) until the element `id` holds the focus; fails after a full round.
export async function tabZu(page, id, taste = 'Tab') {
  for (let i = 0; i < 40; ++i) {
    if ((await fokus(page)) === id) return;
    await page.tasten.druecken(taste);
  }
  assert.fail(`${id} never took the focus`);
}

// The page as a browser opens it that refuses WebAssembly, as an older one does under the page's
// policy, which it knows no 'wasm-unsafe-eval' for: the server sends a second policy beside the
// page's own, without it, and the engine refuses every module. Where an engine can't be made to
// refuse that way, a script run first in the page makes every way to compile or instantiate a
// module throw, as the refusal does.
const wasmStandIn = `(() => {
  // A function, not an arrow: 'new WebAssembly.Module()' must throw this, not a TypeError.
  function nein() {
    throw new EvalError("Refused to create a WebAssembly object because 'unsafe-eval' is not an allowed source of script");
  }
  for (const name of ['compile', 'instantiate', 'compileStreaming', 'instantiateStreaming', 'Module', 'Instance'])
    WebAssembly[name] = nein;
})();`;
// The page's errors, but the browser's own report of each WebAssembly module it refused, which
// Firefox writes to the console.
export const seitenFehler = async (page) =>
  (await page.fehlerLesen()).filter((f) => !/^Content-Security-Policy: .* blocked WebAssembly/.test(f));

export const wasmVerweigert = fehlt.wasmRichtlinie ? { zuerst: wasmStandIn } : { richtlinie: "script-src 'self'" };
