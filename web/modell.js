// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The model, loaded once and shared by every part of the page: the frame, a finger's gesture and the
// keys, as objects over the binding's plain functions. This is the only module that knows those
// functions and the buffer they share. It chooses between the model's two builds before it asks for
// either, so that a browser fetches only the one it runs (but for the WebAssembly build's small
// loader, which the page's HTML asks for early). The page's first module imports it at once, so
// that it loads beside the frame's parse and first paint; it awaits nothing of the page's itself but
// for the JavaScript build (below), so that the inputs are wired meanwhile: its exports are there
// once `geladen` has resolved.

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

// What of the model's load runs on the page's own thread (a build's evaluation, the model's start)
// waits until the page's script, which runs after the frame's first paint, lets it go: before, it
// would hold that paint back.
let weiterLassen;
const weiter = new Promise((w) => (weiterLassen = w));
export const modellLaden = () => weiterLassen();

// The WebAssembly is fetched and compiled from the moment this module runs, beside the frame's first
// paint, on threads of the browser's own; the loader is handed the compiled module. A server that
// sends it under another type than WebAssembly's gets it compiled whole once it is in, as the loader
// itself would.
async function mitWasm() {
  const kompiliert = fetch(new URL('./steinrahmen.wasm', import.meta.url)).then((antwort) =>
    WebAssembly.compileStreaming(antwort.clone()).catch(async () => WebAssembly.compile(await antwort.arrayBuffer())),
  );
  // A failure meanwhile is answered below, once the load may go on.
  kompiliert.catch(() => {});
  await weiter;
  const [{ default: Steinrahmen }, wasm] = await Promise.all([import('./steinrahmen.js'), kompiliert]);
  return new Promise((fertig, gescheitert) => {
    Steinrahmen({
      instantiateWasm: (importe, annehmen) => {
        WebAssembly.instantiate(wasm, importe).then(annehmen, gescheitert);
        return {};
      },
    }).then(fertig, gescheitert);
  });
}

// The same model built as plain JavaScript, fetched only where WebAssembly is refused, or where its
// WebAssembly build fails.
async function ohneWasm() {
  await weiter;
  const { default: SteinrahmenJs } = await import('./steinrahmen-js.js');
  return SteinrahmenJs();
}

// The loaded model and its shared buffer, set once it has loaded.
let m;
let puffer;
let worte;
let satz;
const lesen = new TextDecoder();
const schreiben = new TextEncoder();
const wort = (laenge) => lesen.decode(m.HEAPU8.subarray(puffer, puffer + laenge));
// Writes a text into the word area, as much as fits: its length there in bytes, and whether it is whole.
function hinein(text) {
  const { read, written } = schreiben.encodeInto(text, worte);
  return { laenge: written, ganz: read === text.length };
}

