// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Chromium over the DevTools protocol and Firefox over WebDriver BiDi, both through puppeteer-core,
// behind the tests' own driver interface (see ../treiber.mjs).

import { once } from 'node:events';
import { cpSync, existsSync, mkdirSync, mkdtempSync, renameSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import puppeteer from 'puppeteer-core';

import { NichtMoeglich } from '../treiber.mjs';
import { anzeigeStarten } from './anzeige.mjs';

// The machine's network is closed: chromium must not try to reach anything of its own.
const chromiumArgumente = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--font-render-hinting=none',
  // The browser's language is German, as the page's own words are, unless a page asks for another.
  '--accept-lang=de-DE,de',
];

// Firefox's own fetches (updates, telemetry, safe browsing) stay off for the same reason.
const firefoxEinstellungen = {
  'app.update.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'dom.serviceWorkers.testing.enabled': true,
  'intl.accept_languages': 'de-DE, de',
};

// The tests follow no request through the protocol: without its network events, the browser neither
// reports each request nor keeps each body for it.
const ohneNetz = { networkEnabled: false };

// Debian's chromium as puppeteer's own browser object, for the benchmarks, which use its protocol.
export const chromiumStarten = (pfad = process.env.CHROMIUM ?? '/usr/bin/chromium', optionen = {}) =>
  puppeteer.launch({ executablePath: pfad, headless: true, args: chromiumArgumente, ...optionen });

// The tests' pages open in Debian's headless shell of the same chromium: the full browser, even
// headless, loads its own window's pages (the address bar's popup) beside each page and takes three
// to four times the processor time.
const chromiumShell = () => chromiumStarten(process.env.CHROMIUM_SHELL ?? '/usr/bin/chromium-headless-shell', ohneNetz);

// Firefox's own forced colours, as its high-contrast setting makes them: its colours in place of the
// page's, on a light or a dark ground.
const firefoxFarben = (schema) =>
  schema && {
    'browser.display.document_color_use': 2,
    'browser.display.background_color': schema === 'dark' ? '#000000' : '#ffffff',
    'browser.display.foreground_color': schema === 'dark' ? '#ffffff' : '#000000',
    'layout.css.prefers-color-scheme.content-override': schema === 'dark' ? 0 : 1,
  };

// Firefox's first start in a new profile takes seconds to set it up. Each browser starts from a copy
// of a profile that one start set up, kept beside the system's temporary files for this Firefox.
const firefoxPfad = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
const firefoxOptionen = (prefs) => ({ browser: 'firefox', executablePath: firefoxPfad, headless: true, extraPrefsFirefox: prefs, ...ohneNetz });
async function firefoxProfil() {
  const vorlage = join(tmpdir(), `steinrahmen-firefox-${process.getuid?.() ?? 0}-${statSync(firefoxPfad).mtimeMs}`);
  if (!existsSync(vorlage)) {
    const neu = mkdtempSync(`${vorlage}-`);
    await (await puppeteer.launch({ ...firefoxOptionen(firefoxEinstellungen), userDataDir: neu })).close();
    // Two files may set one up at once: the first renamed is kept.
    try {
      renameSync(neu, vorlage);
    } catch {
      rmSync(neu, { recursive: true, force: true });
    }
  }
  const profil = mkdtempSync(join(tmpdir(), 'steinrahmen-firefox-profil-'));
  cpSync(vorlage, profil, { recursive: true });
  return profil;
}

