// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests share: the site served by Python's http.server on a free port of the loopback,
// Debian's chromium driven by playwright-core, and the check that the page shows the model's state.

import { execFileSync, spawn } from 'node:child_process';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const site = process.env.STEINRAHMEN_SITE ?? fileURLToPath(new URL('../../build-web/site', import.meta.url));

// Writes the service worker for the files `dateien` of `ordner`, versioned as the build versions it.
export function dienstSchreiben(ordner, dateien) {
  const web = fileURLToPath(new URL('../../web', import.meta.url));
  execFileSync('cmake', [`-DORDNER=${ordner}`, `-DVORLAGE=${join(web, 'dienst.js.in')}`, `-DDATEIEN=${dateien.join(';')}`, '-P', join(web, 'Version.cmake')]);
}

// Serves `ordner`; resolves to the server's process and its address.
export function dienen(ordner = site) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', ordner, '0'], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    server.on('error', reject);
    // Every request the server answered, as "GET /path".
    server.anfragen = [];
    server.stderr.on('data', (d) => {
      for (const m of String(d).matchAll(/"(GET [^ ]*) HTTP/g)) server.anfragen.push(m[1]);
    });
    server.stdout.on('data', (d) => {
      const m = /port (\d+)/.exec(String(d));
      if (m) resolve({ server, adresse: `http://127.0.0.1:${m[1]}/` });
    });
  });
}

// For one test file: the site (or the folder `ordner()` names) served, and a browser started, before
// its first test, and both ended after its last: `u.adresse`, `u.browser`, `u.server`.
export function fuerDieDatei(ordner = () => site) {
  const u = {};
  before(async () => {
    Object.assign(u, await dienen(ordner()));
    u.browser = await browserStarten();
  });
  after(async () => {
    await pixelLeserSchliessen();
    await u.browser?.close();
    u.server?.kill();
  });
  return u;
}

// The machine's network is closed: chromium must not try to reach anything of its own.
export async function browserStarten() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--font-render-hinting=none',
    ],
  });
}

// A new page at the frame, ready for input; every page error or console error fails the test.
export async function seiteOeffnen(browser, adresse, viewport = { width: 881, height: 318 }) {
  const context = await browser.newContext({ viewport, locale: 'de-DE', hasTouch: true });
  const page = await context.newPage();
  page.fehler = [];
  page.anfragen = [];
  page.on('pageerror', (e) => page.fehler.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') page.fehler.push(m.text());
  });
  page.on('request', (r) => page.anfragen.push(r.url()));
  await page.goto(adresse);
  await page.waitForSelector('html[data-bereit="1"]');
  return page;
}

// The centre of a control, in the viewport.
export async function mitte(page, id) {
  const r = await page.locator(`#${id}`).boundingBox();
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}

export async function klick(page, id, optionen = {}) {
  const p = await mitte(page, id);
  await page.mouse.click(p.x, p.y, optionen);
}