// A frame: the model's handlers and queries under their own names. Modifier keys come as the DOM
// event that holds them.
function rahmenAn(p) {
  return {
    Stein_MouseDown: (i, knopf, e) => m._Rahmen_Stein_MouseDown(p, i, knopf, e.shiftKey, e.ctrlKey, e.altKey),
    Stein_MouseMove: (i, e) => m._Rahmen_Stein_MouseMove(p, i, e.shiftKey, e.ctrlKey, e.altKey),
    MehrWeniger_UpClick: (f) => m._Rahmen_MehrWeniger_UpClick(p, f),
    MehrWeniger_DownClick: (f) => m._Rahmen_MehrWeniger_DownClick(p, f),
    Form_KeyPress: (zeichen) => m._Rahmen_Form_KeyPress(p, zeichen),
    AktivFarbe_Click: (i) => m._Rahmen_AktivFarbe_Click(p, i),
    Bndln_Click: (i) => m._Rahmen_Bndln_Click(p, i),
    EntBndln_Click: (i) => m._Rahmen_EntBndln_Click(p, i),
    Timer1_Timer: () => m._Rahmen_Timer1_Timer(p),
    Zahl_Click: (f) => m._Rahmen_Zahl_Click(p, f) === 1,
    VerndOK_Click: () => m._Rahmen_VerndOK_Click(p),
    Vernd_Schliessen: () => m._Rahmen_Vernd_Schliessen(p),
    Timer1Enabled: () => m._Rahmen_Timer1Enabled(p) === 1,
    AktuelleFarbe: () => m._Rahmen_AktuelleFarbe(p),
    AktivFarbeCaption: (i) => wort(m._Rahmen_AktivFarbeCaption(p, i)),
    BndlnCaption: (i) => wort(m._Rahmen_BndlnCaption(p, i)),
    EntBndlnCaption: (i) => wort(m._Rahmen_EntBndlnCaption(p, i)),
    ZustandText: () => wort(m._Rahmen_ZustandText(p)),
    // A text too long for the word area is longer than any state the model writes.
    ZustandLesen: (text) => {
      const { laenge, ganz } = hinein(text);
      return ganz && m._Rahmen_ZustandLesen(p, laenge) === 1;
    },
    Code: () => wort(m._Rahmen_Code(p)),
    // Anything longer than the word area is no code. Null where no board is taken, else the index
    // of the language the link carries, -1 for none.
    CodeLesen: (text) => {
      const { laenge, ganz } = hinein(text);
      const sprache = ganz ? m._Rahmen_CodeLesen(p, laenge) : -2;
      return sprache === -2 ? null : { sprache };
    },
    // What follows the link's '#': the code, and language `sprache` where it is one (-1 for none).
    Fragment: (sprache) => wort(m._Rahmen_Fragment(p, sprache)),
    Neu_Click: () => m._Rahmen_Neu_Click(p),
    Zurueck_Click: () => m._Rahmen_Zurueck_Click(p),
    Geleert: () => m._Rahmen_Geleert(p) === 1,
    VerndAktiv: () => m._Rahmen_VerndAktiv(p) === 1,
    VerndFeldnr: () => m._Rahmen_VerndFeldnr(p),
    VerndOp: (z) => wort(m._Rahmen_VerndOp(p, z)),
    VerndAnz: (z) => wort(m._Rahmen_VerndAnz(p, z)),
    VerndOpt: () => m._Rahmen_VerndOpt(p),
    VerndAnz_Click: (z) => m._Rahmen_VerndAnz_Click(p, z),
    VerndOpt_Click: (z) => m._Rahmen_VerndOpt_Click(p, z),
    // Typed text longer than the word area is cut there, as the desktop's entry box cuts it.
    VerndAnz_Change: (z, text) => m._Rahmen_VerndAnz_Change(p, z, hinein(text).laenge),
    // The words of the controls.
    steinText: (i) => wort(m._Texte_stein(p, i)),
    bndlnBeschreibung: (i) => wort(m._Texte_bndlnBeschreibung(p, i)),
    entBndlnBeschreibung: (i) => wort(m._Texte_entBndlnBeschreibung(p, i)),
    // What a screen reader is told of the events since the last call; empty when nothing.
    ansagenAbholen: () => wort(m._Texte_ansagen(p)),
    // The record of what changed since the last call, copied out of the buffer: the cells with their
    // look, and the fields with their counts.
    aenderungenLesen: () => {
      m._Rahmen_AenderungenSchreiben(p);
      const { kopf, jeZelle, jeFeld } = fakten;
      const zellen = [];
      const felder = [];
      let k = kopf.laenge;
      for (let n = 0; n < satz[kopf.zellen]; ++n, k += jeZelle) zellen.push({ index: satz[k], farbe: satz[k + 1], markiert: satz[k + 2] === 1 });
      for (let n = 0; n < satz[kopf.felder]; ++n, k += jeFeld) felder.push({ index: satz[k], anzahl: satz[k + 1] });
      return { knoepfe: satz[kopf.knoepfe] === 1, zustand: satz[kopf.zustand] === 1, ansagen: satz[kopf.ansagen] === 1, zellen, felder };
    },
    // What changed is forgotten unread: the page already shows it.
    aenderungenVerwerfen: () => m._Rahmen_AenderungenVerwerfen(p),
    loeschen: () => m._Rahmen_loeschen(p),
    zeiger: p,
  };
}

