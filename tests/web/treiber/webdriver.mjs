// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKit, the engine of Safari, as WebKitGTK's MiniBrowser, driven through webkit2gtk-driver's
// WebKitWebDriver over classic W3C WebDriver, in an X server of its own, behind the tests' own driver
// interface (see ../treiber.mjs). Each page is a session of its own, with storage of its own, and
// only one is open at a time.

import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:net';
import { setTimeout as warten } from 'node:timers/promises';

import { NichtMoeglich } from '../treiber.mjs';
import { anzeigeStarten } from './anzeige.mjs';

const miniBrowser = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebDriver's code points for the keys that are not characters.
const tasten = {
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D', Enter: '\uE007', Backspace: '\uE003',
  Tab: '\uE004', Escape: '\uE00C', Space: '\uE00D', ' ': '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F',
  End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Delete: '\uE017', F1: '\uE031', F10: '\uE03A',
};
function taste(name) {
  if ([...name].length === 1) return name;
  const t = tasten[name];
  if (!t) throw new NichtMoeglich(`WebDriver has no key "${name}"`);
  return t;
}
const knopf = { links: 0, mitte: 1, rechts: 2 };

// A new session comes up in seconds, even under load. One that has not after 20 s never does: it is
// then started again, where the minute any other command may take was all lost.
const kSitzungFrist = 20000;

// Collects the page's uncaught errors and console errors; the test server puts it first into the page.
export const fehlerSammler = `(() => {
  const f = (window.__pruefFehler = []);
  addEventListener('error', (e) => f.push(String(e.message)));
  addEventListener('unhandledrejection', (e) => f.push(String(e.reason)));
  const c = console.error.bind(console);
  console.error = (...a) => { f.push(a.join(' ')); c(...a); };
})();`;

async function freierPort() {
  const s = createServer().listen(0, '127.0.0.1');
  await once(s, 'listening');
  const { port } = s.address();
  s.close();
  return port;
}

// `umgebung` is added to the environment of the driver and the browsers it starts.
// WebKitGTK takes the browser's language from the C library's locale, and the machine has only C's:
// each one a page asks for is made once, kept beside the system's temporary files.
function locale(tag) {
  const name = `${tag.replace('-', '_')}.UTF-8`;
  const ordner = join(tmpdir(), `steinrahmen-locale-${process.getuid?.() ?? 0}`);
  if (!existsSync(join(ordner, name))) {
    mkdirSync(ordner, { recursive: true });
    execFileSync('localedef', ['-i', name.split('.')[0], '-f', 'UTF-8', join(ordner, name)], { stdio: 'ignore' });
  }
  return { LOCPATH: ordner, LANG: name, LC_ALL: name };
}

