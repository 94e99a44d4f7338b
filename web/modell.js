// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The model, loaded once and shared by every part of the page: the frame, a finger's gesture and the
// keys. It chooses between its two builds before it asks for either, so that a browser fetches only
// the one it runs.

// Whether this browser compiles WebAssembly here: an older one refuses it under the page's policy
// (it knows no 'wasm-unsafe-eval'), and a managed one may have it turned off.
function wasmErlaubt() {
  try {
    // The smallest module there is: the header alone.
    return new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0])) instanceof WebAssembly.Module;
  } catch {
    return false;
  }
}

async function mitWasm() {
  const { default: Steinrahmen } = await import('./steinrahmen.js');
  return Steinrahmen();
}

// The same model built as plain JavaScript, fetched only where WebAssembly is refused, or where its
// WebAssembly build fails.
async function ohneWasm() {
  const { default: SteinrahmenJs } = await import('./steinrahmen-js.js');
  return SteinrahmenJs();
}

export const modul = wasmErlaubt() ? await mitWasm().catch(ohneWasm) : await ohneWasm();
export const { Rahmen, Beruehrung, Knopf, Taste } = modul;
// Made with the start state that the page's HTML already shows: the page has drawn what the model's
// first record of changes would name.
export const rahmen = new Rahmen();
rahmen.AenderungenAbholen();
export const beruehrung = new Beruehrung(rahmen);
export const tastatur = new modul.Tastatur(rahmen);

// The model's record of changes, laid out as the binding writes it: a view of one array in the
// model's memory, which each call overwrites. It is asked for again only if the memory has grown
// under it, which leaves the old view empty.
let satz = modul.aenderungenSatz();
const kKopf = 5;

// The record of what changed in frame `r` since the page last asked it, copied out of the view: the
// cells with their look, and the fields with their counts.
export function aenderungenAbholen(r) {
  r.AenderungenAbholen();
  if (satz.length === 0) satz = modul.aenderungenSatz();
  const zellen = [];
  const felder = [];
  let k = kKopf;
  for (let n = 0; n < satz[3]; ++n, k += 3) zellen.push({ index: satz[k], farbe: satz[k + 1], markiert: satz[k + 2] === 1 });
  for (let n = 0; n < satz[4]; ++n, k += 2) felder.push({ index: satz[k], anzahl: satz[k + 1] });
  return { knoepfe: satz[0] === 1, zustand: satz[1] === 1, ansagen: satz[2] === 1, zellen, felder };
}