export const zahlText = (feld, anzahl) => wort(m._Texte_zahl(feld, anzahl));
export const verndZeile = (feld, zeile) => wort(m._Texte_verndZeile(feld, zeile));

// The languages, by their index in the model's order (fakten.sprachen has their codes): the first of
// the browser's tags that the frame speaks, a code's index (-1 for none), a compiled catalogue's
// bytes handed in (refused where they do not fit the word area), and the one spoken now.
export const sprachen = {
  passend: (tags) => {
    const { laenge, ganz } = hinein(tags.join('\n'));
    return ganz ? m._Sprachen_passend(laenge) : 0;
  },
  finde: (code) => {
    const { laenge, ganz } = hinein(code);
    return ganz ? m._Sprachen_finde(laenge) : -1;
  },
  laden: (index, mo) => {
    if (mo.length > worte.length) return false;
    worte.set(mo);
    return m._Sprachen_laden(index, mo.length) === 1;
  },
  geladen: (index) => m._Sprachen_geladen(index) === 1,
  waehlen: (index) => m._Sprachen_waehlen(index) === 1,
  aktuelle: () => m._Sprachen_aktuelle(),
};

export function beruehrungAn(r) {
  const p = m._Beruehrung_neu(r.zeiger);
  return {
    runter: (finger, i, allein) => m._Beruehrung_runter(p, finger, i, allein) === 1,
    bewegt: (finger, i) => m._Beruehrung_bewegt(p, finger, i),
    gehalten: () => m._Beruehrung_gehalten(p),
    hoch: (finger) => m._Beruehrung_hoch(p, finger),
    abbrechen: (finger) => m._Beruehrung_abbrechen(p, finger),
    haltenMoeglich: () => m._Beruehrung_haltenMoeglich(p) === 1,
    loeschen: () => m._Beruehrung_loeschen(p),
  };
}

export const neuerRahmen = () => rahmenAn(m._Rahmen_neu());

// What the page needs to know of the model and of the buffer, from the binding; the page's frame,
// made with the start state that the page's HTML already shows, so what the model's first record of
// changes would name is drawn and forgotten unread; a finger's gesture and the keys on it.
export let fakten;
export let Knopf;
export let Taste;
export let rahmen;
export let beruehrung;
export let tastatur;

export const geladen = (wasmErlaubt() ? mitWasm().catch(ohneWasm) : ohneWasm()).then((modul) => {
  m = modul;
  // The buffer's word area, where words go both ways as UTF-8, and its record area, which each call
  // overwrites. The model's memory never grows (its build does not let it), so views made once stay
  // valid.
  puffer = m._Bindung_Puffer();
  fakten = JSON.parse(wort(m._Bindung_Fakten()));
  ({ Knopf, Taste } = fakten);
  worte = m.HEAPU8.subarray(puffer, puffer + fakten.worte);
  satz = new Int32Array(m.HEAPU8.buffer, puffer + fakten.satzOrt, fakten.satzLaenge);
  rahmen = neuerRahmen();
  rahmen.aenderungenVerwerfen();
  beruehrung = beruehrungAn(rahmen);
  const tastaturZeiger = m._Tastatur_neu(rahmen.zeiger);
  tastatur = {
    betreten: () => m._Tastatur_betreten(tastaturZeiger),
    taste: (taste, e, wiederholt) => m._Tastatur_taste(tastaturZeiger, taste, e.shiftKey, e.ctrlKey, e.altKey, wiederholt),
    fokus: () => m._Tastatur_fokus(tastaturZeiger),
  };
});