export async function starten({ umgebung = {} } = {}) {
  const x = await anzeigeStarten();
  const { display } = x;
  // The driver and the browsers it starts, in a process group of their own, so that they can be
  // ended together.
  let treiber;
  let basis;
  // The languages the driver's browsers run in: the first, with its region ("uk-UA"); none for the
  // machine's own, under which WebKit's pages ask for German.
  let sprache = null;
  async function treiberStarten() {
    const port = await freierPort();
    treiber = spawn('WebKitWebDriver', [`--port=${port}`], {
      stdio: 'ignore',
      detached: true,
      // Without the GL compositor, which paints every frame through Mesa's software renderer, a
      // WebKit page took a fifth less processor time.
      env: { ...process.env, ...umgebung, ...(sprache && locale(sprache)), DISPLAY: display, WEBKIT_DISABLE_COMPOSITING_MODE: '1' },
    });
    basis = `http://127.0.0.1:${port}`;
    for (let i = 0; ; ++i) {
      try {
        if ((await (await fetch(`${basis}/status`)).json()).value.ready) break;
      } catch {
        if (i > 100) throw new Error('WebKitWebDriver did not start');
      }
      await warten(50);
    }
  }
  const treiberBeenden = () => {
    try {
      process.kill(-treiber.pid, 'SIGKILL');
    } catch {
      // Ended already.
    }
  };
  await treiberStarten();
  // A command that has not answered in a minute fails, named, in place of the whole file timing out.
  async function rufen(methode, pfad, daten, frist = 60000) {
    let r;
    try {
      r = await fetch(basis + pfad, {
        method: methode,
        headers: { 'content-type': 'application/json' },
        body: daten === undefined ? undefined : JSON.stringify(daten),
        signal: AbortSignal.timeout(frist),
      });
    } catch (e) {
      throw new Error(`WebDriver ${methode} ${pfad} ${JSON.stringify(daten ?? null).slice(0, 200)}: ${e.message}`, { cause: e });
    }
    const j = await r.json();
    if (!r.ok) throw new Error(`WebDriver ${methode} ${pfad}: ${j.value?.error}: ${j.value?.message}`);
    return j.value;
  }
  // With no window manager, no window has the keyboard's focus, and WebKit then matches neither
  // :focus nor :focus-visible: the session's window gets it, as the window a child works in has it.
  const fokussieren = () =>
    execFileSync('xdotool', ['search', '--sync', '--onlyvisible', '--class', 'MiniBrowser', 'windowfocus', '--sync'], { env: { ...process.env, DISPLAY: display } });
  // WebKitWebDriver holds one session at a time: a new page ends the one before. A page on an origin
  // that no page of the session used needs no storage of its own, and takes over the window of the
  // session's last page once that page is closed: unless a button but the left was pressed in it,
  // which WebKitGTK's automation never releases, or a button is still held.
  let offen;
  return {
    async neueSeite({ breite, hoehe, nachnutzen = false, sprachen = null }) {
      // A page in other languages than the last one's has a driver of its own.
      const gewollt = sprachen?.[0] ?? null;
      if (gewollt !== sprache) {
        await offen?.schliessen().catch(() => {});
        offen = null;
        treiberBeenden();
        sprache = gewollt;
        await treiberStarten();
      }
      if (nachnutzen && offen?.fenster.size === 0 && offen.weiterNutzbar()) {
        fokussieren();
        return seite(offen, offen.letztes, breite, hoehe);
      }
      await offen?.schliessen().catch(() => {});
      const sitzungBeginnen = () =>
        rufen(
          'POST',
          '/session',
          {
            capabilities: {
              alwaysMatch: { browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } },
            },
          },
          kSitzungFrist,
        );
      // Seen about once in a hundred new sessions under load: a MiniBrowser that never comes up. The
      // driver and its browsers are then ended and started again, once.
      let sessionId;
      try {
        ({ sessionId } = await sitzungBeginnen());
      } catch (e) {
        console.log(`webkit: ${e.message}; the driver is started again`);
        treiberBeenden();
        await treiberStarten();
        ({ sessionId } = await sitzungBeginnen());
      }
      fokussieren();
      const sitzung = {
        rufen: (methode, pfad, daten) => rufen(methode, `/session/${sessionId}${pfad}`, daten),
        fenster: new Set(),
        aktuell: await rufen('GET', `/session/${sessionId}/window`),
        // Whether every button pressed in the session was the left one, and the buttons held now: its
        // window can be taken over only with both.
        loslassbar: true,
        unten: new Set(),
        weiterNutzbar() {
          return this.loslassbar && this.unten.size === 0;
        },
        schliessen: () => rufen('DELETE', `/session/${sessionId}`),
      };
      offen = sitzung;
      return seite(sitzung, sitzung.aktuell, breite, hoehe);
    },
    schliessen: async () => {
      treiberBeenden();
      x.beenden();
    },
  };
}

