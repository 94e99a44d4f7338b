// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the page's test files given in each engine that STEINRAHMEN_BROWSER names (one, or several
// joined by commas), two files at a time over all of them: the next engine's files begin while the
// last ones of the engine before still run. Each file's output is printed whole once it ends, and
// what failed again at the end; exits non-zero when a file failed. For Firefox, whose start takes
// seconds of processor time, it first starts the browsers the files share, one for each file that
// runs at a time, and ends them after the last. (Chromium's start takes little: shared, its suite
// took no less time.)

import { spawn } from 'node:child_process';
import { statSync } from 'node:fs';

const gleichzeitig = 2;
const motoren = (process.env.STEINRAHMEN_BROWSER ?? 'chromium').split(',');
const dateien = process.argv.slice(2);

let geteilt = { umgebung: {}, beenden: async () => {} };
if (motoren.includes('firefox')) geteilt = await (await import('./treiber/puppeteer.mjs')).firefoxTeilen(gleichzeitig);

// One file in one engine, as the test runner runs it; resolves to its output and whether it passed.
// A test that hangs fails after 8 minutes (a whole file counts as one: WebKit's start cases, a session
// each, took four minutes under load).
function laufen(motor, datei) {
  return new Promise((fertig) => {
    const beginn = Date.now();
    const lauf = spawn(process.execPath, ['--test', '--test-reporter=spec', '--test-timeout=480000', datei], {
      env: { ...process.env, ...geteilt.umgebung, STEINRAHMEN_BROWSER: motor },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    const teile = [];
    lauf.stdout.on('data', (d) => teile.push(d));
    lauf.stderr.on('data', (d) => teile.push(d));
    lauf.on('close', (code) => {
      fertig({ motor, datei, bestanden: code === 0, sekunden: Math.round((Date.now() - beginn) / 1000), ausgabe: Buffer.concat(teile).toString() });
    });
  });
}

// Each engine's files, the longest first, so that the run does not end on one long file alone while
// the other place stands idle: a file's size stands for how long it runs.
const laenger = (a, b) => statSync(b).size - statSync(a).size;
const auftraege = motoren.flatMap((motor) => [...dateien].sort(laenger).map((datei) => [motor, datei]));
const ergebnisse = [];
async function arbeiter() {
  for (let a = auftraege.shift(); a; a = auftraege.shift()) {
    const e = await laufen(...a);
    process.stdout.write(`== ${e.motor}: ${e.datei}, ${e.bestanden ? 'passed' : 'FAILED'} in ${e.sekunden} s\n${e.ausgabe}`);
    ergebnisse.push(e);
  }
}
await Promise.all(Array.from({ length: gleichzeitig }, arbeiter));
await geteilt.beenden();

// What failed, once more: the summary each failed file's run ends with.
for (const e of ergebnisse.filter((x) => !x.bestanden)) {
  const summe = e.ausgabe.indexOf('failing tests:');
  process.stdout.write(`== What failed in ${e.motor}: ${e.datei}\n${(summe < 0 ? e.ausgabe : e.ausgabe.slice(summe)).split('\n').slice(0, 80).join('\n')}\n`);
}
process.exit(ergebnisse.every((e) => e.bestanden) ? 0 : 1);