// With `umgebung`, Firefox runs with a window, on an X server of its own, with that environment
// added: a headless Firefox puts nothing on the desktop's accessibility bus.
async function firefoxStarten(farben, umgebung = null, sprachen = null) {
  const profil = await firefoxProfil();
  const anzeige = umgebung && (await anzeigeStarten());
  const browser = await puppeteer.launch({
    ...firefoxOptionen({ ...firefoxEinstellungen, ...firefoxFarben(farben), ...(sprachen && { 'intl.accept_languages': sprachen.join(', ') }) }),
    ...(anzeige && { headless: false, env: { ...process.env, ...umgebung, DISPLAY: anzeige.display } }),
    userDataDir: profil,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    anzeige?.beenden();
    rmSync(profil, { recursive: true, force: true });
  };
  return { browser, profil };
}

// A run's Firefox browsers, started once and shared by its files, one file at a time each: a start
// takes seconds of processor time, even from a set-up profile. What the files need to find them is
// handed to them in the environment: each browser's address, and a folder where a file marks the
// browser it has taken.
export async function firefoxTeilen(anzahl) {
  const gestartet = await Promise.all(Array.from({ length: anzahl }, () => firefoxStarten(null)));
  const endpunkte = gestartet.map(({ browser }) => browser.wsEndpoint());
  // A browser holds one session at a time: the files make their own.
  await Promise.all(gestartet.map(({ browser }) => browser.disconnect()));
  const sperren = mkdtempSync(join(tmpdir(), 'steinrahmen-browser-sperren-'));
  return {
    umgebung: { STEINRAHMEN_FIREFOX: JSON.stringify({ endpunkte, sperren }) },
    beenden: async () => {
      for (const [i, { browser, profil }] of gestartet.entries()) {
        // Closed as a browser closes itself, with every process it started.
        const prozess = browser.process();
        await (await puppeteer.connect({ browserWSEndpoint: endpunkte[i], protocol: 'webDriverBiDi' }))
          .close()
          .catch(() => prozess.kill());
        if (prozess.exitCode === null) await once(prozess, 'exit');
        rmSync(profil, { recursive: true, force: true });
      }
      rmSync(sperren, { recursive: true, force: true });
    },
  };
}

// One of the run's shared Firefox browsers that no other file has taken; null where there is none.
// Closed, it ends its contexts and is free again.
async function geteilterFirefox() {
  const geteilt = process.env.STEINRAHMEN_FIREFOX && JSON.parse(process.env.STEINRAHMEN_FIREFOX);
  for (const [i, browserWSEndpoint] of (geteilt?.endpunkte ?? []).entries()) {
    const sperre = join(geteilt.sperren, String(i));
    try {
      mkdirSync(sperre);
    } catch {
      continue;
    }
    try {
      const browser = await puppeteer.connect({ browserWSEndpoint, protocol: 'webDriverBiDi', ...ohneNetz });
      browser.close = async () => {
        const eigene = browser.browserContexts().filter((c) => c !== browser.defaultBrowserContext());
        await Promise.all(eigene.map((c) => c.close().catch(() => {})));
        await browser.disconnect();
        rmSync(sperre, { recursive: true, force: true });
      };
      return browser;
    } catch {
      rmSync(sperre, { recursive: true, force: true });
    }
  }
  return null;
}

export async function starten(motor, { farben = null, umgebung = null, sprachen = null } = {}) {
  const browser =
    motor === 'firefox'
      ? ((farben || umgebung || sprachen ? null : await geteilterFirefox()) ?? (await firefoxStarten(farben, umgebung, sprachen)).browser)
      : await chromiumShell();
  // The tab of a page opened `nachnutzen`, once closed, kept blank for the next such page: a new
  // context and tab took more processor time than the page itself. Not after a key: Tab may have
  // taken the focus out of the page, to the browser's own controls; nor once hidden: its window may
  // still be minimized.
  const frei = [];
  return {
    async neueSeite({ breite, hoehe, farben: schema = farben, nachnutzen = false, mobil = null, sprachen: seitenSprachen = null }) {
      // Firefox takes forced colours and the languages from its preferences only: such a page has a
      // browser of its own.
      if (((schema && !farben) || (seitenSprachen && !sprachen)) && motor === 'firefox') {
        const eigener = await starten(motor, { farben: schema, sprachen: seitenSprachen, umgebung });
        const page = await eigener.neueSeite({ breite, hoehe });
        return { ...page, schliessen: () => eigener.schliessen() };
      }
      const behalten = nachnutzen && !schema && !mobil && !seitenSprachen;
      const behaltener = behalten ? frei.pop() : undefined;
      const context = behaltener?.context ?? (await browser.createBrowserContext());
      // Chromium's headless shell refuses a page's write to the clipboard, which the browser grants a
      // click: granted for every origin of the context, as the browser does. The grant lasts as long
      // as the session that made it.
      if (motor === 'chromium' && !behaltener) {
        const cdp = await browser.target().createCDPSession();
        await cdp.send('Browser.grantPermissions', { permissions: ['clipboardSanitizedWrite'], browserContextId: context.id });
      }
      // Every tab of the context shares its storage; the context ends with its last tab.
      let offen = 0;
      const tab = async (vorhanden) => {
        // Seen once in Firefox with four pages made at a time: the new tab's context discarded as it
        // was made. It is made once more.
        const page =
          vorhanden ??
          (await context.newPage().catch((e) => {
            if (!/DiscardedBrowsingContext|no such frame/.test(e.message)) throw e;
            return context.newPage();
          }));
        // A phone's or tablet's viewport, as Chromium's device emulation makes it: the page's own
        // viewport meta tag sets its width, and the browser may zoom out to what is wider.
        await page.setViewport({
          width: breite,
          height: hoehe,
          hasTouch: motor === 'chromium',
          ...(mobil && { isMobile: true, deviceScaleFactor: mobil.dichte }),
        });
        // Chromium takes a page's languages, as its navigator and its requests give them, through the
        // DevTools protocol.
        if (seitenSprachen && motor === 'chromium') {
          await (await page.createCDPSession()).send('Emulation.setUserAgentOverride', {
            userAgent: await browser.userAgent(),
            acceptLanguage: seitenSprachen.join(','),
          });
        }
        // Chromium emulates the system's forced colours for each page, through the DevTools protocol.
        if (schema && motor === 'chromium') {
          await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', {
            features: [
              { name: 'forced-colors', value: 'active' },
              { name: 'prefers-color-scheme', value: schema },
            ],
          });
        }
        ++offen;
        const benutzt = { tasten: false, verborgen: false };
        let zu = false;
        const schliessen = async () => {
          if (zu) return;
          zu = true;
          if (--offen > 0) await page.close();
          else if (behalten && !benutzt.tasten && !benutzt.verborgen) {
            // Blank, with no button held and at full speed, as a new tab is.
            for (const art of ['pageerror', 'console']) page.removeAllListeners(art);
            await page.goto('about:blank');
            await page.mouse.reset();
            if (motor === 'chromium') await page.emulateCPUThrottling(null);
            frei.push({ context, page });
          } else await context.close();
        };
        return seite(motor, page, () => tab(), schliessen, context, benutzt);
      };
      return tab(behaltener?.page);
    },
    schliessen: async () => {
      await browser.close();
    },
  };
}