// The model's state, read through the page's own model module: a module is loaded once per page, so
// this import finds the very instance that the page works on. The page itself keeps no hook for it.
// Cells and fields as the state strings write them: '0' empty, '1' a stone, '2' a marked one; the
// colour digit '0' for an empty cell. With `mitSeite`, what the page shows too, read in the same task,
// so that no blink falls between the two.
async function modellZustand(page, mitSeite = false) {
  return page.evaluate(async (mitSeite) => {
    const { Rahmen, rahmen, tastatur } = await import('./modell.js');
    const felder = Array.from({ length: Rahmen.kFelder }, (_, f) => f);
    const zellen = felder.map((f) =>
      Array.from({ length: Rahmen.kSteine }, (_, p) => rahmen.BelegungAn(f * Rahmen.kSteine + p)),
    );
    const z = {
      inhalt: zellen.map((zs) => zs.map((b) => (b.farbe === 0 ? '0' : b.markiert ? '2' : '1')).join('')),
      farben: zellen.map((zs) => zs.map((b) => String(b.farbe)).join('')),
      anzahl: felder.map((f) => rahmen.FeldAnzahl(f)),
      aktivFarbe: [0, 1].map((i) => rahmen.AktivFarbeCaption(i)),
      bndln: [0, 1, 2].map((i) => rahmen.BndlnCaption(i)),
      entBndln: [1, 2, 3].map((i) => rahmen.EntBndlnCaption(i)),
      fokus: tastatur.fokus(),
      wartet: rahmen.Wartet(),
      dialog: rahmen.VerndAktiv(),
    };
    if (!mitSeite) return z;
    const text = (id) => document.getElementById(id).textContent;
    const g = {
      zellen: [],
      anzahl: felder.map((f) => text(`Zahl_${f}`)),
      aktivFarbe: [0, 1].map((i) => text(`AktivFarbe_${i}`)),
      bndln: [0, 1, 2].map((i) => text(`Bndln_${i}`)),
      entBndln: [1, 2, 3].map((i) => text(`EntBndln_${i}`)),
      fokus: document.getElementById('Brett').getAttribute('aria-activedescendant'),
    };
    for (let i = 0; i < 400; ++i) {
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
    zellen: [],
    anzahl: z.anzahl.map(String),
    aktivFarbe: z.aktivFarbe,
    bndln: z.bndln,
    entBndln: z.entBndln,
    fokus: z.fokus < 0 ? null : `Stein_${z.fokus}`,
  };
  for (let i = 0; i < 400; ++i) {
    const ch = z.inhalt[Math.floor(i / 100)][i % 100];
    const d = z.farben[Math.floor(i / 100)][i % 100];
    erwartet.zellen.push(ch === '0' ? '' : `f${d}${ch === '2' ? 'X' : ''}`);
  }
  return { gezeigt, erwartet, zustand: z };
}

export async function zeigtModell(page, nachricht) {
  const { gezeigt, erwartet } = await gezeigtUndModell(page);
  assert.deepEqual(gezeigt, erwartet, nachricht);
}

export const zustand = (page) => modellZustand(page);

// The pixels of a PNG as RGBA bytes, with its width: decoded by chromium in a blank page of its own,
// since the frame's page lets no data: address in.
let leser;
export async function pixelLesen(png) {
  if (!leser) leser = await (await browserStarten()).newPage();
  return leser.evaluate(async (b64) => {
    const bmp = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
    const c = new OffscreenCanvas(bmp.width, bmp.height).getContext('2d');
    c.drawImage(bmp, 0, 0);
    return [[...c.getImageData(0, 0, bmp.width, bmp.height).data], bmp.width];
  }, png.toString('base64'));
}
export async function pixelLeserSchliessen() {
  await leser?.context().browser().close();
  leser = undefined;
}

// Fingers on the screen through the DevTools protocol: real touch points, which the browser turns
// into touch and pointer events. `punkte` lists every finger down, each as { x, y, id }.
export async function touchscreen(page) {
  const cdp = await page.context().newCDPSession(page);
  const senden = (type, punkte) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: punkte.map(({ x, y, id = 0 }) => ({ x, y, id })) });
  return {
    runter: (punkte) => senden('touchStart', punkte),
    bewegen: (punkte) => senden('touchMove', punkte),
    hoch: (punkte) => senden('touchEnd', punkte),
    abbrechen: () => senden('touchCancel', []),
    // A finger laid on the control and lifted at once.
    tippen: async (page, id) => {
      const p = await mitte(page, id);
      await senden('touchStart', [p]);
      await senden('touchEnd', []);
    },
  };
}

// Tab (or Shift+Tab) until the element `id` holds the focus; fails after a full round.
export async function tabZu(page, id, taste = 'Tab') {
  for (let i = 0; i < 40; ++i) {
    if ((await page.evaluate(() => document.activeElement?.id)) === id) return;
    await page.keyboard.press(taste);
  }
  assert.fail(`${id} never took the focus`);
}
