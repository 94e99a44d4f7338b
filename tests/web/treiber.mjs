// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The one interface through which every page test drives a browser, whichever engine it is:
// STEINRAHMEN_BROWSER names it (chromium, firefox or webkit; chromium when unset).
//
// A browser: `neueSeite({ breite, hoehe })` opens a page of that viewport, with storage of its own;
// `schliessen()`. A page:
// - `gehe(url)`, `neuLaden()`, `zurueckGehen()` (the browser's Back), `adresse()`, `schliessen()`;
//   `neuerTab()` opens another page that shares its storage; `verbergen()` and `zeigen()` hide the
//   page from the user and show it again, as a switch to another app and back does;
// - `auswerten(fn, arg)`: runs `fn(arg)` in the page, or a script given as text, and resolves to
//   its result (a promise is awaited);
// - `maus`: `bewegen(x, y, { schritte })`, `runter({ taste })`, `hoch({ taste })`,
//   `klick(x, y, { taste, anzahl })`, where `taste` is 'links', 'rechts' or 'mitte';
// - `tasten`: `runter(name)`, `hoch(name)`, `druecken('Control+A')`, `halten(name, wiederholungen)`
//   (a key held: its press, that many presses more, its release), `schreiben(text)`, with the DOM's
//   key names;
// - `finger`: real touch points, each { x, y, id }; `runter`, `bewegen` and `hoch` take every finger
//   still down after the step, `abbrechen()` takes them away as the platform does. `finger` is null
//   where the engine's automation can't make touch; `abbrechen` likewise;
// - `drosseln(faktor)`: the processor slowed that many times, or null where the engine can't;
// - `groesse(breite, hoehe)`: the viewport made that size, as a window's resize or a tablet turned;
// - `bild()`: the viewport as PNG, in device pixels; `fehlerLesen()`: the page's uncaught errors and console errors
//   (null where the engine can't collect them in this page);
// - `zugang()`: the accessibility tree, as a list of { rolle, name, live, text }: live is the
//   politeness of a live region, or null, and text what such a region says; null where the engine's
//   automation can't read it.
// A browser's `neueSeite({ breite, hoehe, farben, nachnutzen, mobil, sprachen })` opens the page in a
// browser whose languages are `sprachen` (tags, most wanted first; German where null), with the system's
// forced colours on a 'light' or 'dark' scheme where `farben` says which, and in a phone's or
// tablet's viewport of `mobil.dichte` device pixels a CSS pixel where `mobil` is given. `nachnutzen` lets an
// engine open the page in the tab (or session) of a page closed before it, in place of storage of
// its own: the caller vouches that the page goes to an origin no page of this browser went to, and
// that nothing a page before it left at work (its service worker) matters to the test. What an
// engine's automation can't do stands in `fehlt`, with why, before any page is opened; an input that
// it can't make throws NichtMoeglich.

export class NichtMoeglich extends Error {}

export const motor = process.env.STEINRAHMEN_BROWSER ?? 'chromium';

// What each engine's automation can't do, and why.
const grenzen = {
  chromium: {
    bus: "its headless shell puts nothing on the desktop's accessibility bus; zugang.test.mjs reads its tree through the DevTools protocol",
  },
  firefox: {
    menuetaste: 'WebDriver BiDi has no key "ContextMenu"',
    zugang: 'WebDriver BiDi reads no accessibility tree',
    abbrechen: "WebDriver's actions have no cancelled touch: the platform's taking a finger away can't be made",
    mobil: 'WebDriver BiDi emulates no mobile viewport',
  },
  webkit: {
    finger: "WebKitGTK's WebDriver sends touch actions as mouse events, so no real touch can be made",
    abbrechen: "WebKitGTK's WebDriver makes no touch at all",
    menuetaste: 'WebDriver has no key "ContextMenu"',
    zugang: 'WebDriver reads no accessibility tree',
    farben: 'WebKitGTK offers its automation no forced colours',
    wiederholung: 'its automation marks no key press as a repeat',
    mobil: "WebKitGTK's WebDriver emulates no mobile viewport",
    fehlerImGebauten: "WebDriver puts no script into a page, and the page served as built holds none of the test's to collect its errors",
    wasmRichtlinie: "WebKitGTK compiles WebAssembly under a policy without 'wasm-unsafe-eval'",
  },
};
export const fehlt = grenzen[motor] ?? {};
// For a test's `skip` option: false where the engine can do `was`, else the reason, named after the engine.
export const ohne = (...was) => {
  const grund = was.map((w) => fehlt[w]).find(Boolean);
  return grund ? `${motor}: ${grund}` : false;
};

// Code that every page runs first, which only the test server can put there (see dienen.mjs).
export let motorSkript = '';

// `umgebung`: an environment added to the browser's, under which it puts its pages on the desktop's
// accessibility bus (see treiber/zugangsbus.mjs); Chromium's headless shell puts nothing there.
export async function browserStarten({ umgebung = null } = {}) {
  if (motor === 'chromium' || motor === 'firefox') return (await import('./treiber/puppeteer.mjs')).starten(motor, { umgebung });
  if (motor === 'webkit') {
    const wd = await import('./treiber/webdriver.mjs');
    motorSkript = wd.fehlerSammler;
    return wd.starten({ umgebung: umgebung ?? {} });
  }
  throw new Error(`STEINRAHMEN_BROWSER=${motor}: chromium, firefox or webkit`);
}