// Puppeteer's key names are the DOM's own; combinations are written "Control+Shift+A". Over
// WebDriver BiDi, Space is the character itself, and keys that WebDriver has no code point for (the
// menu key) can't be sent.
function kombination(k) {
  const teile = k.split('+');
  return { mods: teile.slice(0, -1), taste: teile.at(-1) === '' ? '+' : teile.at(-1) };
}
function tastatur(motor, keyboard) {
  const name = (n) => (motor === 'firefox' && n === 'Space' ? ' ' : n);
  const senden = async (tun) => {
    try {
      await tun();
    } catch (e) {
      const m = /Unknown key: "(.*)"/.exec(e.message);
      if (m) throw new NichtMoeglich(`WebDriver BiDi has no key "${m[1]}"`);
      throw e;
    }
  };
  return {
    runter: (n) => senden(() => keyboard.down(name(n))),
    hoch: (n) => senden(() => keyboard.up(name(n))),
    druecken: (k) =>
      senden(async () => {
        const { mods, taste } = kombination(k);
        for (const m of mods) await keyboard.down(m);
        await keyboard.press(name(taste));
        for (const m of mods.reverse()) await keyboard.up(m);
      }),
    // Held down: the press, then `wiederholungen` presses more while it stays down, as the
    // platform's auto-repeat sends them, then the release.
    halten: (n, wiederholungen) =>
      senden(async () => {
        for (let i = 0; i <= wiederholungen; ++i) await keyboard.down(name(n));
        await keyboard.up(name(n));
      }),
    schreiben: (text) => keyboard.type(text),
  };
}

// The state of the window that holds a Chromium page: 'minimized' or 'normal'.
async function fensterZustand(page, windowState) {
  const cdp = await page.createCDPSession();
  const { windowId } = await cdp.send('Browser.getWindowForTarget');
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState } });
  await cdp.detach();
}

