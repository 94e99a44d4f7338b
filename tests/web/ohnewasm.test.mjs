// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page where the browser refuses WebAssembly, as browsers of the floor do under the page's policy:
// the same model, built as plain JavaScript, takes its place, fetched only then. Where WebAssembly
// works, the page stays small.

import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import {
  eintippen, fuerDieDatei, klick, seiteOeffnen, seitenFehler, site, wasmVerweigert, zeigtModell, zustand,
} from './hilfen.mjs';

const umgebung = fuerDieDatei(undefined, { anfragenLesen: true });

// The files the page fetched, by name, but for the test's own script.
const geholt = async (page) =>
  (await page.auswerten(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1))))
    .filter((d) => !d.startsWith('.pruefung/'));

describe('WebAssembly refused', () => {
  test('the model runs as JavaScript, fetched without the WebAssembly: a click lays a stone, the dialog sets a count, a bundle completes', async () => {
    const vorher = umgebung.server.anfragen.length;
    const page = await seiteOeffnen(umgebung, wasmVerweigert);
    // The smallest module there is, which any browser that allows WebAssembly compiles.
    const kompiliert = () => {
      try {
        return new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0])) instanceof WebAssembly.Module;
      } catch (e) {
        return e.message;
      }
    };
    assert.notEqual(await page.auswerten(kompiliert), true);
    assert.ok((await geholt(page)).includes('steinrahmen-js.js'));
    // What the server sent for the start: not the WebAssembly (the page's HTML asks early for its
    // small loader, which this browser then does not run). The page registers its worker once it is
    // ready, and the worker then keeps every file of the site, both models among them: what comes
    // from the worker's script on is the worker's.
    const angefragt = umgebung.server.anfragen.slice(vorher);
    const dienst = angefragt.indexOf('GET /dienst.js');
    const gesendet = dienst < 0 ? angefragt : angefragt.slice(0, dienst);
    assert.deepEqual(gesendet.filter((a) => /^GET \/steinrahmen(\.wasm|-js\.js)$/.test(a)), ['GET /steinrahmen-js.js']);

    await klick(page, 'Stein_5');
    assert.equal((await zustand(page)).inhalt[0][5], '1');
    await klick(page, 'Zahl_0');
    await eintippen(page, 'VerndAnz_0', '12');
    await klick(page, 'VerndOK');
    assert.deepEqual((await zustand(page)).anzahl, [12, 0, 0, 0]);
    for (let i = 0; i < 10; ++i) await klick(page, `Stein_${i}`, { taste: 'rechts' });
    await klick(page, 'Bndln_0');
    assert.equal((await zustand(page)).wartet, true);
    await klick(page, 'Stein_150');
    const z = await zustand(page);
    assert.equal(z.wartet, false);
    assert.deepEqual(z.anzahl, [2, 1, 0, 0]);
    await zeigtModell(page);
    assert.deepEqual(await seitenFehler(page), []);
  });
});

describe('WebAssembly allowed', () => {
  test('the page fetches at most 250 KB, each file named with its version, and never the JavaScript build, not even for its offline copy', async () => {
    const vorher = umgebung.server.anfragen.length;
    const page = await seiteOeffnen(umgebung, { wieGebaut: true });
    await page.auswerten(() => navigator.serviceWorker.ready);
    // Each file once, the page itself among them (WebKit fetches the preloaded module a second time).
    const dateien = new Set(['index.html', ...(await geholt(page))]);
    const summe = [...dateien].reduce((s, d) => s + statSync(join(site, d)).size, 0);
    console.log(`the WebAssembly path: ${dateien.size} files, ${(summe / 1024).toFixed(1)} KB`);
    assert.ok(summe <= 250 * 1024, `${summe} bytes`);
    assert.ok(dateien.has('steinrahmen.wasm'));
    assert.deepEqual(umgebung.server.anfragen.slice(vorher).filter((a) => a.includes('steinrahmen-js')), []);
    // Each of them named with one and the same version in its address, so that no browser cache can
    // pair one version's file with another's; but the worker, whose address stays so that a new
    // version is found (WebKit lists its fetch among the page's).
    const adressen = (await page.auswerten(() => performance.getEntriesByType('resource').map((e) => e.name))).map((a) => new URL(a));
    const versioniert = adressen.filter((a) => !a.pathname.startsWith('/.pruefung/') && a.pathname !== '/dienst.js');
    const versionen = new Set(versioniert.map((a) => a.searchParams.get('v')));
    assert.equal(versionen.size, 1, adressen.join(' '));
    assert.match([...versionen][0] ?? '', /^[0-9a-f]{16}$/);
  });

  test('a server that sends the WebAssembly under another type: the page runs it all the same, not the JavaScript build', async () => {
    umgebung.server.typen.set('/steinrahmen.wasm', 'application/octet-stream');
    try {
      const vorher = umgebung.server.anfragen.length;
      const page = await seiteOeffnen(umgebung);
      await klick(page, 'Stein_5');
      assert.equal((await zustand(page)).inhalt[0][5], '1');
      assert.ok((await geholt(page)).includes('steinrahmen.wasm'));
      assert.deepEqual(umgebung.server.anfragen.slice(vorher).filter((a) => a.includes('steinrahmen-js')), []);
    } finally {
      umgebung.server.typen.delete('/steinrahmen.wasm');
    }
  });
});