// A page is a window of the session: every command goes to it, the session switched there first.
async function seite(sitzung, fenster, breite, hoehe) {
  sitzung.fenster.add(fenster);
  const rufen = async (methode, pfad, daten) => {
    if (sitzung.aktuell !== fenster) {
      await sitzung.rufen('POST', '/window', { handle: fenster });
      sitzung.aktuell = fenster;
    }
    return sitzung.rufen(methode, pfad, daten);
  };
  // The window's frame and toolbar take their part of the window: the viewport is set by its outside.
  const auswerten = async (fn, arg) => {
    // A script given as text runs as it stands, as the body of the driver's own function.
    const aufruf = typeof fn === 'function' ? `(${fn})(arguments[0])` : `(() => {\n${fn}\n})()`;
    const skript = `const fertig = arguments[arguments.length - 1];
      Promise.resolve().then(() => ${aufruf})
        .then((wert) => fertig({ wert }), (e) => fertig({ fehler: String(e && e.stack || e) }));`;
    const { wert, fehler } = await rufen('POST', '/execute/async', { script: skript, args: [arg ?? null] });
    if (fehler) throw new Error(fehler);
    return wert;
  };
  const groesse = async () => {
    await rufen('POST', '/window/rect', { width: breite, height: hoehe });
    // A window not yet shown may report no outside yet.
    let iw, ih, ow, oh;
    for (let i = 0; i < 50; ++i) {
      [iw, ih, ow, oh] = await auswerten(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
      if (ow >= iw && oh >= ih && ih > 0) break;
      await warten(20);
    }
    await rufen('POST', '/window/rect', { width: breite + ow - iw, height: hoehe + oh - ih });
  };
  await rufen('POST', '/url', { url: 'about:blank' });
  await groesse();

  const knopfMerken = (taste) => {
    if (taste !== 'links') sitzung.loslassbar = false;
  };
  let wo = { x: 0, y: 0 };
  const zeiger = (schritte) => rufen('POST', '/actions', { actions: [{ type: 'pointer', id: 'maus', parameters: { pointerType: 'mouse' }, actions: schritte }] });
  const tastenFolge = (schritte) => rufen('POST', '/actions', { actions: [{ type: 'key', id: 'tasten', actions: schritte }] });
  const hin = (x, y) => {
    wo = { x, y };
    return { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 };
  };
  return {
    motor: 'webkit',
    // Null where the server did not put the collector into the page.
    fehlerLesen: () => auswerten(() => window.__pruefFehler ?? null),
    gehe: (url) => rufen('POST', '/url', { url }),
    neuLaden: () => rufen('POST', '/refresh', {}),
    zurueckGehen: () => rufen('POST', '/back', {}),
    verbergen: () => rufen('POST', '/window/minimize', {}),
    zeigen: () => groesse(),
    groesse: (b, h) => {
      breite = b;
      hoehe = h;
      return groesse();
    },
    adresse: () => rufen('GET', '/url'),
    auswerten,
    maus: {
      bewegen: (x, y, { schritte = 1 } = {}) => {
        const von = wo;
        const folge = [];
        for (let i = 1; i <= schritte; ++i) folge.push(hin(von.x + ((x - von.x) * i) / schritte, von.y + ((y - von.y) * i) / schritte));
        return zeiger(folge);
      },
      runter: ({ taste = 'links' } = {}) => {
        knopfMerken(taste);
        sitzung.unten.add(taste);
        return zeiger([{ type: 'pointerDown', button: knopf[taste] }]);
      },
      hoch: ({ taste = 'links' } = {}) => {
        sitzung.unten.delete(taste);
        return zeiger([{ type: 'pointerUp', button: knopf[taste] }]);
      },
      klick: (x, y, { taste = 'links', anzahl = 1 } = {}) => {
        knopfMerken(taste);
        const folge = [hin(x, y)];
        for (let i = 0; i < anzahl; ++i) folge.push({ type: 'pointerDown', button: knopf[taste] }, { type: 'pointerUp', button: knopf[taste] });
        return zeiger(folge);
      },
    },
    tasten: {
      runter: (name) => tastenFolge([{ type: 'keyDown', value: taste(name) }]),
      hoch: (name) => tastenFolge([{ type: 'keyUp', value: taste(name) }]),
      druecken: (k) => {
        const teile = k.split('+').map((t) => (t === '' ? '+' : t));
        const werte = teile.map(taste);
        return tastenFolge([
          ...werte.map((value) => ({ type: 'keyDown', value })),
          ...werte.reverse().map((value) => ({ type: 'keyUp', value })),
        ]);
      },
      halten: (name, wiederholungen) =>
        tastenFolge([...Array(wiederholungen + 1).fill({ type: 'keyDown', value: taste(name) }), { type: 'keyUp', value: taste(name) }]),
      schreiben: (text) => tastenFolge([...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }])),
    },
    // What this engine's automation can't do (../treiber.mjs says why).
    finger: null,
    zugang: null,
    drosseln: null,
    // WebKit's snapshot is of the last frame painted: two frames on, the page's last change is in it.
    // Without the compositor, the snapshot waits for the next frame painted, which an unchanged page
    // never paints: until it is taken, an empty, transparent pixel comes and goes, painting nothing
    // that shows.
    bild: async () => {
      await auswerten(async () => {
        await new Promise((weiter) => requestAnimationFrame(() => requestAnimationFrame(weiter)));
        const punkt = document.createElement('div');
        punkt.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;background:transparent;pointer-events:none';
        const takt = setInterval(() => (punkt.isConnected ? punkt.remove() : document.body.append(punkt)), 50);
        window.__pruefPunktWeg = () => {
          clearInterval(takt);
          punkt.remove();
        };
      });
      try {
        return Buffer.from(await rufen('GET', '/screenshot'), 'base64');
      } finally {
        await auswerten(() => window.__pruefPunktWeg());
      }
    },
    // A second page of the same browser, with the same storage: a window of its own, since MiniBrowser
    // sends no input to a tab whose page has started itself again.
    neuerTab: async () => {
      const { handle } = await rufen('POST', '/window/new', { type: 'window' });
      return seite(sitzung, handle, breite, hoehe);
    },
    // The session's last window is kept, blank, for a page on a new origin, where it can be.
    schliessen: async () => {
      if (!sitzung.fenster.delete(fenster)) return;
      sitzung.letztes = fenster;
      if (sitzung.fenster.size > 0) await rufen('DELETE', '/window');
      else if (sitzung.weiterNutzbar()) await rufen('POST', '/url', { url: 'about:blank' });
      else await sitzung.schliessen();
      sitzung.aktuell = undefined;
    },
  };
}