async function seite(motor, page, tab, schliessen, context, benutzt) {
  let davor = null;
  const fehler = [];
  page.on('pageerror', (e) => fehler.push(String(e.message ?? e)));
  page.on('console', (m) => {
    if (m.type() === 'error') fehler.push(m.text());
  });
  const finger = motor === 'chromium' ? await chromiumFinger(page) : firefoxFinger(page);
  const knopf = { links: 'left', rechts: 'right', mitte: 'middle' };
  return {
    motor,
    fehlerLesen: async () => [...fehler],
    gehe: async (url) => {
      await page.goto(url);
    },
    // Puppeteer's reload may end before the new document stands: it also ends at a navigation within
    // the document (the page rewrites its address for the board, at once when it is left) and at
    // one aborted. The old document is marked, and the reload ends once a document without the mark
    // stands.
    neuLaden: async () => {
      await page.evaluate(() => {
        window.__vorDemNeuLaden = true;
      });
      await page.reload();
      // By interval, not by animation frame: a tab in the background runs none.
      await page.waitForFunction(() => window.__vorDemNeuLaden !== true, { polling: 20, timeout: 30000 });
    },
    // The browser's Back, within the document or to another: it ends once the entry stands.
    zurueckGehen: async () => {
      await page.goBack({ waitUntil: 'load', timeout: 30000 });
    },
    adresse: async () => page.url(),
    auswerten: (fn, arg) => page.evaluate(fn, arg),
    maus: {
      bewegen: (x, y, { schritte = 1 } = {}) => page.mouse.move(x, y, { steps: schritte }),
      runter: ({ taste = 'links' } = {}) => page.mouse.down({ button: knopf[taste] }),
      hoch: ({ taste = 'links' } = {}) => page.mouse.up({ button: knopf[taste] }),
      klick: (x, y, { taste = 'links', anzahl = 1 } = {}) => page.mouse.click(x, y, { button: knopf[taste], count: anzahl }),
    },
    // Each key noted: see `frei` above.
    tasten: Object.fromEntries(
      Object.entries(tastatur(motor, page.keyboard)).map(([name, f]) => [
        name,
        (...a) => {
          benutzt.tasten = true;
          return f(...a);
        },
      ]),
    ),
    finger,
    bild: () => page.screenshot({ type: 'png' }),
    groesse: (breite, hoehe) => page.setViewport({ ...page.viewport(), width: breite, height: hoehe }),
    // The processor slowed `faktor` times, as on an old tablet; Chromium's protocol only.
    drosseln: motor === 'chromium' ? (faktor) => page.emulateCPUThrottling(faktor) : null,
    zugang: motor === 'chromium' ? await chromiumZugang(page) : null,
    neuerTab: tab,
    // Hidden as a child's switch to the camera hides it, and shown again: in Chromium's shell, which
    // has no tabs to switch, its window minimized and restored; in Firefox, another tab in front and
    // then its own.
    verbergen: async () => {
      benutzt.verborgen = true;
      if (motor === 'chromium') return fensterZustand(page, 'minimized');
      davor = await context.newPage();
      await davor.bringToFront();
    },
    zeigen: async () => {
      if (motor === 'chromium') return fensterZustand(page, 'normal');
      await page.bringToFront();
      await davor?.close();
      davor = null;
    },
    schliessen,
  };
}

// The accessibility tree that a screen reader reads, through the DevTools protocol.
async function chromiumZugang(page) {
  const cdp = await page.createCDPSession();
  const wert = (eigenschaft) => eigenschaft?.value?.value;
  return async () => {
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const nachId = new Map(nodes.map((k) => [k.nodeId, k]));
      // The text inside a node, as a live region's change is read.
      const inhalt = (k) =>
        k.role?.value === 'StaticText' ? k.name.value : (k.childIds ?? []).map((c) => inhalt(nachId.get(c) ?? {})).join('');
      return nodes
        .filter((k) => !k.ignored)
        .map((k) => {
          const live = wert(k.properties?.find((e) => e.name === 'live')) ?? null;
          return { rolle: k.role?.value, name: k.name?.value ?? '', live, ...(live ? { text: inhalt(k) } : {}) };
        });
  };
}

// Real touch points through the DevTools protocol, which chromium turns into touch and pointer events.
async function chromiumFinger(page) {
  const cdp = await page.createCDPSession();
  const senden = (type, punkte) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: punkte.map(({ x, y, id = 0 }) => ({ x, y, id })) });
  return {
    runter: (punkte) => senden('touchStart', punkte),
    bewegen: (punkte) => senden('touchMove', punkte),
    hoch: (punkte) => senden('touchEnd', punkte),
    abbrechen: () => senden('touchCancel', []),
  };
}

// Touch actions over WebDriver BiDi: each finger is a touch pointer of its own. The interface lists
// every finger still down; a finger missing from the list is lifted.
function firefoxFinger(page) {
  const unten = new Map();
  const abgleichen = async (punkte) => {
    for (const { x, y, id = 0 } of punkte) {
      const f = unten.get(id);
      if (!f) unten.set(id, await page.touchscreen.touchStart(x, y));
      else await f.move(x, y);
    }
    for (const [id, f] of unten)
      if (!punkte.some((p) => (p.id ?? 0) === id)) {
        unten.delete(id);
        await f.end();
      }
  };
  return {
    runter: abgleichen,
    bewegen: abgleichen,
    hoch: abgleichen,
    // WebDriver's actions have no cancelled touch: the platform's taking a finger away can't be made.
    abbrechen: null,
  };
}
