// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's costs beside their floors, measured in one run in Debian's chromium: the size of the
// site, the time from navigation to the first frame with every cell drawn (against a bare page with
// the same 420 elements, interleaved), and the handling time of one pointer move during a Ctrl sweep.
// Prints one line per figure with its goal; exits non-zero when a goal is missed.

import { mkdtempSync, readdirSync, statSync, writeFileSync, cpSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { browserStarten, dienen, mitte, site } from '../../tests/web/hilfen.mjs';

const laeufe = Number(process.env.WIEDERHOLUNGEN ?? 10);
const median = (werte) => {
  const s = [...werte].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
let verfehlt = false;
function zeile(text, gut) {
  if (!gut) verfehlt = true;
  console.log(`${text}  ${gut ? 'ok' : 'MISSED'}`);
}

// The site and the floor page are served together, so that both come from the same server.
const ordner = mkdtempSync(join(tmpdir(), 'steinrahmen-leistung-'));
cpSync(site, ordner, { recursive: true });
const bytes = readdirSync(site).reduce((summe, datei) => summe + statSync(join(site, datei)).size, 0);

// The floor: a page with the frame's 420 elements, placed absolutely, and nothing else.
const elemente = [];
for (let i = 0; i < 420; ++i) {
  const x = (i % 40) * 16;
  const y = Math.floor(i / 40) * 16;
  elemente.push(`<div style="position:absolute;left:${x}px;top:${y}px;width:17px;height:17px;border:1px solid #000"></div>`);
}
writeFileSync(
  join(ordner, 'boden.html'),
  `<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Boden</title></head><body>${elemente.join('')}</body></html>`,
);

const { server, adresse } = await dienen(ordner);
const browser = await browserStarten();
try {
  zeile(`site        ${(bytes / 1024).toFixed(1)} KB uncompressed  goal <= 250 KB`, bytes <= 250 * 1024);

  // Time from the start of the navigation to the first frame painted once the page is ready: the
  // frame once it marks itself ready, the floor once its document is parsed. Taken inside the page.
  const messen = () => {
    const fertig = () => requestAnimationFrame(() => (window.ersterFrame = performance.now()));
    if (location.pathname.endsWith('boden.html')) {
      document.addEventListener('DOMContentLoaded', fertig);
      return;
    }
    const beobachter = new MutationObserver(() => {
      if (document.documentElement.dataset.bereit !== '1') return;
      beobachter.disconnect();
      fertig();
    });
    beobachter.observe(document, { attributes: true, subtree: true, attributeFilter: ['data-bereit'] });
  };
  const zeiten = { seite: [], boden: [] };
  for (let i = 0; i < laeufe; ++i) {
    for (const [name, pfad] of [
      ['seite', ''],
      ['boden', 'boden.html'],
    ]) {
      const context = await browser.newContext({ viewport: { width: 881, height: 318 } });
      await context.addInitScript(messen);
      const page = await context.newPage();
      await page.goto(adresse + pfad);
      zeiten[name].push(await (await page.waitForFunction(() => window.ersterFrame)).jsonValue());
      await context.close();
    }
  }
  const s = median(zeiten.seite);
  const b = median(zeiten.boden);
  zeile(`navigation  page ${s.toFixed(1)} ms  floor ${b.toFixed(1)} ms  ratio ${(s / b).toFixed(2)}  goal <= 1.5`, s / b <= 1.5);

  // A Ctrl sweep over 100 cells, field by field along the rows; each pointer move is timed from the
  // window's capture phase to the end of its bubble phase, past the page's own handler.
  const context = await browser.newContext({ viewport: { width: 881, height: 318 } });
  const page = await context.newPage();
  await page.goto(adresse);
  await page.waitForSelector('html[data-bereit="1"]');
  await page.evaluate(() => {
    window.zuegeDauer = [];
    let anfang = 0;
    window.addEventListener('mousemove', () => (anfang = performance.now()), true);
    window.addEventListener('mousemove', () => window.zuegeDauer.push(performance.now() - anfang));
  });
  await page.mouse.move(...Object.values(await mitte(page, 'Stein_0')));
  await page.keyboard.down('Control');
  for (let i = 0; i < 100; ++i) await page.mouse.move(...Object.values(await mitte(page, `Stein_${i}`)));
  await page.keyboard.up('Control');
  const dauer = await page.evaluate(() => window.zuegeDauer);
  const gelegt = await page.evaluate(() => window.steinrahmenZustand().anzahl[0]);
  const m = median(dauer);
  zeile(`Ctrl sweep  ${dauer.length} moves, ${gelegt} stones laid, median ${m.toFixed(3)} ms a move  goal <= 1 ms`, m <= 1 && gelegt > 0);
} finally {
  await browser.close();
  server.kill();
  rmSync(ordner, { recursive: true, force: true });
}
process.exitCode = verfehlt ? 1 : 0;
